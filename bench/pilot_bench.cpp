// Whole autoplayed games, headless: the pilot plays from the main menu, game after game with
// "play again", and the figure is simulated frames per second of wall time (the pilot's planning
// included). A game of several minutes of game time is some ten thousand frames.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "game/pilot/Pilot.h"
#include "game/scenes/scene_table.h"
#include "headless_options.h"

namespace {

void BM_AutoplayedGames(benchmark::State& state) {
  engine::Engine e(bench::headlessOptions(7, "tandleberry-pilot-bench.db"), tandleberry::sceneTable());
  tandleberry::Pilot pilot;
  pilot.attach(e);
  e.start(0);
  constexpr int kFramesPerIteration = 6000;
  for (auto _ : state)
    for (int i = 0; i < kFramesPerIteration; ++i) e.runFrame(engine::Time::kFixedDelta);
  const double frames = static_cast<double>(state.iterations()) * kFramesPerIteration;
  state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["games"] = static_cast<double>(pilot.results().size());
  int total = 0;
  for (const auto& r : pilot.results()) total += r.score;
  state.counters["mean_score"] =
      pilot.results().empty() ? 0.0 : static_cast<double>(total) / static_cast<double>(pilot.results().size());
}
BENCHMARK(BM_AutoplayedGames)->Unit(benchmark::kMillisecond)->MinTime(10.0);

}  // namespace
