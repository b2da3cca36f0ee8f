#pragma once
#include <cstdint>

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/graphics.h"
#include "engine/object.h"
#include "engine/particles.h"

namespace tandleberry {

class AudioManager;
class GOMenu;
class Load;

// One enemy: falls until it stands on ground, walks the way the last marker sent it, ends the game
// when it touches the character, and dies in the fall-out area or in the power spell's strike area.
class nme : public engine::Behaviour {
 public:
  bool right = false;
  bool left = false;
  engine::Ref<engine::GameObject> Obj;  // the enemy's root, removed at death
  engine::Ref<engine::ParticleSystem> playerP;
  engine::Ref<GOMenu> gMenu;
  bool isGrounded = false;
  engine::Ref<engine::GameObject> feetPos;
  float checkRadius = 0.1f;
  uint16_t whatIsGround = 0;
  engine::Ref<AudioManager> AudioM;
  engine::Ref<engine::Animator> anim;
  engine::Sprite idle;
  engine::Sprite run;
  engine::Ref<engine::SpriteRenderer> spr;
  float speed = 1.0f;
  bool wasFalling = false;
  bool wasOnGround = false;
  engine::Ref<engine::GameObject> deadP;       // death effect for looks 0 and 1
  engine::Ref<engine::GameObject> deadPGreen;  // death effect for looks 2 and 3
  engine::Ref<Load> load;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::GameObject& other) override;

  void DestroyNme();

 private:
  bool laughs() const;  // looks 2 and 3 laugh; 0 and 1 growl
  void walkLeft();
  void walkRight();
  void show(const engine::Sprite& picture);
};

}  // namespace tandleberry
