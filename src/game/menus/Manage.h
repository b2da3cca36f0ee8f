#pragma once
#include "engine/object.h"

namespace tandleberry {

// A play button: loads the play scene.
class Manage : public engine::Behaviour {
 public:
  void MS();
};

}  // namespace tandleberry
