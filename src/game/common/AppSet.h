#pragma once
#include "engine/object.h"

namespace tandleberry {

// Asks the engine for 60 frames per second.
class AppSet : public engine::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace tandleberry
