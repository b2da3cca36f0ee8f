/*
 * The movement buttons only change dontMove and moveLeft; onFrame reads them and sets the sprites,
 * animation and sideways speed again on each frame. The poison blink works the same way: Blink
 * toggles PoisonedB over time, and onFrame shows it on the standing or the running overlay. The
 * run dust lives on playerP, which Load assigns, and starts only while Jump reports ground.
 */
#include "game/gameplay/Player.h"

#include "engine/audio.h"
#include "engine/scene.h"
#include "game/common/Tags.h"
#include "game/gameplay/Jump.h"
#include "game/menus/AudioManager.h"

namespace tandleberry {

namespace {
// The run dust trails behind the character; the odd 90.00001 keeps the effect's turn exactly as tuned.
constexpr engine::Vec3 kDustRunningLeft{-180.0f, -90.00001f, 90.00001f};
constexpr engine::Vec3 kDustRunningRight{0.0f, -90.00001f, 90.00001f};
// Touching rotten fruit: the character blinks poisoned this many times, each time on, then off.
constexpr int kPoisonBlinks = 5;
constexpr float kPoisonOnSeconds = 0.15f;
constexpr float kPoisonOffSeconds = 0.2f;
}  // namespace

// Gives null when playerP is unset or has no particle system. A non-null result therefore proves
// playerP is set, which is why callers use it without a further check.
engine::ParticleSystem* Player::runDust() const {
  return playerP ? playerP->getComponent<engine::ParticleSystem>() : nullptr;
}

// Acts only while the dust is emitting, so it can be called on every frame, as Jump does in the
// air.
void Player::stopRunDust() {
  if (engine::ParticleSystem* dust = runDust(); dust && dust->isEmitting()) {
    dust->stop();
    playerP->setActive(false);
  }
}

void Player::onStart() {
  anim = gameObject().getComponent<engine::Animator>();
  rb = gameObject().getComponent<engine::Body>();
  if (engine::ParticleSystem* dust = runDust()) dust->stop();
  if (playerP) playerP->setActive(false);
  lookUp(AudioM, tags::kAudioManager);
}

void Player::onFrame() {
  // Standing and running use different overlays, damageR and damageRR; each branch hides the other
  // one, so a blink that spans a change of movement never shows both.
  if (dontMove) {
    if (damageR) damageR->setActive(PoisonedB);
    if (damageRR) damageRR->setActive(false);
    if (inGameBackPack)
      if (auto* r = inGameBackPack->getComponent<engine::SpriteRenderer>()) r->sprite = BackPackIdle;
    StopMoving();
    if (spr) spr->sprite = idle;
    stopRunDust();
    if (anim) anim->setBool("isRunning", false);
    return;
  }
  if (damageR) damageR->setActive(false);
  if (damageRR) damageRR->setActive(PoisonedB);
  if (inGameBackPack)
    if (auto* r = inGameBackPack->getComponent<engine::SpriteRenderer>()) r->sprite = BackPackRun;
  if (spr) spr->sprite = run;
  if (anim) anim->setBool("isRunning", true);
  if (moveLeft)
    MoveL();
  else
    MoveR();
}

// True means left and false means right. The body starts moving in the next onFrame, not here.
void Player::AllowMovement(bool movement) {
  dontMove = false;
  moveLeft = movement;
  PressedColorN(movement);
}

void Player::DontAllowMovement() {
  // Both buttons are reset, since the call does not say which one was released.
  NormalColorN();
  dontMove = true;
  if (spr) spr->sprite = idle;
  stopRunDust();
}

void Player::PressedColorN(bool left) {
  if (left) {
    if (leftB) leftB->color = pColor;
  } else {
    if (rightB) rightB->color = pColor;
  }
}

void Player::NormalColorN() {
  if (leftB) leftB->color = nColor;
  if (rightB) rightB->color = nColor;
}

void Player::MoveL() { runOneFrame(true); }

void Player::MoveR() { runOneFrame(false); }

void Player::runOneFrame(bool left) {
  gameObject().setLocalEulerAngles({0, left ? 0.0f : 180.0f, 0});
  if (playerP) playerP->setEulerAngles(left ? kDustRunningLeft : kDustRunningRight);
  engine::ParticleSystem* dust = runDust();
  if (dust && !dust->isEmitting()) {
    // The dust starts only on the ground; once it runs, the jump stops it in the air.
    if (jump && jump->onGround) {
      playerP->setActive(true);
      dust->play();
    } else {
      dust->stop();
      playerP->setActive(false);
    }
  }
  moveLeft = left;
  // The sideways speed is set outright, -4 to the left or 4 to the right by default, while the
  // vertical speed is kept so that a jump or fall carries on.
  if (rb) rb->setVelocity({left ? -speed : speed, rb->velocity().y});
}

void Player::StopMoving() {
  if (rb) rb->setVelocity({0, rb->velocity().y});
}

void Player::onTriggerEnter(engine::GameObject& other) {
  if (other.tag() == tags::kRotten) startRoutine(Blink(kPoisonBlinks, kPoisonOnSeconds, kPoisonOffSeconds));
  if (other.tag() == tags::kEnd && AudioM) {
    // The attack and heal sounds are cut before the hit sound starts, so they do not play over it.
    if (AudioM->attack) AudioM->attack->stop();
    if (AudioM->heal) AudioM->heal->stop();
    AudioM->PlayNmeHit();
  }
}

engine::Routine Player::Blink(int nTimes, float timeOn, float timeOff) {
  while (nTimes > 0) {
    PoisonedB = true;
    if (Poisoned) {
      Poisoned->setActive(true);
      if (auto* p = Poisoned->getComponent<engine::ParticleSystem>()) p->play();
    }
    co_await wait(timeOn);
    PoisonedB = false;
    co_await wait(timeOff);
    PoisonedB = false;
    if (Poisoned) Poisoned->setActive(false);
    nTimes = nTimes - 1;
  }
}

}  // namespace tandleberry
