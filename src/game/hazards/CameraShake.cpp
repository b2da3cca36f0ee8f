/*
 * While the game-over menu's shake flag is set, moves the camera to random points around its saved
 * position, then restores it.
 */
#include "game/hazards/CameraShake.h"

#include "engine/random.h"
#include "engine/time.h"
#include "game/common/Tags.h"
#include "game/hazards/GOMenu.h"

namespace tandleberry {

void CameraShake::onCreate() {
  if (!camTransform) camTransform = &gameObject();
  lookUp(gom, tags::kGoMenuPanel);
}

void CameraShake::onEnable() {
  if (camTransform) originalPos = camTransform->localPosition();
}

void CameraShake::onFrame() {
  if (!gom || !gom->shake || !camTransform) return;
  if (shakeDuration > 0) {
    // Offsets start from the saved position, not the current one, so the shakes cannot add up to a
    // drift.
    camTransform->setLocalPosition(originalPos + random().insideUnitSphere() * shakeAmount);
    shakeDuration -= time().deltaTime * decreaseFactor;
  } else {
    shakeDuration = 0;
    camTransform->setLocalPosition(originalPos);
  }
}

}  // namespace tandleberry
