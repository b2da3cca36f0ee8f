// The advertising controller in the real screens, on the house advertisements: the reward buttons'
// labels, a reward watched to its end and one closed early, offline and failed loads, and the
// interstitials at game over. The service's own threads are tested in tests/threads/.

#include <gtest/gtest.h>

#include "ads/house_ads.h"
#include "engine/engine.h"
#include "game/hazards/GOMenu.h"
#include "game/menus/AudioManager.h"
#include "tests/support/game_fixture.h"

using testing_support::GameFixture;

namespace {

constexpr const char* kClose = ads::HouseAdService::kClose;

// The real screens with the house advertisements, loading quickly.
testing_support::GameSettings quickAds(bool failLoads = false, float latencySeconds = 0.2f) {
  ads::HouseAdSettings s;
  s.latencySeconds = latencySeconds;
  s.failLoads = failLoads;
  testing_support::GameSettings g;
  g.ads = s;
  return g;
}

void language(engine::ProfileStore& p, const char* code) {
  p.setString("_language", code);
  p.setInt("_language_index", std::string(code) == "sp" ? 1 : 0);
}

int rewardsHeard(GameFixture& g) {
  return g.engine().scene().findObjectOfType<tandleberry::AudioManager>()->reward->timesPlayed();
}

}  // namespace

