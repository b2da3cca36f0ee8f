#pragma once
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class AudioManager;
class GOMenu;

// The character's two chances per game and their marks on the play screen. Each rotten fruit
// touched takes one; losing the last ends the game.
class DecreaseChance : public engine::Behaviour {
 public:
  int chances = 2;
  engine::Ref<engine::Image> sks1;        // shown while the first chance is held
  engine::Ref<engine::Image> sks2;        // shown while the second chance is held
  engine::Ref<engine::Image> sk1;         // the first mark
  engine::Ref<engine::Image> sk2;         // the second mark
  engine::Ref<engine::GameObject> pois1;  // poison effect of the first mark
  engine::Ref<engine::GameObject> pois2;  // poison effect of the second mark
  engine::Ref<GOMenu> gMenu;
  bool eatenRotten = false;
  engine::Ref<engine::Animator> anim;   // first mark: "mark", "ScaleDown"
  engine::Ref<engine::Animator> anim2;  // second mark: "mark"
  engine::Ref<AudioManager> AudioM;

  void onStart() override;

  void Infected();
  bool GetEatenR() const { return eatenRotten; }
  void SetEatenR(bool er) { eatenRotten = er; }
};

}  // namespace tandleberry
