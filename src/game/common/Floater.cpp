/*
 * Recomputes the height from the starting position and the clock each frame, so no error builds
 * up.
 */
#include "game/common/Floater.h"

#include <cmath>

#include "engine/time.h"

namespace tandleberry {

void Floater::onStart() { posOffset = gameObject().position(); }

void Floater::onFrame() {
  tempPos = posOffset;
  const float t = static_cast<float>(time().fixedTime);
  // At frequency 1 a full bob takes two seconds.
  tempPos.y = posOffset.y + std::sin(t * engine::kPi * frequency) * amplitude;
  gameObject().setPosition(tempPos);
}

}  // namespace tandleberry
