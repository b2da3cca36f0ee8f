// The challenges screen and the coin and gem counters, driven headless: the screen built from the
// profile's progress and claims, a claim paying once through the real button, the way from a
// challenge met in play to the main menu's balance, and the counters' edge cases on a small scene
// of their own (nothing to pay, more than the free copies, 9 gems against 10, rewards claimed in
// quick succession).

#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/GemsManager.h"
#include "game/menus/AudioManager.h"
#include "game/menus/ChallengeCompleted.h"
#include "game/menus/Challenges.h"
#include "game/profile/StoredInt.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/screen_parts.h"
#include "tests/support/game_fixture.h"

using namespace engine;
using tandleberry::Challenges;
using tandleberry::CoinsManager;
using tandleberry::GemsManager;

namespace {

// The game's real scenes on a profile prepared beforehand.
struct Game : testing_support::GameFixture {
  using GameFixture::GameFixture;
  int rewardsHeard() const {
    return t.engine->scene().findObjectOfType<tandleberry::AudioManager>()->reward->timesPlayed();
  }
};

struct RowState {
  bool usable;
  bool notMetShown;
  bool metShown;
  std::string label;
};

RowState row(const Game& g, int n) {
  const std::string c = "Challenge" + std::to_string(n);
  const std::string claim = "Claim" + std::to_string(n);
  return {g.usable(claim), g.shown(c + "NotMet"), g.shown(c + "Met"), g.label(claim + "Label")};
}

}  // namespace

