// The pilot: its movement model against the real scene, the reach of its route graph, that it
// scores and plays again, that it casts its spells when it should, and that a long game it plays
// replays exactly from its input log.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/gameplay/Jump.h"
#include "game/hazards/DecreaseChance.h"
#include "game/hazards/EnemySpawn.h"
#include "game/pilot/MovementModel.h"
#include "game/pilot/Pilot.h"
#include "game/pilot/RouteGraph.h"
#include "game/scenes/scene_table.h"
#include "tests/support/play_fixture.h"
#include "tests/support/test_engine.h"

using namespace engine;
using tandleberry::MovementModel;
using tandleberry::Pilot;
using tandleberry::RouteGraph;

namespace {

// Holds the controls as a schedule says, frame by frame, in the real play scene (no enemies) and
// in the model, from the same start, and reports the largest gap and where each landed.
struct Leg {
  int fromFrame;
  int direction;
  bool jump;
};
struct Comparison {
  float worstX = 0, worstY = 0;
  int realPlatform = 0, modelPlatform = 0;
};

Comparison compare(const std::vector<Leg>& legs, int frames) {
  testing_support::PlayFixture f;
  f.clearEnemies();
  f.frames(40);  // settled on platform 7
  GameObject& hero = f.tagged("Player");
  MovementModel::State model = MovementModel::standing(7, hero.position().x);
  Comparison c;
  int direction = 0;
  bool jumpHeld = false;
  for (int frame = 0; frame < frames; ++frame) {
    f.clearEnemies();
    bool jumpNow = false;
    for (const Leg& l : legs) {
      if (l.fromFrame != frame) continue;
      if (l.direction != direction) {
        if (direction == -1) f.release("MoveLeft");
        if (direction == 1) f.release("MoveRight");
        if (l.direction == -1) f.press("MoveLeft");
        if (l.direction == 1) f.press("MoveRight");
        direction = l.direction;
      }
      if (l.jump) {
        f.press("Jump");
        jumpHeld = jumpNow = true;
      }
    }
    if (jumpHeld && !jumpNow) {
      f.release("Jump");
      jumpHeld = false;
    }
    f.frames(1);
    model = MovementModel::step(model, {direction, jumpNow});
    c.worstX = std::max(c.worstX, std::fabs(hero.position().x - model.x));
    c.worstY = std::max(c.worstY, std::fabs(hero.position().y - model.y));
  }
  c.realPlatform = MovementModel::platformUnder(hero.position().x, hero.position().y);
  c.modelPlatform = MovementModel::platformUnder(model.x, model.y);
  return c;
}

struct Played {
  std::string firstScore, firstClock;
  int firstResultsFrame = -1;
  int highScore = 0, coins = 0, gems = 0;
  std::string timer;
};

// Plays `frames` frames of scene 1 with a fresh profile: with the pilot (recording to `record`)
// or replaying `replay`.
Played playScene(const std::string& profile, uint64_t seed, int frames, const std::string& record,
                 const std::string& replay) {
  Engine::Options o;
  o.headless = true;
  o.seed = seed;
  o.profilePath = profile;
  o.recordPath = record;
  o.replayPath = replay;
  Engine e(o, tandleberry::sceneTable());
  Pilot pilot;
  if (replay.empty()) pilot.attach(e);
  e.start(1);
  Played run;
  for (int frame = 0; frame < frames; ++frame) {
    e.runFrame(Time::kFixedDelta);
    GameObject* panel = e.scene().findByName("ResultsShade");
    if (run.firstResultsFrame < 0 && panel && panel->activeInHierarchy()) {
      run.firstResultsFrame = frame;
      run.firstScore = e.scene().findByName("ResultScore")->getComponent<Text>()->text;
      run.firstClock = e.scene().findByName("ResultTime")->getComponent<Text>()->text;
    }
  }
  run.highScore = e.profile().getInt("HighScore");
  run.coins = e.profile().getInt("Coins");
  run.gems = e.profile().getInt("Gems");
  run.timer = e.profile().getString("Timer");
  return run;
}

int clockSeconds(const std::string& clock) {
  const auto colon = clock.find(':');
  return std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

}  // namespace

TEST(Pilot, MovementModelFollowsTheRealCharacter) {
  const struct {
    const char* what;
    std::vector<Leg> legs;
    int frames;
    int lands;
  } cases[] = {
      {"jump straight up from 7 and fall back", {{0, 0, true}}, 70, 7},
      {"run right off the end of 7 down to 10", {{0, 1, false}, {40, 0, false}}, 70, 10},
      {"jump up and left from 7 onto 4", {{0, -1, true}, {28, 0, false}}, 70, 4},
      {"jump up and right from 7 onto 5", {{0, 1, true}, {28, 0, false}}, 70, 5},
      {"run left off 7, land on 9, jump back up to 7",
       {{0, -1, false}, {25, 0, false}, {45, 1, true}, {58, 0, false}},
       110,
       7},
  };
  for (const auto& c : cases) {
    const Comparison r = compare(c.legs, c.frames);
    EXPECT_EQ(r.realPlatform, c.lands) << c.what;
    EXPECT_EQ(r.modelPlatform, c.lands) << c.what;
    EXPECT_LT(r.worstX, 0.1f) << c.what;
    EXPECT_LT(r.worstY, 0.12f) << c.what;
  }
}

TEST(Pilot, RouteGraphReachesEveryPlatformFromEveryOther) {
  const RouteGraph& g = RouteGraph::instance();
  const auto& spots = g.spots();
  for (int from = 1; from <= 10; ++from) {
    std::vector<bool> seen(spots.size(), false);
    std::vector<int> todo{g.firstSpot(from)};
    seen[static_cast<size_t>(todo.front())] = true;
    while (!todo.empty()) {
      const int s = todo.back();
      todo.pop_back();
      std::vector<int> next{spots[static_cast<size_t>(s)].left, spots[static_cast<size_t>(s)].right};
      for (const RouteGraph::Edge* e = g.edgesBegin(s); e != g.edgesEnd(s); ++e) next.push_back(e->to);
      for (int n : next)
        if (n >= 0 && !seen[static_cast<size_t>(n)]) {
          seen[static_cast<size_t>(n)] = true;
          todo.push_back(n);
        }
    }
    for (int to = 1; to <= 10; ++to)
      EXPECT_TRUE(seen[static_cast<size_t>(g.firstSpot(to))]) << "from " << from << " to " << to;
  }
}

TEST(Pilot, ScoresAndPlaysAgainAfterEachGameOver) {
  testing_support::TestEngine t(tandleberry::sceneTable(), 18);  // three games in about two and a half minutes
  Pilot pilot;
  pilot.attach(*t);
  t->start(0);  // from the main menu, whose play button the pilot presses
  for (int frame = 0; frame < 60 * 60 * 10 && pilot.results().size() < 3; ++frame) t.frames(1);
  ASSERT_GE(pilot.results().size(), 3u);
  int total = 0;
  for (const auto& r : pilot.results()) total += r.score;
  EXPECT_GT(total, 10);
  EXPECT_EQ(t->profile().getInt("Coins"), total);
  EXPECT_EQ(pilot.results()[2].number, 3);
}

TEST(Pilot, DrinksThePotionOnlyOnceAChanceIsLost) {
  testing_support::PlayFixture f([](ProfileStore& p) {
    p.setInt("PotionCount", 1);
    p.setString("PotionBought", "bought");
  });
  Pilot pilot;
  pilot.attach(f.engine());
  f.frames(60);
  EXPECT_EQ(f.profile().getInt("PotionCount"), 1);
  f.find<tandleberry::DecreaseChance>().Infected();
  f.frames(3);
  EXPECT_EQ(f.profile().getInt("PotionCount"), 0);
  EXPECT_EQ(f.find<tandleberry::DecreaseChance>().chances, 2);
}

TEST(Pilot, CastsThePowerWhenEnemiesCrowdIt) {
  testing_support::PlayFixture f([](ProfileStore& p) {
    p.setInt("PowerCount", 2);
    p.setString("PowerBought", "bought");
  });
  Pilot pilot;
  pilot.attach(f.engine());
  f.frames(30);
  EXPECT_EQ(f.profile().getInt("PowerCount"), 2);
  // Two enemies drop in just above the character, either side of it, once it stands on a platform.
  GameObject& hero = f.tagged("Player");
  const auto& probe = *hero.findChild("JumpProbe")->getComponent<tandleberry::Jump>();
  for (int frame = 0; frame < 600 && !(probe.onGround && std::fabs(hero.getComponent<Body>()->velocity().y) < 0.01f);
       ++frame)
    f.frames(1);
  ASSERT_TRUE(probe.onGround);
  EXPECT_EQ(f.profile().getInt("PowerCount"), 2);
  auto& spawner = f.get<tandleberry::EnemySpawn>("EnemySp");
  for (float dx : {-1.2f, 1.2f})
    f.scene().instantiate(*spawner.nme, {hero.position().x + dx, hero.position().y + 0.6f, 0});
  f.frames(5);
  EXPECT_EQ(f.profile().getInt("PowerCount"), 1);
}

TEST(Pilot, ALongAutoplayedGameReplaysExactly) {
  // Seed 25's first game lasts more than two minutes of game time (02:59) and ends in game over.
  constexpr uint64_t kSeed = 25;
  const std::string dir = testing_support::temporaryDirectory();
  const std::string log = dir + "/game.txt";
  const int frames = 60 * 60 * 4;
  const Played live = playScene(dir + "/live.db", kSeed, frames, log, "");
  ASSERT_GE(live.firstResultsFrame, 0) << "the first game did not end";
  EXPECT_GE(clockSeconds(live.firstClock), 120) << live.firstClock;
  EXPECT_GT(std::stoi(live.firstScore), 0);
  const Played replayed = playScene(dir + "/replay.db", kSeed, frames, "", log);
  EXPECT_EQ(replayed.firstResultsFrame, live.firstResultsFrame);
  EXPECT_EQ(replayed.firstScore, live.firstScore);
  EXPECT_EQ(replayed.firstClock, live.firstClock);
  EXPECT_EQ(replayed.highScore, live.highScore);
  EXPECT_EQ(replayed.coins, live.coins);
  EXPECT_EQ(replayed.gems, live.gems);
  EXPECT_EQ(replayed.timer, live.timer);
}
