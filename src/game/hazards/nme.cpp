/*
 * Runs one enemy from landing to death. Each frame onFrame checks for ground under the feet,
 * updates animation and picture, and moves the enemy sideways by the left and right flags. Those
 * flags change in onTriggerEnter, where the tag of the touched object decides between turning,
 * ending the game and dying. The look read from load selects both the voice and the death effect.
 */
#include "game/hazards/nme.h"

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/profile_store.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/common/Tags.h"
#include "game/gameplay/Load.h"
#include "game/hazards/GOMenu.h"
#include "game/menus/AudioManager.h"

namespace tandleberry {

namespace {
// The pictures face left unturned; walking right turns the enemy round about the vertical axis.
constexpr engine::Vec3 kFacingLeft{0, 0, 0};
constexpr engine::Vec3 kFacingRight{0, 180, 0};
constexpr float kDeathEffectSeconds = 1.5f;
}  // namespace

// An enem of 2 or more laughs; without a Load object the enemy counts as one that growls.
bool nme::laughs() const { return load && load->enem >= 2; }

void nme::show(const engine::Sprite& picture) {
  if (spr) spr->sprite = picture;
}

void nme::onStart() {
  if (auto* a = gameObject().getComponentInParent<engine::Animator>()) anim = a;
  if (auto* s = gameObject().getComponentInParent<engine::SpriteRenderer>()) spr = s;
  lookUp(gMenu, tags::kGoMenuPanel);
  lookUp(AudioM, tags::kAudioManager);
  lookUp(load, tags::kLoad);

  if (playerP) playerP->stop();
  gameObject().setLocalEulerAngles(kFacingRight);
  if (anim) anim->setTrigger("takeOf");
  show(idle);
  // While the countdown runs it starts the voice itself when play begins.
  if (profile().getInt("ShowCountDown") == 0 && AudioM) {
    if (laughs())
      AudioM->PlayGoblin();
    else
      AudioM->PlayOrc();
  }
}

void nme::onFrame() {
  // Must be saved before the ground check overwrites isGrounded: landing is recognised by false in
  // the last frame and true in this one.
  wasOnGround = isGrounded;
  const engine::Vec3 feet = feetPos ? feetPos->position() : gameObject().position();
  isGrounded = scene().physics().overlapCircle(feet.xy(), checkRadius, whatIsGround);

  if (!wasOnGround && isGrounded && anim) anim->setBool("isLanding", true);
  // "isLanding" is cleared only once the animator has reached "Run"; until then the flag stays
  // set.
  if (isGrounded && anim && anim->currentStateName() == "Run") {
    show(run);
    anim->setBool("isLanding", false);
  }
  if (!isGrounded) {
    if (anim) anim->setTrigger("takeOf");
    // Remembers the fall, so the landing sound and idle picture come once, on the first grounded
    // frame, and not on each frame spent standing.
    wasFalling = true;
    if (playerP) playerP->stop();
  } else if (wasFalling) {
    if (anim) anim->setBool("isLanding", true);
    if (AudioM) AudioM->PlayLanding();
    show(idle);
    wasFalling = false;
  }

  const float step = speed * time().deltaTime;
  engine::Vec3 p = gameObject().position();
  // With both flags false, their default, the enemy stays in place until a marker sets one;
  // walkLeft and walkRight clear the opposite flag, so the two steps don't cancel out.
  if (right) p.x += step;
  if (left) p.x -= step;
  if (right || left) gameObject().setPosition(p);
}

void nme::walkLeft() {
  left = true;
  right = false;
  gameObject().setLocalEulerAngles(kFacingLeft);
}

void nme::walkRight() {
  right = true;
  left = false;
  gameObject().setLocalEulerAngles(kFacingRight);
}

void nme::onTriggerEnter(engine::GameObject& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kPlayer) {
    if (gMenu) gMenu->GameOver();
    if (AudioM) AudioM->PlayNmeHit();
  }
  if (tag == tags::kDec) {
    // A draw of 1 sends the enemy left, any other draw right.
    if (random().range(0, 2) == 1)
      walkLeft();
    else
      walkRight();
  } else if (tag == tags::kLDec1) {
    walkLeft();
  } else if (tag == tags::kRDec1) {
    walkRight();
  } else if (tag == tags::kEnd || tag == tags::kPower1) {
    // Touching both areas before the removal takes effect still kills the enemy only once.
    if (Obj && Obj->isPendingRemoval()) return;
    DestroyNme();
    // The position can still be read after DestroyNme because the removal waits for the end of the
    // frame.
    const engine::GameObject& at = Obj ? *Obj : gameObject();
    const engine::Ref<engine::GameObject>& effect = laughs() ? deadPGreen : deadP;
    if (effect) {
      const engine::Vec3 p = at.position();
      destroy(instantiate(*effect, {p.x, p.y, 0}), kDeathEffectSeconds);
    }
  }
}

// Chooses the voice with the same laughs() test that onStart used to start one.
void nme::DestroyNme() {
  if (AudioM) {
    // Stops the source itself, whichever enemy started it.
    const engine::Ref<engine::AudioSource>& voice = laughs() ? AudioM->goblinLaugh : AudioM->growl;
    if (voice) voice->stop();
    AudioM->EnemyDeath();
  }
  if (Obj) destroy(*Obj);
}

}  // namespace tandleberry
