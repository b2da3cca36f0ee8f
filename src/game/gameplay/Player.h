#pragma once
#include "engine/animator.h"
#include "engine/graphics.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace tandleberry {

class AudioManager;
class Jump;

// The player's character: runs while a movement button is held, stands otherwise, and blinks
// poisoned when it touches rotten fruit.
class Player : public engine::Behaviour {
 public:
  engine::Ref<engine::Body> rb;
  float speed = 4.0f;
  engine::Ref<AudioManager> AudioM;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::SpriteRenderer> spr;
  engine::Sprite idle, run;
  engine::Ref<Jump> jump;
  engine::Ref<engine::GameObject> playerP;  // the run-dust effect
  engine::Ref<engine::GameObject> inGameBackPack;
  engine::Sprite BackPackIdle, BackPackRun;
  bool moveLeft = false;
  bool dontMove = true;
  engine::Ref<engine::GameObject> damageR, damageRR, Poisoned;
  bool PoisonedB = false;
  engine::Ref<engine::Image> leftB, rightB;
  engine::Color pColor = engine::Color::rgb255(170, 170, 170);
  engine::Color nColor = engine::Color::white();

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::GameObject& other) override;

  void AllowMovement(bool movement);
  void DontAllowMovement();
  void PressedColorN(bool left);
  void NormalColorN();
  void MoveL();
  void MoveR();
  void StopMoving();
  engine::Routine Blink(int nTimes, float timeOn, float timeOff);

  // Stops the run dust and hides it; the jump calls this too, as the character leaves the ground.
  void stopRunDust();

 private:
  // The run dust's particle effect, when the loadout has given one.
  engine::ParticleSystem* runDust() const;
  // One frame of running: facing, trailing dust, and the sideways speed.
  void runOneFrame(bool left);
};

}  // namespace tandleberry