TEST(ChallengesScreen, IsBuiltFromTheProfilesProgressAndClaims) {
  // One challenge's keys per case, on a different row each time; the other rows have none.
  const struct {
    int n;
    std::optional<std::string> reto, claimed;
    std::string language;
    RowState expected;
  } cases[] = {
      {1, std::nullopt, std::nullopt, "en", {false, true, false, "Claim"}},
      {2, std::string("done"), std::nullopt, "en", {true, false, true, "Claim"}},
      {3, std::string("done"), std::string("true"), "sp", {false, false, true, "Reclamado"}},
      {4, std::string("done"), std::nullopt, "sp", {true, false, true, "Reclamar"}},
      {5, std::string("done"), std::string("yes"), "en", {true, false, true, "Claim"}},
      // Values play never writes: the row stays as the scene built it, not met and blank; a claim
      // on record still shows.
      {6, std::string("Done"), std::nullopt, "en", {false, true, false, ""}},
      {7, std::string("yes"), std::string("true"), "sp", {false, true, false, "Reclamado"}},
      {8, std::nullopt, std::string("true"), "en", {false, true, false, "Claimed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("challenge " + std::to_string(c.n));
    Game g([&](ProfileStore& p) {
      p.setString("_language", c.language);
      p.setInt("Coins", 1234);
      p.setInt("Gems", 56);
      if (c.reto) p.setString("reto" + std::to_string(c.n), *c.reto);
      if (c.claimed) p.setString("claimed" + std::to_string(c.n), *c.claimed);
    });
    g.t->start(3);
    EXPECT_EQ(g.label("CoinsText"), "1234");
    EXPECT_EQ(g.label("GemsText"), "56");
    for (int n = 1; n <= 8; ++n) {
      SCOPED_TRACE("row " + std::to_string(n));
      const RowState expected =
          n == c.n ? c.expected : RowState{false, true, false, c.language == "sp" ? "Reclamar" : "Claim"};
      const RowState got = row(g, n);
      EXPECT_EQ(got.usable, expected.usable);
      EXPECT_EQ(got.notMetShown, expected.notMetShown);
      EXPECT_EQ(got.metShown, expected.metShown);
      EXPECT_EQ(got.label, expected.label);
    }
  }
}

TEST(ChallengesScreen, AClaimPaysOnceAndItsCoinsOrGemsFlyIntoTheCounter) {
  const struct {
    int n;
    void (Challenges::*press)();
    const char* key;
    int before, after;
    const char* counter;
    const char* picture;
  } cases[] = {{5, &Challenges::Claim5, "Coins", 1000, 1500, "CoinsText", "FlyingCoin"},
               {8, &Challenges::Claim8, "Gems", 3, 13, "GemsText", "FlyingGem"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string claim = "Claim" + std::to_string(c.n);
    Game g([&](ProfileStore& p) {
      p.setInt(c.key, c.before);
      p.setString("reto" + std::to_string(c.n), "done");
    });
    g.t->start(3);
    g.tap(claim);
    EXPECT_EQ(g.profile().getInt(c.key), c.after);
    EXPECT_EQ(g.profile().getString("claimed" + std::to_string(c.n)), "true");
    EXPECT_FALSE(g.usable(claim));
    EXPECT_EQ(g.label(claim + "Label"), "Claimed");
    EXPECT_EQ(g.rewardsHeard(), 1);
    EXPECT_EQ(g.label(c.counter), std::to_string(c.before)) << "counts up from the balance before the claim";
    EXPECT_EQ(g.active(c.picture), c.after - c.before);
    g.frames(5);
    EXPECT_EQ(g.label(c.counter), std::to_string(c.before)) << "nothing has arrived yet";
    g.frames(90);
    EXPECT_EQ(g.label(c.counter), std::to_string(c.after));
    EXPECT_EQ(g.active(c.picture), 0);

    // Pressed again, by the button or past it: nothing more is paid, flown or written, and the
    // label reads Claimed all the same.
    g.tap(claim);
    g.object(claim + "Label")->getComponent<Text>()->text = "";
    (g.t->scene().findObjectOfType<Challenges>()->*c.press)();
    EXPECT_EQ(g.active(c.picture), 0);
    g.frames(90);
    EXPECT_EQ(g.profile().getInt(c.key), c.after);
    EXPECT_EQ(g.rewardsHeard(), 1);
    EXPECT_EQ(g.label(c.counter), std::to_string(c.after));
    EXPECT_EQ(g.label(claim + "Label"), "Claimed");
  }
}

TEST(ChallengesScreen, AChallengeMetInPlayIsClaimedAndTheMainMenuShowsTheNewBalance) {
  Game g([](ProfileStore& p) { p.setInt("Coins", 20); });
  g.t->start(1);
  // The 50th common fruit of a game meets challenge 1.
  g.t->scene().findObjectOfType<tandleberry::ChallengeCompleted>()->ShowPanel("reto1");
  g.t->loadScene(0);
  g.frames(1);
  g.tap("Challenges");
  ASSERT_EQ(g.t->activeSceneIndex(), 3);
  EXPECT_TRUE(g.usable("Claim1"));
  g.tap("Claim1");
  EXPECT_EQ(g.active("FlyingCoin"), 80);
  g.frames(90);
  EXPECT_EQ(g.label("CoinsText"), "100");
  g.key(SDL_SCANCODE_ESCAPE);
  ASSERT_EQ(g.t->activeSceneIndex(), 0);
  EXPECT_EQ(g.label("CoinsText"), "100");

  // Opened again: claimed, not usable, and still met.
  g.tap("Challenges");
  EXPECT_EQ(row(g, 1).label, "Claimed");
  EXPECT_FALSE(row(g, 1).usable);
  EXPECT_TRUE(row(g, 1).metShown);
  EXPECT_FALSE(row(g, 1).notMetShown);
  g.tap("Back");
  EXPECT_EQ(g.t->activeSceneIndex(), 0);
}

namespace {

// The two counters alone on a scene, with the screen's builder, pools as given, and a button to
// pay from. Every copy flies for exactly `seconds`.
struct Counters {
  Counters(int maxCoins, int maxGems, float seconds = 0.5f) {
    t = testing_support::engineWithScene([=, this](Scene& s) {
      s.engine().profile().setInt("Coins", 100);
      s.engine().profile().setInt("Gems", 10);
      from = &tandleberry::build::ui(s, "Pay", nullptr, tandleberry::build::kCentre, {300, -200}, {200, 80});
      const tandleberry::screen::Counters c = tandleberry::screen::counters(
          s, {tandleberry::build::kTop, {-300, -80}, {300, -80}, "", "", maxCoins, maxGems});
      coins = c.coins;
      gems = c.gems;
      for (float* d :
           {&coins->minAnimDuration, &coins->maxAnimDuration, &gems->minAnimDuration, &gems->maxAnimDuration})
        *d = seconds;
    });
  }
  ProfileStore& profile() { return t->engine->profile(); }
  void frames(int n) { t->frames(n); }
  // Pays as a claim does: the flight, then the balance.
  void payCoins(int amount) {
    coins->Animate(coins->PositionOf(*from), amount);
    tandleberry::addToStoredInt(profile(), "Coins", amount);
  }
  void payGems(int amount) {
    gems->Animate(gems->PositionOf(*from), amount);
    tandleberry::addToStoredInt(profile(), "Gems", amount);
  }
  int inFlight(const GameObject& counter) const {
    int n = 0;
    for (GameObject* copy : counter.children())
      if (copy->activeSelf() && !copy->getComponent<AudioSource>()) ++n;
    return n;
  }
  std::unique_ptr<testing_support::TestEngine> t;
  GameObject* from = nullptr;
  CoinsManager* coins = nullptr;
  GemsManager* gems = nullptr;
};

}  // namespace

TEST(Counters, PoolsAreMadeOnceAsChildrenOfTheCounter) {
  const struct { int max, coinCopies, gemCopies; } cases[] = {{-1, 0, 0}, {0, 0, 1}, {3, 3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.max);
    Counters k(c.max, c.max);
    EXPECT_EQ(k.coins->coinsQueue.size(), static_cast<size_t>(c.coinCopies));
    EXPECT_EQ(k.gems->gemsQueue.size(), static_cast<size_t>(c.gemCopies));
    for (const auto& copy : k.coins->coinsQueue) {
      EXPECT_EQ(copy->parent(), &k.coins->gameObject());
      EXPECT_FALSE(copy->activeSelf());
    }
    const size_t objects = k.t->engine->scene().objects().size();
    k.payCoins(c.coinCopies);
    k.payGems(c.gemCopies);
    k.frames(40);
    EXPECT_EQ(k.t->engine->scene().objects().size(), objects) << "a reward makes no objects";
  }
}

TEST(Counters, NothingToPayShowsTheBalanceAndStaysQuiet) {
  for (int amount : {0, -5}) {
    SCOPED_TRACE(amount);
    Counters k(5, 5);
    k.coins->SetCoins(7);
    k.gems->SetGems(7);
    k.coins->Animate(k.coins->PositionOf(*k.from), amount);
    k.gems->Animate(k.gems->PositionOf(*k.from), amount);
    EXPECT_EQ(k.coins->coinUIText->text, "100");
    EXPECT_EQ(k.gems->gemsUIText->text, "10");
    EXPECT_EQ(k.inFlight(k.coins->gameObject()) + k.inFlight(k.gems->gameObject()), 0);
    k.frames(40);
    for (AudioSource* s :
         {k.coins->cpool.get(), k.coins->cpoolFast.get(), k.gems->gpool.get(), k.gems->gpoolFast.get()})
      EXPECT_EQ(s->timesPlayed(), 0);
  }
}

TEST(Counters, EachArrivalCountsOneAndTheLastClosesTheFlight) {
  Counters k(10, 10);
  k.payCoins(4);
  ASSERT_EQ(k.inFlight(k.coins->gameObject()), 4);
  // Every copy starts on the button's row, spread sideways, and ends on the coin's icon.
  const Vec3 start = k.coins->PositionOf(*k.from);
  for (GameObject* copy : k.coins->gameObject().children())
    if (copy->activeSelf() && !copy->getComponent<AudioSource>()) {
      EXPECT_FLOAT_EQ(copy->position().y, start.y);
      EXPECT_LE(std::abs(copy->position().x - start.x), k.coins->spread);
    }
  const Vec3 icon = k.coins->PositionOf(*k.t->engine->scene().findByName("CoinsTextIcon"));
  EXPECT_FLOAT_EQ(k.coins->targetPosition.x, icon.x);
  EXPECT_FLOAT_EQ(k.coins->targetPosition.y, icon.y);
  k.frames(29);
  EXPECT_EQ(k.coins->GetCoins(), 100) << "all fly for 0.5 s";
  k.frames(2);
  EXPECT_EQ(k.coins->GetCoins(), 104);
  EXPECT_EQ(k.coins->coinUIText->text, "104");
  EXPECT_EQ(k.coins->cpool->timesPlayed(), 1);
  EXPECT_EQ(k.coins->cpoolFast->timesPlayed(), 1) << "poured from the first arrival";
  EXPECT_FALSE(k.coins->cpoolFast->isPlaying()) << "and stopped at the last";
  EXPECT_EQ(k.coins->coinsQueue.size(), 10u);
  const Vec3 landed = k.coins->coinsQueue.back()->position();
  EXPECT_NEAR(landed.x, icon.x, 0.01f);
  EXPECT_NEAR(landed.y, icon.y, 0.01f);
}

TEST(Counters, MoreThanTheFreeCopiesFliesWhatThereIs) {
  Counters k(3, 2);  // 3 coins, 3 gems
  k.payCoins(5);
  k.payGems(12);
  EXPECT_EQ(k.inFlight(k.coins->gameObject()), 3);
  EXPECT_EQ(k.inFlight(k.gems->gameObject()), 3);
  k.frames(40);
  EXPECT_EQ(k.coins->GetCoins(), 103);
  EXPECT_EQ(k.gems->GetGems(), 13);
  // The flight never reaches its amount: no closing sound, and the pouring one is left to end.
  EXPECT_EQ(k.coins->cpool->timesPlayed(), 0);
  EXPECT_GE(k.coins->cpoolFast->timesPlayed(), 1);
  EXPECT_EQ(k.gems->gpool->timesPlayed(), 0);
  EXPECT_GE(k.gems->gpoolFast->timesPlayed(), 1);
}

TEST(Counters, BelowTenGemsEachArrivalIsHeardAlone) {
  const struct { int gems, single, pouring; } cases[] = {{9, 9, 0}, {10, 1, 1}, {2, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gems);
    Counters k(0, 20);
    k.payGems(c.gems);
    k.frames(40);
    EXPECT_EQ(k.gems->GetGems(), 10 + c.gems);
    EXPECT_EQ(k.gems->gpool->timesPlayed(), c.single);
    EXPECT_EQ(k.gems->gpoolFast->timesPlayed(), c.pouring);
    EXPECT_FALSE(k.gems->gpoolFast->isPlaying());
  }
}

TEST(Counters, FollowTheMuteSetting) {
  for (const char* sound : {"Muted", "UnMuted"}) {
    SCOPED_TRACE(sound);
    Counters k(5, 5);
    k.profile().setString("Sound", sound);
    k.payCoins(2);
    k.payGems(2);
    k.frames(40);
    const bool muted = std::string(sound) == "Muted";
    EXPECT_EQ(k.coins->cpool->mute(), muted);
    EXPECT_EQ(k.coins->cpoolFast->mute(), muted);
    EXPECT_EQ(k.gems->gpool->mute(), muted);
  }
}

TEST(Counters, RewardsInQuickSuccessionEndOnTheStoredBalance) {
  // A second reward while the first one's coins are still in the air, at several moments of the
  // first flight; the copies fly for different times.
  for (int gap : {1, 20, 45, 80}) {
    SCOPED_TRACE(gap);
    Counters k(1400, 23, 0);
    k.coins->minAnimDuration = 0.4f;
    k.coins->maxAnimDuration = 1.2f;
    k.payCoins(700);
    int highest = 0;
    for (int f = 0; f < gap; ++f) {
      k.frames(1);
      highest = std::max(highest, k.coins->GetCoins());
    }
    const int before = k.coins->GetCoins();
    k.payCoins(500);
    const bool steady = k.coins->GetCoins() == before;
    for (int f = 0; f < 90; ++f) {
      k.frames(1);
      highest = std::max(highest, k.coins->GetCoins());
    }
    EXPECT_TRUE(steady) << "the second reward counts on from where the number stood";
    EXPECT_EQ(k.coins->GetCoins(), 1300);
    EXPECT_EQ(k.coins->GetCoins(), k.profile().getInt("Coins"));
    EXPECT_LE(highest, 1300) << "never above the stored balance";
  }
}
