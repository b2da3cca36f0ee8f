/*
 * Spends the stored power and potion counts and times what each spell starts. onStart sets the two
 * buttons from the profile; startPower and startPotion take one from their count and mark the
 * spell "notBought" when it reaches zero. The power is then timed frame by frame in onFrame
 * through started and timer, while the potion runs as two chained routines, WaitAnim and then
 * WaitAnim2, with healing true across both.
 */
#include "game/hazards/Power.h"

#include <string>

#include "engine/profile_store.h"
#include "engine/time.h"
#include "engine/ui.h"
#include "game/common/Tags.h"
#include "game/hazards/DecreaseChance.h"
#include "game/menus/AudioManager.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {
constexpr int kPowerSeconds = 3;
// The potion heals for this long, then the first mark shrinks away (Power::kSettlingSeconds).
constexpr float kHealingSeconds = 1.5f;

// "bought" makes the spell's button usable, a missing key or "notBought" does not; any other value
// leaves the button as the scene has it.
void applyBought(const engine::Ref<engine::GameObject>& button, const std::string& bought, bool present) {
  engine::Button* b = button ? button->getComponent<engine::Button>() : nullptr;
  if (!b) return;
  if (present && bought == "bought")
    b->interactable = true;
  else if (!present || bought == "notBought")
    b->interactable = false;
}

void makeUnusable(const engine::Ref<engine::GameObject>& button) {
  if (engine::Button* b = button ? button->getComponent<engine::Button>() : nullptr) b->interactable = false;
}
}  // namespace

void Power::onStart() {
  lookUp(AudioM, tags::kAudioManager);
  if (auto* a = gameObject().getComponentInParent<engine::Animator>()) anim = a;
  // The animator stays off until startPower enables it, so no power animation plays before the
  // spell is used.
  if (anim) anim->setEnabled(false);
  applyBought(powerButton, profile().getString("PowerBought"), profile().hasKey("PowerBought"));
  applyBought(potionButton, profile().getString("PotionBought"), profile().hasKey("PotionBought"));
  healingEffects(false);
}

void Power::healingEffects(bool on) {
  for (const auto* effect : {&p1, &p2, &sk1, &sk11}) {
    if (!*effect) continue;
    if (on)
      (*effect)->play();
    else
      (*effect)->stop();
  }
}

void Power::startPower() {
  decr = profile().getInt("PowerCount");
  if (decr >= 1) {
    if (anim) anim->setEnabled(true);
    if (ps) ps->play();
    if (anim) anim->play("startPower1");
    started = true;
    if (AudioM) AudioM->PlayPower();
    // The new count comes back from the call: with 1 stored, decr becomes 0 and "PowerBought"
    // turns to "notBought", which keeps the button unusable at the next onStart.
    decr = addToStoredInt(profile(), "PowerCount", -1);
    if (decr == 0) profile().setString("PowerBought", "notBought");
  }
  // Runs even when the count was already 0, so one press uses up the button for this game.
  makeUnusable(powerButton);
}

void Power::LockSpells() {
  makeUnusable(powerButton);
  makeUnusable(potionButton);
}

void Power::onFrame() {
  if (!started) return;
  timer += time().deltaTime;
  // The cast drops the fraction: 2.98 gives 2 and the power runs on, 3.01 gives 3 and ends it.
  if (static_cast<int>(timer) == kPowerSeconds) {
    if (anim) anim->play("endPower1");
    // The galactic character shows the power's effect for the whole game.
    if (ps && profile().getString("CharacterSelected") != "galactic") ps->stop();
    started = false;
    timer = 0;
  }
}

void Power::startPotion() {
  // With no chance lost there is nothing to win back: the potion stays for later.
  if (!decreaseC || decreaseC->chances > 1) return;
  decrP = profile().getInt("PotionCount");
  if (decrP >= 1) {
    if (AudioM) AudioM->PlayHeal();
    decreaseC->chances += 1;
    startRoutine(WaitAnim());
    decrP = addToStoredInt(profile(), "PotionCount", -1);
    if (decrP == 0) profile().setString("PotionBought", "notBought");
  }
  makeUnusable(potionButton);
}

// healing stays true until WaitAnim2 ends, 1.5 + 0.19 = 1.69 s in all, and rottenFood ignores the
// character's touch during that time. Clearing it here already would let a fruit cost a chance
// while the mark is still shrinking.
engine::Routine Power::WaitAnim() {
  healing = true;
  healingEffects(true);
  if (playerH) playerH->setActive(true);
  if (topH) topH->setActive(true);
  if (decreaseC && decreaseC->pois1)
    if (auto* poison = decreaseC->pois1->getComponent<engine::ParticleSystem>()) poison->stop();
  co_await wait(kHealingSeconds);
  healingEffects(false);
  startRoutine(WaitAnim2());
}

engine::Routine Power::WaitAnim2() {
  if (decreaseC && decreaseC->anim) decreaseC->anim->play("ScaleDown");
  if (playerH) playerH->setActive(false);
  if (topH) topH->setActive(false);
  co_await wait(kSettlingSeconds);
  if (decreaseC) {
    // These switches come after the wait so that "ScaleDown" has its 0.19 s before sk1 is hidden.
    if (decreaseC->sks1) decreaseC->sks1->gameObject().setActive(true);
    if (decreaseC->sk1) decreaseC->sk1->gameObject().setActive(false);
    if (decreaseC->pois1) decreaseC->pois1->setActive(false);
  }
  healing = false;
}

}  // namespace tandleberry
