#pragma once
#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics.h"

namespace tandleberry {

class AudioManager;
class Player;

// The character's jump probe: the one ground test of the play scene, the jump on a fresh press,
// and the gravity for rising, falling and standing.
class Jump : public engine::Behaviour {
 public:
  // The body's gravity scale standing, rising and falling: a jump rises quickly and falls quicker.
  static constexpr float kGroundGravityScale = 1.0f;
  static constexpr float kRisingGravityScale = 2.0f;
  static constexpr float kFallingGravityScale = 2.5f;

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Animator> anim;
  engine::Ref<AudioManager> AudioM;
  engine::Ref<Player> pl;
  uint16_t groundLayer = 1;
  float groundLength = 0.2f;
  engine::Vec3 colliderOffset{};
  bool onGround = false;
  float jumpForce = 8.0f;
  float jumpDelay = 0.25f;
  double jumpTimer = 0;  // game clock until which a jump is due
  bool falling = false;
  bool isJumping = false;
  engine::Ref<engine::GameObject> dust;
  bool bPressed = false;
  bool inab = false;

  void onCreate() override;
  void onFrame() override;

  void Down();
  void Up();
  void Jumps();
  void ModifyPhysics();
};

}  // namespace tandleberry
