/*
 * Draws eight challenge rows from profile keys and pays each reward once. The start hook makes two
 * passes: the first sets a row from its progress key, the second overrides the rows already
 * claimed, so their order matters. A claim goes from the numbered button method to claim, which
 * picks reward and button from tables, and on to claimed, which checks the claim key, plays sound
 * and animation and raises the stored balance. The tables share one index, the challenge number
 * minus one.
 */
#include "game/menus/Challenges.h"

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/common/Tags.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/GemsManager.h"
#include "game/menus/AudioManager.h"
#include "game/menus/ad.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {
using ButtonField = engine::Ref<engine::Button> Challenges::*;
using TextField = engine::Ref<engine::Text> Challenges::*;
using ImageField = engine::Ref<engine::Image> Challenges::*;

// Challenge N's parts, at N - 1.
constexpr ButtonField kButtons[] = {&Challenges::ClaimB1, &Challenges::ClaimB2, &Challenges::ClaimB3,
                                    &Challenges::ClaimB4, &Challenges::ClaimB5, &Challenges::ClaimB6,
                                    &Challenges::ClaimB7, &Challenges::ClaimB8};
// Pointers to members, resolved with this->*; the entries must stay in challenge order, because
// the reward table is read with the same index.
constexpr TextField kLabels[] = {&Challenges::bt1, &Challenges::bt2, &Challenges::bt3, &Challenges::bt4,
                                 &Challenges::bt5, &Challenges::bt6, &Challenges::bt7, &Challenges::bt8};
constexpr ImageField kNotMet[] = {&Challenges::r1, &Challenges::r2, &Challenges::r3, &Challenges::r4,
                                  &Challenges::r5, &Challenges::r6, &Challenges::r7, &Challenges::r8};
constexpr ImageField kMet[] = {&Challenges::r11, &Challenges::r22, &Challenges::r33, &Challenges::r44,
                               &Challenges::r55, &Challenges::r66, &Challenges::r77, &Challenges::r88};

std::string claimLabel(const std::string& lang) { return lang == "sp" ? "Reclamar" : "Claim"; }
std::string claimedLabel(const std::string& lang) { return lang == "sp" ? "Reclamado" : "Claimed"; }

void show(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().setActive(shown);
}
}  // namespace

void Challenges::onStart() {
  engine::ProfileStore& store = profile();
  lang = store.getString("_language");
  coinsManager = scene().findObjectOfType<CoinsManager>();
  gemsManager = scene().findObjectOfType<GemsManager>();
  lookUp(AudioM, tags::kAudioManager);
  requestBanner();
  if (coins) coins->text = std::to_string(store.getInt("Coins"));
  if (Gems) Gems->text = std::to_string(store.getInt("Gems"));
  // Met or not, as play left it; a value play never writes leaves the row as the scene built it.
  for (int n = 1; n <= 8; ++n) {
    const std::string reto = "reto" + std::to_string(n);
    const size_t i = static_cast<size_t>(n - 1);
    const bool met = store.getString(reto) == "done";
    // A missing key counts as not met and locks the button. With "reto3" at "done", index 2
    // enables ClaimB3, hides r3 and shows r33.
    if (store.hasKey(reto) && !met) continue;
    if (const auto& button = this->*kButtons[i]) button->interactable = met;
    show(this->*kNotMet[i], !met);
    show(this->*kMet[i], met);
    if (const auto& label = this->*kLabels[i]) label->text = claimLabel(lang);
  }
  // Claimed rewards, found again by their buttons' names.
  for (int n = 1; n <= 8; ++n) {
    // Has to follow the loop above, which enables the button and writes the plain claim label for
    // a met challenge, claimed or not.
    if (store.getString("claimed" + std::to_string(n)) != "true") continue;
    engine::GameObject* o = scene().findByName("Claim" + std::to_string(n));
    if (!o) continue;
    for (engine::GameObject* child : o->children())
      if (auto* label = child->getComponent<engine::Text>()) label->text = claimedLabel(lang);
    if (auto* button = o->getComponent<engine::Button>()) button->interactable = false;
  }
}

// n must be 1 to 8, since it indexes the tables unchecked. Claim3 reads entry 2, {2, false}, and
// so pays 2 gems under "claimed3".
void Challenges::claim(int n) {
  const size_t i = static_cast<size_t>(n - 1);
  const ChallengeReward& reward = kChallengeRewards[i];
  claimed("claimed" + std::to_string(n), reward.amount, reward.coins ? "true" : "false", (this->*kButtons[i]).get());
  // Also after a claim that paid nothing.
  if (const auto& label = this->*kLabels[i]) label->text = claimedLabel(lang);
}

void Challenges::Claim1() { claim(1); }
void Challenges::Claim2() { claim(2); }
void Challenges::Claim3() { claim(3); }
void Challenges::Claim4() { claim(4); }
void Challenges::Claim5() { claim(5); }
void Challenges::Claim6() { claim(6); }
void Challenges::Claim7() { claim(7); }
void Challenges::Claim8() { claim(8); }

void Challenges::claimed(const std::string& _claimed, int amount, const std::string& boool, engine::Button* but) {
  // The key's presence alone decides, whatever its value; it is written before the payout, so a
  // repeated call stops here.
  if (profile().hasKey(_claimed)) return;
  profile().setString(_claimed, "true");
  if (AudioM && AudioM->reward) AudioM->reward->play();
  // The flight first: it shows the stored balance and counts up from there as the coins or gems
  // arrive; the balance is raised right after.
  const bool payCoins = boool == "true";
  if (payCoins) {
    if (coinsManager && but) coinsManager->Animate(coinsManager->PositionOf(but->gameObject()), amount);
  } else {
    if (gemsManager && but) gemsManager->Animate(gemsManager->PositionOf(but->gameObject()), amount);
  }
  // Paid even when the manager or the button is missing and no flight was shown.
  updateResources(amount, payCoins);
  if (but) but->interactable = false;
}

// The parameter `coins` hides the label member of the same name; the balance labels are not
// touched here.
void Challenges::updateResources(int actual, bool coins) {
  addToStoredInt(profile(), coins ? "Coins" : "Gems", actual);
}

void Challenges::Back() {
  // Done before the scene change, while the controller can still be looked up in this scene.
  destroyBannerAd();
  engine().loadScene(0);
}

// The scene's advertising controller, found by type, shows the banner at the screen's foot while
// the screen is up and takes it away at Back.
void Challenges::requestBanner() {
  if (ad* ads = scene().findObjectOfType<ad>()) ads->RequestBanner();
}

void Challenges::destroyBannerAd() {
  if (ad* ads = scene().findObjectOfType<ad>()) ads->DestroyBannerAd();
}

}  // namespace tandleberry
