// What the desktop's and the browser's drivers share: the engine's options from the command line,
// when the pilot plays, and how long a window's frame runs for.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/time.h"
#include "game/app/command_line.h"
#include "game/app/driver.h"
#include "game/scenes/scene_table.h"
#include "tests/support/test_engine.h"

namespace {

TEST(Driver, EveryOptionReachesTheEngineAndOnlyAWindowOpensTheSoundDevice) {
  std::string problem;
  const auto cl = tandleberry::parseCommandLine({"--headless", "--seed", "7", "--profile", "p.db", "--size",
                                                 "2400x1080", "--replay", "r.txt", "--locale", "es", "--offline"},
                                                problem);
  ASSERT_TRUE(cl) << problem;
  const engine::Engine::Options o = tandleberry::engineOptions(*cl);
  EXPECT_TRUE(o.headless);
  EXPECT_FALSE(o.audioDevice);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.profilePath, "p.db");
  EXPECT_EQ(o.width, 2400);
  EXPECT_EQ(o.height, 1080);
  EXPECT_EQ(o.replayPath, "r.txt");
  EXPECT_EQ(o.locale, "es");
  EXPECT_TRUE(o.offline);

  // No --headless this time, so the sound device is expected. --record gets its own command line
  // because the parser refuses it beside --replay.
  const auto window = tandleberry::parseCommandLine({"--record", "w.txt"}, problem);
  ASSERT_TRUE(window) << problem;
  const engine::Engine::Options w = tandleberry::engineOptions(*window);
  EXPECT_FALSE(w.headless);
  EXPECT_TRUE(w.audioDevice);
  EXPECT_EQ(w.recordPath, "w.txt");
  // Without --seed the option stays empty instead of holding a number.
  EXPECT_FALSE(w.seed);
}

TEST(Driver, ThePilotPlaysWhenAskedUnlessALogIsReplayed) {
  const std::string log = std::string(TANDLEBERRY_SOURCE_DIR) + "/tests/data/walk_jump_collect.txt";
  const struct {
    bool autoplay;
    bool replay;
    bool plays;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    // The log goes into the engine's options and not into the command line below, so attachPilot
    // has to learn of the replay from the engine.
    engine::Engine::Options options;
    if (c.replay) options.replayPath = log;
    testing_support::TestEngine t(tandleberry::sceneTable(), options);
    tandleberry::CommandLine cl;
    cl.autoplay = c.autoplay;
    // Starts empty and is filled in place by attachPilot only when the pilot is to play. Declared
    // after the engine, it is destroyed before it.
    std::optional<tandleberry::Pilot> pilot;
    tandleberry::attachPilot(pilot, *t, cl, [](const tandleberry::Pilot::GameResult&) {});
    EXPECT_EQ(pilot.has_value(), c.plays) << c.autoplay << c.replay;
    EXPECT_EQ(static_cast<bool>(t->beforeFrame), c.plays) << c.autoplay << c.replay;
    if (pilot) {
      EXPECT_TRUE(pilot->onGameOver);
    }
  }
}

// A replay takes the fixed step whatever the clock says. Without one, an elapsed time of zero or
// less also gives the fixed step, and a long one is cut to 0.1 s. So 0.75 becomes 0.1 in play but
// stays one step in a replay.
TEST(Driver, AFrameRunsForTheTimeSinceTheLastButNeverLeapsAndAReplayKeepsExactSteps) {
  constexpr float kStep = engine::Time::kFixedDelta;
  const struct {
    double elapsed;
    bool replaying;
    float seconds;
  } cases[] = {
      {0.02, false, 0.02f}, {0.1, false, 0.1f},    {0.75, false, 0.1f},  // a stall counts as 0.1 s
      {0.0, false, kStep},  {-0.01, false, kStep},                       // a clock that stood still or went back
      {0.02, true, kStep},  {0.75, true, kStep},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(tandleberry::frameSeconds(c.elapsed, c.replaying), c.seconds) << c.elapsed << " " << c.replaying;
}

}  // namespace
