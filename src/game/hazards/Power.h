#pragma once
#include "engine/animator.h"
#include "engine/coroutine.h"
#include "engine/graphics.h"
#include "engine/object.h"
#include "engine/particles.h"

namespace tandleberry {

class AudioManager;
class DecreaseChance;

// The two spells bought in the store, each usable once per game: the power brings the enemy-
// killing strike area into play for 3 s; the potion wins back a lost chance, and rotten fruit is
// harmless while it heals.
class Power : public engine::Behaviour {
 public:
  // After the potion has healed, the cleared chance mark shrinks away for this long ("ScaleDown").
  static constexpr float kSettlingSeconds = 0.19f;

  engine::Ref<engine::Animator> anim;  // "startPower1", "endPower1"
  float timer = 0.0f;
  bool started = false;
  engine::Ref<engine::GameObject> powerButton;
  engine::Ref<engine::GameObject> potionButton;
  engine::Ref<engine::ParticleSystem> ps;
  int decr = 0;
  int decrP = 0;
  engine::Ref<DecreaseChance> decreaseC;
  engine::Ref<engine::ParticleSystem> p1;
  engine::Ref<engine::ParticleSystem> p2;
  engine::Ref<engine::ParticleSystem> sk1;
  engine::Ref<engine::ParticleSystem> sk11;
  engine::Ref<engine::GameObject> topH;
  engine::Ref<engine::GameObject> playerH;
  engine::Ref<AudioManager> AudioM;
  bool healing = false;

  void onStart() override;
  void onFrame() override;

  void startPower();
  void startPotion();
  // Makes both spell buttons unusable for the rest of the game (at game over).
  void LockSpells();

  engine::Routine WaitAnim();
  engine::Routine WaitAnim2();

 private:
  void healingEffects(bool on);
};

}  // namespace tandleberry
