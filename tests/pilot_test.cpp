// The pilot: its movement model against the real scene, the reach of its route graph, its thumb's
// rhythm and how its presses are counted, that it presses the buttons at a player's pace in real
// games, that it scores and plays again, that it casts its spells when it should, and that a long
// game it plays replays exactly from its input log.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input_log.h"
#include "engine/physics.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/gameplay/Jump.h"
#include "game/hazards/DecreaseChance.h"
#include "game/hazards/EnemySpawn.h"
#include "game/pilot/MovementModel.h"
#include "game/pilot/Pilot.h"
#include "game/pilot/PressRhythm.h"
#include "game/pilot/PressStats.h"
#include "game/pilot/RouteGraph.h"
#include "game/scenes/scene_table.h"
#include "tests/support/play_fixture.h"
#include "tests/support/test_engine.h"

using namespace engine;
using tandleberry::MovementModel;
using tandleberry::Pilot;
using tandleberry::PressRhythm;
using tandleberry::PressStats;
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

TEST(Pilot, TheThumbHoldsEachPressAndTurnsBackOnlyAfterAWhile) {
  // Each step asks for a direction at a time (seconds) and gets what the thumb holds.
  const struct {
    const char* what;
    std::vector<std::pair<int, double>> asks;
    std::vector<int> holds;
  } cases[] = {
      {"a press is held its least time before it is let go",
       {{1, 0.0}, {0, 0.05}, {0, 0.0999}, {0, 0.1}},
       {1, 1, 1, 0}},
      {"turning back waits 150 ms from the press, letting go meanwhile",
       {{1, 0.0}, {-1, 0.05}, {-1, 0.1}, {-1, 0.149}, {-1, 0.15}},
       {1, 1, 0, 0, -1}},
      {"pressing the same way again after letting go need not wait", {{1, 0.0}, {0, 0.1}, {1, 0.11}}, {1, 0, 1}},
      {"a turn back long after the press is at once", {{-1, 0.0}, {1, 0.5}}, {-1, 1}},
      {"the least hold counts again from each press",
       {{1, 0.0}, {0, 0.2}, {-1, 0.25}, {0, 0.3}, {0, 0.35}},
       {1, 0, -1, -1, 0}},
  };
  for (const auto& c : cases) {
    PressRhythm thumb;
    std::vector<int> held;
    for (const auto& [wanted, at] : c.asks) held.push_back(thumb.steer(wanted, at));
    EXPECT_EQ(held, c.holds) << c.what;
  }
  // Frame times summed in doubles: six frames of 1/60 s are a tenth of a second.
  PressRhythm thumb;
  double now = 0;
  thumb.steer(1, now);
  for (int frame = 0; frame < 6; ++frame) now += 1.0 / 60.0;
  EXPECT_EQ(thumb.steer(0, now), 0);
}

