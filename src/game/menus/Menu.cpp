#include "game/menus/Menu.h"

#include <string>

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/menus/RateUs.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {
constexpr int kVisitsBeforeRateUs = 30;
}  // namespace

void Menu::onStart() {
  auto& store = profile();
  // The store's selections default to the plain character, enemies and backpack.
  for (const char* key : {"CharacterSelected", "EnemySelected", "BackpackSelected"})
    if (!store.hasKey(key)) store.setString(key, "default");
  ru = scene().findObjectOfType<RateUs>();
  // Every visit counts toward the rate-us prompt, until the player rated or declined.
  if (store.getString("rated") != "true") {
    if (store.getInt("rateUs") >= kVisitsBeforeRateUs) {
      if (ru) ru->ShowRateUs();
      store.setInt("rateUs", 0);
    } else {
      addToStoredInt(store, "rateUs", 1);
    }
  }
  if (!store.hasKey("Timer")) store.setString("Timer", "00:00");
  // The results panel leaves the game frozen.
  engine().time().timeScale = 1;
  // The records and the balances.
  if (hScore) hScore->text = std::to_string(store.getInt("HighScore"));
  if (bTime) bTime->text = store.getString("Timer");
  if (coins) coins->text = std::to_string(store.getInt("Coins"));
  if (Gems) Gems->text = std::to_string(store.getInt("Gems"));
  // The game-over interstitial count starts again, and the next game opens with its countdown.
  store.setInt("ShowGoAd", 0);
  store.setInt("ShowCountDown", 1);
  // Every opening counts once more, rated or not.
  addToStoredInt(store, "rateUs", 1);
}

void Menu::PlayGame() { engine().loadScene(engine().activeSceneIndex() + 1); }

void Menu::Shop() {
  addToStoredInt(profile(), "rateUs", 1);
  engine().loadScene(2);
}

void Menu::Challenges() { engine().loadScene(3); }

void Menu::Exit() { engine().quit(); }

}  // namespace tandleberry
