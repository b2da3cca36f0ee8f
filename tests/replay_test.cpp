// Input logs: a recorded game replays exactly, and the documented log that walks, jumps onto
// platform 3 and collects fruit does so the same way every time.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/scene.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/gameplay/Scoree.h"
#include "game/scenes/scene_table.h"
#include "tests/support/test_engine.h"

using namespace engine;

namespace {

// What one run is judged by. The defaulted comparison is exact, floats in the position included,
// so any drift between two runs fails the test.
struct Outcome {
  int score = 0;
  Vec3 position{};
  bool visitedPlatform3 = false;
  bool operator==(const Outcome&) const = default;
};

// Builds a fresh headless engine, runs scene 1 with seed 1 for the given number of frames and
// returns the end state. A press is a frame number and a control name.
Outcome play(const std::string& dir, const std::string& replay, const std::string& record, int frames,
             const std::vector<std::pair<int, std::string>>& presses = {}) {
  Engine::Options o;
  o.headless = true;
  o.seed = 1;
  // The two paths are joined before hashing, so recording a log and replaying that log give the
  // same profile name.
  o.profilePath = dir + "/profile-" + std::to_string(std::hash<std::string>{}(replay + record)) + ".db";
  o.replayPath = replay;
  o.recordPath = record;
  Engine e(o, tandleberry::sceneTable());
  e.start(1);
  Outcome out;
  std::map<std::string, bool> held;
  for (int f = 0; f < frames; ++f) {
    // A scripted player: presses and releases alternate per control.
    for (const auto& [frame, control] : presses)
      if (frame == f) {
        // An unseen control starts as not held, so its first entry is a press: MoveLeft at 20, 70,
        // 200 and 260 means press, release, press, release.
        const bool down = !held[control];
        held[control] = down;
        e.queueButtonEvent(down ? InputEvent::Kind::Press : InputEvent::Kind::Release, control);
      }
    // Events are queued before this call so that they are there for frame f. The step is fixed and
    // does not depend on the machine's speed.
    e.runFrame(Time::kFixedDelta);
    // The player is looked up anew each frame; when there is none, the last known position stays.
    if (GameObject* p = e.scene().findWithTag("Player")) {
      out.position = p->position();
      if (tandleberry::FoodSpawn::standingZone(out.position.x, out.position.y) == 3) out.visitedPlatform3 = true;
    }
  }
  // The scene must still hold an object tagged Score with a Scoree at the end, as the result is
  // used unchecked.
  out.score = e.scene().findWithTag("Score")->getComponent<tandleberry::Scoree>()->GetScore();
  return out;
}

}  // namespace

TEST(Replay, DocumentedLogWalksJumpsOntoPlatformThreeAndCollectsFruitEveryTime) {
  const testing_support::TemporaryFolder scratch;
  const std::string& dir = scratch.path;
  const std::string log = std::string(TANDLEBERRY_SOURCE_DIR) + "/tests/data/walk_jump_collect.txt";
  const Outcome first = play(dir, log, "", 600);
  const Outcome second = play(dir, log, "", 600);
  EXPECT_TRUE(first.visitedPlatform3);
  EXPECT_GE(first.score, 2);
  EXPECT_EQ(first, second);
}

TEST(Replay, ARecordedGameReplaysToTheSameState) {
  const testing_support::TemporaryFolder scratch;
  const std::string& dir = scratch.path;
  const std::string log = dir + "/recorded.txt";
  const std::vector<std::pair<int, std::string>> presses = {
      {20, "MoveLeft"}, {40, "Jump"},       {43, "Jump"},      {70, "MoveLeft"}, {90, "MoveRight"}, {100, "Jump"},
      {104, "Jump"},    {160, "MoveRight"}, {200, "MoveLeft"}, {215, "Jump"},    {218, "Jump"},     {260, "MoveLeft"}};
  // The recording engine is destroyed when this call returns, before the next call opens its log.
  const Outcome live = play(dir, "", log, 400, presses);
  const Outcome replayed = play(dir, log, "", 400);
  EXPECT_EQ(live, replayed);
  std::ifstream in(log);
  std::string firstLine, seedLine;
  std::getline(in, firstLine);
  // The seed stands on the second line, so the first is read only to get past it.
  std::getline(in, seedLine);
  EXPECT_EQ(seedLine, "seed 1");
}

TEST(Replay, ABadLogIsRefusedWithTheLineNamed) {
  const testing_support::TemporaryFolder scratch;
  const std::string& dir = scratch.path;
  const std::string log = dir + "/bad.txt";
  // The temporary stream closes at the end of this statement, so the log is complete on disk
  // before it is loaded. Only the third line lacks a numeric frame.
  std::ofstream(log) << "seed 3\n12 press Jump\nthirteen release Jump\n";
  std::string error;
  EXPECT_FALSE(InputReplay::load(log, error));
  EXPECT_NE(error.find(":3:"), std::string::npos) << error;
}
