/*
 * Sizes the camera's view from the scaled picture at the start, and again when the screen's pixel
 * size changes.
 */
#include "game/common/OrthographicSize.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene.h"

namespace tandleberry {

float OrthographicSize::halfHeightFor(float screenWidth, float screenHeight, float pictureWidth, float pictureHeight) {
  const float S = screenWidth / screenHeight;
  const float P = pictureWidth / pictureHeight;
  if (S >= P) return pictureHeight * 0.5f;
  // A 20×10 picture on a square screen gives 2 / 1 * 5 = 10: the view is 20 wide, just the
  // picture's width.
  return (P / S) * (pictureHeight * 0.5f);
}

void OrthographicSize::onStart() { fit(); }

void OrthographicSize::onFrame() {
  if (engine().screenWidth() != fittedWidth_ || engine().screenHeight() != fittedHeight_) fit();
}

void OrthographicSize::fit() {
  fittedWidth_ = engine().screenWidth();
  fittedHeight_ = engine().screenHeight();
  engine::Camera* camera = gameObject().getComponent<engine::Camera>();
  // The object's own camera comes first, the scene's is the fallback.
  if (!camera) camera = scene().camera();
  if (!camera || !rink || !rink->sprite) return;
  const engine::Vec3 s = rink->gameObject().localScale();
  // A mirrored picture has a negative scale, but its size must stay positive.
  const float W = rink->sprite->size.x * std::fabs(s.x);
  const float H = rink->sprite->size.y * std::fabs(s.y);
  camera->orthographicSize =
      halfHeightFor(static_cast<float>(engine().screenWidth()), static_cast<float>(engine().screenHeight()), W, H);
}

}  // namespace tandleberry
