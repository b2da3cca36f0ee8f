#pragma once
#include "engine/object.h"

namespace tandleberry {

// Bobs a decoration up and down around where it was placed, on the fixed-step clock.
class Floater : public engine::Behaviour {
 public:
  float amplitude = 0.5f;
  float frequency = 1.0f;
  engine::Vec3 posOffset{};
  engine::Vec3 tempPos{};

  void onStart() override;
  void onFrame() override;
};

}  // namespace tandleberry
