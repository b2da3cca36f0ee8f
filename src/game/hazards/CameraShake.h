#pragma once
#include "engine/math.h"
#include "engine/object.h"

namespace tandleberry {

class GOMenu;

// Shakes the camera once, for a quarter of a second of game time, when the game ends, and puts it
// back exactly where it stood.
class CameraShake : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> camTransform;  // the camera's own object when not set
  float shakeDuration = 0.25f;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1.0f;
  engine::Vec3 originalPos{};
  engine::Ref<GOMenu> gom;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
};

}  // namespace tandleberry