TEST(RewardButtons, ReadAsTheirScreenAndLanguageSay) {
  const struct {
    int scene;
    const char* lang;
    const char* coins;
    const char* gems;
  } cases[] = {
      {0, "en", "Get\n50 Coins", "Get\n2 Gems"},
      {0, "sp", "Obtener 50 Monedas", "Obtener 2 Gemas"},
      {2, "en", "      Watch", "      Watch"},
      {2, "sp", "      Mirar", "      Mirar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.scene) + " " + c.lang);
    GameFixture g([&](engine::ProfileStore& p) { language(p, c.lang); }, quickAds());
    g.start(c.scene);
    g.frames(1);
    EXPECT_EQ(g.label("RewardCoinsLabel"), c.coins);
    EXPECT_EQ(g.label("RewardGemsLabel"), c.gems);
  }
}

TEST(RewardButtons, ACoinsRewardWatchedToItsEndPaysFiftyAndFliesThem) {
  GameFixture g([](engine::ProfileStore& p) { p.setInt("Coins", 120); }, quickAds());
  g.start(0);
  g.frames(2);
  g.tap("RewardCoins");
  // Waiting for the advertisement: neither button usable, the coins one reading its loading label.
  EXPECT_FALSE(g.usable("RewardCoins"));
  EXPECT_FALSE(g.usable("RewardGems"));
  EXPECT_EQ(g.label("RewardCoinsLabel"), "         Loading...");
  EXPECT_EQ(g.label("RewardGemsLabel"), "Get\n2 Gems");
  // It loads and shows at once; the menu stands still beneath it.
  ASSERT_TRUE(g.runUntil([&] { return g.engine().suspended(); }));
  const int heardBefore = rewardsHeard(g);
  // Watched to its end (five seconds), then closed.
  ASSERT_TRUE(g.runUntil([&] { return g.profile().getInt("Coins") == 170; }, 400));
  EXPECT_EQ(rewardsHeard(g), heardBefore + 1);
  g.tap(kClose);
  g.frames(2);
  EXPECT_FALSE(g.engine().suspended());
  EXPECT_GT(g.active("FlyingCoin"), 0) << "the coins fly from the button to the counter";
  EXPECT_TRUE(g.usable("RewardCoins"));
  EXPECT_TRUE(g.usable("RewardGems"));
  EXPECT_EQ(g.label("RewardCoinsLabel"), "Get\n50 Coins");
  // The counter ends on the new balance.
  ASSERT_TRUE(g.runUntil([&] { return g.active("FlyingCoin") == 0; }, 300));
  EXPECT_EQ(g.label("CoinsText"), "170");
  EXPECT_EQ(g.profile().getInt("Coins"), 170);
}

TEST(RewardButtons, AGemsRewardClosedBeforeItsEndPaysNothing) {
  GameFixture g([](engine::ProfileStore& p) { p.setInt("Gems", 4); }, quickAds());
  g.start(2);  // the store
  g.frames(2);
  g.tap("ShowCoinsGems");
  g.tap("RewardGems");
  EXPECT_EQ(g.label("RewardGemsLabel"), "         Loading...");
  ASSERT_TRUE(g.runUntil([&] { return g.engine().suspended(); }));
  g.frames(120);  // two seconds of five
  g.tap(kClose);
  g.frames(3);
  EXPECT_FALSE(g.engine().suspended());
  EXPECT_EQ(g.profile().getInt("Gems"), 4);
  EXPECT_EQ(g.active("FlyingGem"), 0);
  EXPECT_TRUE(g.usable("RewardCoins"));
  EXPECT_TRUE(g.usable("RewardGems"));
  EXPECT_EQ(g.label("RewardGemsLabel"), "      Watch");
}

TEST(RewardButtons, OfflineOnlyTheNoConnectionPopupShows) {
  GameFixture g({}, quickAds());
  g.engine().platform().setReachable(false);
  g.start(0);
  g.frames(2);
  for (const char* button : {"RewardCoins", "RewardGems"}) {
    g.tap(button);
    EXPECT_TRUE(g.shown("ConnFailedPopup"));
    EXPECT_EQ(g.label("ConnFailedTitle"), "Ad failed to load");
    EXPECT_TRUE(g.usable("RewardCoins") && g.usable("RewardGems")) << "nothing was asked for";
    EXPECT_EQ(g.label("RewardCoinsLabel"), "Get\n50 Coins");
    g.frames(120);
    EXPECT_FALSE(g.engine().suspended());
    g.tap("ConnClose");
    EXPECT_FALSE(g.shown("ConnFailedPopup"));
  }
}

TEST(RewardButtons, AFailedLoadGivesTheButtonsBackAndSaysWhy) {
  GameFixture g([](engine::ProfileStore& p) { language(p, "sp"); }, quickAds(true));
  g.start(0);
  g.frames(2);
  g.tap("RewardGems");
  EXPECT_EQ(g.label("RewardGemsLabel"), "         Cargando...");
  ASSERT_TRUE(g.runUntil([&] { return g.shown("ConnFailedPopup"); }));
  EXPECT_EQ(g.label("ConnFailedTitle"), "El anuncio no se pudo cargar");
  EXPECT_EQ(g.label("ConnFailedAdvice"), "Verifique su conexión a Internet e intente nuevamente");
  EXPECT_TRUE(g.usable("RewardCoins"));
  EXPECT_TRUE(g.usable("RewardGems"));
  EXPECT_EQ(g.label("RewardGemsLabel"), "Obtener 2 Gemas");
  EXPECT_FALSE(g.engine().suspended());
}

TEST(Interstitials, TheThirdGameOverInARowShowsOneWhenItHasLoaded) {
  const struct {
    int showGoAd;   // before the game over
    float latency;  // of the interstitial asked for as the game starts
    bool shown;
  } cases[] = {{0, 0.2f, false}, {1, 0.2f, false}, {2, 0.2f, true}, {2, 600.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.showGoAd) + (c.latency > 1 ? " not loaded" : ""));
    GameFixture g([&](engine::ProfileStore& p) { p.setInt("ShowGoAd", c.showGoAd); }, quickAds(false, c.latency));
    g.start(1);
    g.frames(60);
    g.engine().scene().findObjectOfType<tandleberry::GOMenu>()->GameOver();
    g.frames(2);
    EXPECT_EQ(g.engine().suspended(), c.shown);
    EXPECT_EQ(g.profile().getInt("ShowGoAd"), c.showGoAd == 2 ? 0 : c.showGoAd + 1);
    if (!c.shown) continue;
    // The game stands still under it, and goes on to its results once it is closed.
    EXPECT_FALSE(g.shown("ResultsShade"));
    g.frames(400);
    EXPECT_FALSE(g.shown("ResultsShade")) << "no game time passes under the advertisement";
    ASSERT_TRUE(g.shown(kClose));
    g.tap(kClose);
    ASSERT_TRUE(g.runUntil([&] { return g.shown("ResultsShade"); }, 300));
  }
}
