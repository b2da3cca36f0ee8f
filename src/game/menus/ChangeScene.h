#pragma once
#include "engine/object.h"

namespace tandleberry {

// Buttons to and from the instructions screen.
class ChangeScene : public engine::Behaviour {
 public:
  void Instructions();  // loads scene 4
  void Back();          // loads scene 0
};

}  // namespace tandleberry