TEST(Pilot, PressStatisticsCountFlicksBriefPressesAndQuickTurns) {
  // Presses and releases by frame: {frame, control, pressed}.
  struct Event {
    int64_t frame;
    const char* control;
    bool press;
  };
  const struct {
    const char* what;
    std::vector<Event> events;
    int presses, flicks, brief, reversals;
  } cases[] = {
      {"a flick of three frames", {{0, "MoveLeft", true}, {3, "MoveLeft", false}}, 1, 1, 1, 0},
      {"four frames are brief but no flick", {{0, "MoveLeft", true}, {4, "MoveLeft", false}}, 1, 0, 1, 0},
      {"six frames are neither", {{0, "MoveRight", true}, {6, "MoveRight", false}}, 1, 0, 0, 0},
      {"right eight frames after pressing left is a quick turn",
       {{0, "MoveLeft", true}, {6, "MoveLeft", false}, {8, "MoveRight", true}, {20, "MoveRight", false}},
       2,
       0,
       0,
       1},
      {"nine frames after is not",
       {{0, "MoveLeft", true}, {9, "MoveLeft", false}, {9, "MoveRight", true}, {30, "MoveRight", false}},
       2,
       0,
       0,
       0},
      {"the same way again is no turn",
       {{0, "MoveLeft", true}, {6, "MoveLeft", false}, {7, "MoveLeft", true}, {20, "MoveLeft", false}},
       2,
       0,
       0,
       0},
      {"the jump and a press of a held button are not counted",
       {{0, "Jump", true}, {1, "Jump", false}, {2, "MoveLeft", true}, {3, "MoveLeft", true}, {30, "MoveLeft", false}},
       1,
       0,
       0,
       0},
      {"a release without a press is ignored", {{5, "MoveRight", false}}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    PressStats stats;
    for (const Event& e : c.events) {
      if (e.press) stats.press(e.control, e.frame);
      if (!e.press) stats.release(e.control, e.frame);
    }
    EXPECT_EQ(stats.presses(), c.presses) << c.what;
    EXPECT_EQ(stats.shortPresses(), c.flicks) << c.what;
    EXPECT_EQ(stats.briefPresses(), c.brief) << c.what;
    EXPECT_EQ(stats.quickReversals(), c.reversals) << c.what;
  }
}

namespace {
// A seed's first game from the main menu, recorded: the pilot's result, and the presses read back
// from the input log, so they are what the buttons got.
struct RecordedGame {
  Pilot::GameResult result;
  PressStats logged;
};

std::optional<RecordedGame> recordFirstGame(const std::string& dir, uint64_t seed) {
  const std::string log = dir + "/game" + std::to_string(seed) + ".txt";
  Engine::Options o;
  o.headless = true;
  o.seed = seed;
  o.profilePath = dir + "/profile" + std::to_string(seed) + ".db";
  o.recordPath = log;
  Pilot pilot;
  int64_t over = 0;
  {
    Engine e(o, tandleberry::sceneTable());
    pilot.attach(e);
    e.start(0);
    for (int frame = 0; frame < 60 * 60 * 20 && pilot.results().empty(); ++frame) e.runFrame(Time::kFixedDelta);
    over = e.time().frameCount;
  }
  std::string error;
  const auto recorded = engine::InputReplay::load(log, error);
  if (pilot.results().empty() || !recorded) return std::nullopt;
  return RecordedGame{pilot.results()[0], PressStats::fromLog(*recorded, 0, over)};
}
}  // namespace

TEST(Pilot, PressesTheMovementButtonsAtAPlayersPace) {
  const testing_support::TemporaryFolder scratch;
  const std::string& dir = scratch.path;
  int presses = 0, brief = 0;
  double seconds = 0;
  for (uint64_t seed : {1, 2, 3}) {
    const auto game = recordFirstGame(dir, seed);
    ASSERT_TRUE(game) << "seed " << seed << ": no game over in 20 minutes, or no log";
    const PressStats& logged = game->logged;
    // The pilot's own count, which --autoplay prints, agrees with the buttons.
    EXPECT_EQ(game->result.presses.presses(), logged.presses()) << seed;
    EXPECT_EQ(game->result.presses.shortPresses(), logged.shortPresses()) << seed;
    EXPECT_EQ(game->result.presses.quickReversals(), logged.quickReversals()) << seed;
    // Never turned back within 150 ms of a press, and no flicks.
    EXPECT_EQ(logged.quickReversals(), 0) << seed;
    EXPECT_EQ(logged.shortPresses(), 0) << seed;
    const double played = clockSeconds(game->result.clock);
    EXPECT_GT(played, 30) << seed;
    presses += logged.presses();
    brief += logged.briefPresses();
    seconds += played;
  }
  // About a hundred presses a minute; the character still runs, so there are some.
  const double perMinute = presses * 60.0 / seconds;
  EXPECT_LT(perMinute, 150.0);
  EXPECT_GT(perMinute, 30.0);
  // Let go under 100 ms only when a game ends under a held button.
  EXPECT_LE(brief, 3);
}

namespace {
// The longest stretch of a seed's first game (from the main menu) that the character spends going
// back and forth near the fruit in play without taking it: within two units of it and no more than
// a step above or below, the fruit staying where it is, the character moving on most frames.
double longestDither(uint64_t seed) {
  testing_support::TestEngine t(tandleberry::sceneTable(), seed);
  Pilot pilot;
  pilot.attach(*t);
  t->start(0);
  int near = 0, moving = 0, worst = 0;
  Vec3 fruitAt{}, heroWas{};
  for (int frame = 0; frame < 60 * 60 * 20 && pilot.results().empty(); ++frame) {
    t.frames(1);
    GameObject* hero = t->scene().findWithTag("Player");
    GameObject* fruit = t->scene().findWithTag("Food");
    if (!hero || !fruit || hero->isPendingRemoval()) {
      near = moving = 0;
      continue;
    }
    const Vec3 a = hero->position(), b = fruit->position();
    if (std::fabs(b.x - fruitAt.x) > 0.01f || std::fabs(b.y - fruitAt.y) > 0.01f) near = moving = 0;
    fruitAt = b;
    // The character's feet against the fruit's platform top (it floats 0.45 above it).
    const bool beside = std::fabs(a.x - b.x) < 2.0f && std::fabs((a.y - 0.315f) - (b.y - 0.45f)) < 1.2f;
    if (std::fabs(a.x - heroWas.x) > 0.001f) ++moving;
    heroWas = a;
    near = beside ? near + 1 : 0;
    if (!beside) moving = 0;
    if (moving * 2 > near) worst = std::max(worst, near);
  }
  return worst / 60.0;
}
}  // namespace

TEST(Pilot, DoesNotDitherBesideAFruit) {
  // In seed 42's first game the character once ran back and forth on platform 4 for almost 6 s
  // above a fruit on platform 6: the jump down was never one its thumb could press from the run-up
  // to the mark. Having come no nearer for a while, the pilot takes a jump that lands there.
  EXPECT_LT(longestDither(42), 3.0);
}

TEST(Pilot, ScoresAndPlaysAgainAfterEachGameOver) {
  testing_support::TestEngine t(tandleberry::sceneTable(), 32);  // three games in about five minutes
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
  // Seed 39's first game lasts more than two minutes of game time (02:52) and ends in game over.
  constexpr uint64_t kSeed = 39;
  const testing_support::TemporaryFolder scratch;
  const std::string& dir = scratch.path;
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
