/*
 * Turns parsed options into engine settings, sets up the pilot in the caller's optional and bounds
 * the time a frame counts.
 */
#include "game/app/driver.h"

#include <algorithm>
#include <utility>

namespace tandleberry {

namespace {
constexpr float kLongestFrameSeconds = 0.1f;
}  // namespace

engine::Engine::Options engineOptions(const CommandLine& cl) {
  engine::Engine::Options options;
  options.headless = cl.headless;
  options.width = cl.width;
  options.height = cl.height;
  options.profilePath = cl.profile;
  options.seed = cl.seed;
  options.locale = cl.locale;
  options.offline = cl.offline;
  options.recordPath = cl.record;
  options.replayPath = cl.replay;
  options.audioDevice = !cl.headless;
  return options;
}

void attachPilot(std::optional<Pilot>& pilot, engine::Engine& engine, const CommandLine& cl,
                 std::function<void(const Pilot::GameResult&)> onGameOver) {
  // Leaves `pilot` untouched, so a caller must test it before use.
  if (!cl.autoplay || engine.replaying()) return;
  pilot.emplace();
  // Set before attaching, so the listener is in place from the start.
  pilot->onGameOver = std::move(onGameOver);
  pilot->attach(engine);
}

float frameSeconds(double elapsedSeconds, bool replaying) {
  // A 0.25 s stall counts as 0.1 s; 0.016 s passes unchanged.
  const float dt = std::min(static_cast<float>(elapsedSeconds), kLongestFrameSeconds);
  return replaying || dt <= 0.0f ? engine::Time::kFixedDelta : dt;
}

}  // namespace tandleberry
