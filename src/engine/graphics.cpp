#include "engine/graphics.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::string* SpriteRenderer::currentFrame() const {
  if (!sprite || sprite->frames.empty()) return nullptr;
  const size_t n = sprite->frames.size();
  if (n == 1) return &sprite->frames[0];
  auto index = static_cast<size_t>(clock_ * sprite->framesPerSecond);
  index = loopCycle ? index % n : std::min(index, n - 1);
  return &sprite->frames[index];
}

void SpriteRenderer::advance(float deltaTime) {
  if (sprite && sprite->frames.size() > 1) {
    clock_ += deltaTime;
    // Keep the clock small so a long game does not lose float precision.
    const float cycle = static_cast<float>(sprite->frames.size()) / sprite->framesPerSecond;
    if (clock_ > cycle * 64) clock_ = loopCycle ? std::fmod(clock_, cycle) : cycle;
  }
}

}  // namespace engine
