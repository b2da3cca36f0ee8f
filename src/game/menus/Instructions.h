#pragma once
#include "engine/object.h"

namespace tandleberry {

// The instructions screen shows the page of the player's language: the Spanish one for "sp", the
// English one for anything else.
class Instructions : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> go1;  // English page
  engine::Ref<engine::GameObject> go2;  // Spanish page

  void onCreate() override;
};

}  // namespace tandleberry
