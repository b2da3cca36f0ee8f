/*
 * Each frame follows a fixed order: probe the ground, turn a press into a jump, read the body's
 * vertical speed, then set gravity and animation from the result. Down and Up only set flags,
 * which the next onFrame acts on. Player reads onGround before it starts its run dust, and this
 * code stops that dust in the air.
 */
#include "game/gameplay/Jump.h"

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/common/Tags.h"
#include "game/gameplay/Player.h"
#include "game/menus/AudioManager.h"

namespace tandleberry {

namespace {
// Falling at least this fast (world units per second) makes a hard landing, with its squash and sound.
constexpr float kHardLandingSpeed = 6.0f;
// How long a jump's puff of dust stays before it is removed.
constexpr float kJumpDustSeconds = 1.0f;
}  // namespace

void Jump::onCreate() {
  if (auto* body = gameObject().getComponentInParent<engine::Body>()) rb = body;
  if (auto* a = gameObject().getComponentInParent<engine::Animator>()) anim = a;
  lookUp(AudioM, tags::kAudioManager);
  lookUp(pl, tags::kPlayer);
}

void Jump::Down() { bPressed = true; }

// Clears the latch inab, without which no later press could jump. The body's velocity is left
// alone, so letting go early does not cut a jump short.
void Jump::Up() {
  bPressed = false;
  inab = false;
  isJumping = false;
}

void Jump::onFrame() {
  const bool wasGrounded = onGround;
  const engine::Vec3 p = gameObject().position();
  auto& physics = scene().physics();
  onGround = physics.raycast({p.x + colliderOffset.x, p.y + colliderOffset.y}, {0, -1}, groundLength, groundLayer) ||
             physics.raycast({p.x - colliderOffset.x, p.y - colliderOffset.y}, {0, -1}, groundLength, groundLayer);

  const double clock = time().time;
  // The latch allows one jump per press, however long it is held; a press held in the air fires on
  // landing. With jumpDelay 0.25 and a clock of 10.0 the timer becomes 10.25, so the test below
  // passes in this same frame.
  if (bPressed && onGround && !inab) {
    inab = true;
    jumpTimer = clock + jumpDelay;
  }
  if (jumpTimer > clock) {
    Jumps();
    if (AudioM && AudioM->jumpVoice) AudioM->jumpVoice->play();
  }
  if (falling && pl) pl->stopRunDust();
  ModifyPhysics();
  if (isJumping && pl) pl->stopRunDust();

  if (onGround) {
    falling = false;
    if (anim) anim->setBool("isJumping", false);
    if (rb) rb->setGravityScale(kGroundGravityScale);
  } else {
    if (anim) anim->setBool("isJumping", true);
    if (rb) rb->setGravityScale(falling ? kFallingGravityScale : kRisingGravityScale);
    if (pl) pl->stopRunDust();
  }
  if (onGround && anim && anim->currentStateName() == "TakeOf") anim->play("Jump");
  if (falling && rb && rb->velocity().y <= -kHardLandingSpeed) {
    if (anim) anim->play("Land");
    if (AudioM) AudioM->PlayLanding();
  }
  if (!wasGrounded && onGround) {
    if (anim) anim->setBool("isJumping", false);
    falling = false;
  }
}

void Jump::Jumps() {
  const engine::Vec3 probe = gameObject().position();
  const float characterY = rb ? rb->gameObject().position().y : probe.y;
  if (dust) {
    engine::GameObject& puff = instantiate(*dust, {probe.x, characterY, 0});
    destroy(puff, kJumpDustSeconds);
  }
  if (anim) anim->setTrigger("takeOf");
  isJumping = true;
  if (rb) {
    // Clearing the vertical speed first gives each jump the same impulse from rest, whatever rise
    // or fall was left over.
    rb->setVelocity({rb->velocity().x, 0});
    rb->addImpulse({0, jumpForce});
  }
  if (AudioM) AudioM->PlayJump();
  // Closes the jump window; left open, the following frames would jump again until the clock
  // passed the timer.
  jumpTimer = 0;
}

void Jump::ModifyPhysics() {
  if (!rb) return;
  const float vy = rb->velocity().y;
  if (vy < 0) {
    falling = true;
    isJumping = false;
  } else if (vy == 0) {
    if (anim) anim->setBool("isJumping", false);
  }
}

}  // namespace tandleberry
