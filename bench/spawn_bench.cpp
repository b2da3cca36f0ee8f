// Where the next fruit lands relative to the character, over many autoplayed games: the rate of
// fruits placed on the platform the character stands on, and on a platform its standing place
// rules out. Where it stands is read from the geometry (the platform under its feet, the body's
// own place), not from the spawner's standing zone, so a zone read wrongly shows up here.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "game/gameplay/Food.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/pilot/Pilot.h"
#include "game/scenes/play_layout.h"
#include "game/scenes/scene_table.h"
#include "headless_options.h"

namespace {

namespace L = tandleberry::layout;

// The platform (1..10) the character's feet rest on, or 0 in the air or on the floor.
int platformUnder(engine::Vec3 at) {
  for (size_t i = 0; i < L::kPlatforms.size(); ++i) {
    const L::Platform& p = L::kPlatforms[i];
    const float feet = at.y - 0.5f * L::kHeroHeight;
    if (at.x + 0.5f * L::kHeroWidth > p.left && at.x - 0.5f * L::kHeroWidth < p.right && std::fabs(feet - p.top) < 0.2f)
      return static_cast<int>(i) + 1;
  }
  return 0;
}

void BM_SpawnPlacement(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  long spawns = 0, own = 0, ruledOut = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= games; ++seed) {
      engine::Engine e(bench::headlessOptions(static_cast<uint64_t>(seed), "tandleberry-spawn-bench.db"),
                       tandleberry::sceneTable());
      tandleberry::Pilot pilot;
      pilot.attach(e);
      e.start(1);
      const tandleberry::Food* watched = nullptr;
      for (int frame = 0; frame < 60 * 60 * 20 && pilot.results().empty(); ++frame) {
        e.runFrame(engine::Time::kFixedDelta);
        if (e.activeSceneIndex() != 1) break;
        engine::GameObject* spawner = e.scene().findWithTag("FoodSpawn");
        engine::GameObject* hero = e.scene().findWithTag("Player");
        if (!spawner || !hero) continue;
        const tandleberry::Food* now = spawner->getComponent<tandleberry::FoodSpawn>()->eaten.get();
        if (now && now != watched && watched) {
          ++spawns;
          const int under = platformUnder(hero->position());
          if (under != 0 && now->platform == under) ++own;
          if (under != 0 && tandleberry::FoodSpawn::ruledOut(under, now->platform)) ++ruledOut;
        }
        watched = now;
      }
    }
  }
  state.counters["games"] = games;
  state.counters["spawns"] = static_cast<double>(spawns);
  state.counters["on_own_platform"] = static_cast<double>(own);
  state.counters["on_ruled_out_platform"] = static_cast<double>(ruledOut);
}
BENCHMARK(BM_SpawnPlacement)->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
