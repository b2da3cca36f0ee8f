#include "game/hazards/GOMenu.h"

#include <string>

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/common/Tags.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/Power.h"
#include "game/hazards/myTimer.h"
#include "game/menus/RateUs.h"
#include "game/menus/ad.h"
#include "game/profile/SaveData.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {
constexpr float kResultsDelaySeconds = 2.0f;
constexpr int kGameOversPerInterstitial = 2;  // an interstitial once the counter passes this
constexpr int kGameOversBeforeRateUs = 20;

void setText(const engine::Ref<engine::Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}
}  // namespace

void GOMenu::onStart() {
  lookUp(SD, tags::kSaveData);
  lookUp(score, tags::kScore);
  lookUp(player, tags::kPlayer);
  lookUp(timer, tags::kTimer);
  ads = scene().findObjectOfType<ad>();
}

void GOMenu::GameOver() {
  // Two enemies, or an enemy and the fall-out area, can end the same game in one frame: the first
  // call ends it, later ones change nothing.
  if (over_) return;
  over_ = true;

  // The removal waits for the end of the frame, so the character's place can still be read.
  engine::GameObject* character = player ? &player->gameObject() : playerGObj.get();
  if (playerGObj) destroy(*playerGObj);
  if (deadP) {
    const engine::Vec3 at = character ? character->position() : engine::Vec3{};
    instantiate(*deadP, {at.x, at.y, 0});
  }
  shake = true;
  startRoutine(Wait());
  // A spell pressed now would be spent on a game already lost: both buttons stay unusable from
  // here on, through the 2 s before the results and on the results panel.
  if (auto* spells = scene().findObjectOfType<Power>()) spells->LockSpells();

  auto& store = profile();
  if (addToStoredInt(store, "ShowGoAd", 1) > kGameOversPerInterstitial) {
    store.setInt("ShowGoAd", 0);
    // Shown over the game as it ends, when one has loaded; the count starts again either way.
    if (ads) ads->ShowInterstitialAd();
  }

  if (RateUs* prompt = scene().findObjectOfType<RateUs>()) ru = prompt;
  if (store.getString("rated") != "true" && store.getInt("rateUs") >= kGameOversBeforeRateUs) {
    store.setInt("rateUs", 0);
    if (ru) ru->ShowRateUs();
  }
}

engine::Routine GOMenu::Wait() {
  co_await wait(kResultsDelaySeconds);
  Game_Over();
}

void GOMenu::saveHighScore(int value) {
  if (SD)
    SD->SaveHighScore(value);
  else
    profile().setInt("HighScore", value);
}

void GOMenu::saveTimer(const std::string& value) {
  if (SD)
    SD->SaveTimer(value);
  else
    profile().setString("Timer", value);
}

void GOMenu::Game_Over() {
  auto& store = profile();
  const int points = score ? score->GetScore() : 0;

  if (gomenu) gomenu->setActive(true);
  setText(scoreText, points);
  setText(normalNumText, asNormal);
  setText(rareNumText, asRare);
  setText(mRareNumText, asMRare);
  setText(uRareNumText, asURare);

  // Coins earned equal the score; gems earned equal the legendary fruits collected.
  setText(Coins, points);
  addToStoredInt(store, "Coins", points);
  if (asURare >= 1) setText(Gems, asURare);
  // Written in either case, unchanged when no legendary fruit was collected.
  addToStoredInt(store, "Gems", asURare >= 1 ? asURare : 0);

  if (timer) {
    timer->SetTActive(false);
    if (timeNT) timeNT->text = timer->getResult();
  }

  // The panel shows the best score from before this game, and marks a score that beats it.
  const int bestBefore = store.hasKey("HighScore") ? store.getInt("HighScore") : 0;
  if (newBest) newBest->setActive(points > bestBefore);
  if (store.hasKey("HighScore"))
    setText(hScoreText, store.getInt("HighScore"));
  else
    saveHighScore(0);
  if (points > store.getInt("HighScore")) {
    saveHighScore(points);
    if (timer) saveTimer(timer->getResult());
  }

  engine().time().timeScale = 0;
}

void GOMenu::PlayAgain() {
  engine().loadScene(1);
  engine().time().timeScale = 1;
  addToStoredInt(profile(), "rateUs", 1);
}

void GOMenu::BackToMainMenu() {
  engine().loadScene(0);
  addToStoredInt(profile(), "rateUs", 1);
}

}  // namespace tandleberry
