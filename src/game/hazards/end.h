#pragma once
#include "engine/object.h"

namespace tandleberry {

class GOMenu;

// The fall-out area below the play field: the character falling into it ends the game.
class end : public engine::Behaviour {
 public:
  engine::Ref<GOMenu> gMenu;

  void onCreate() override;
  void onTriggerEnter(engine::GameObject& other) override;
};

}  // namespace tandleberry
