// An hour of one game, headless: the pilot plays while the character cannot be hurt (enemies and
// rotten fruit pass through it, a fall puts it back on the field), so fruit, enemies, rotten fruit
// and effects come and go for 60 minutes of game time. Every 10 minutes it prints how many objects
// the scene holds and the process's resident memory: both must stay flat however long a game runs.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/DecreaseChance.h"
#include "game/pilot/Pilot.h"
#include "game/scenes/play_layout.h"
#include "game/scenes/scene_table.h"
#include "headless_options.h"

namespace {

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_HourLongGame(benchmark::State& state) {
  namespace L = tandleberry::layout;
  for (auto _ : state) {
    engine::Engine e(bench::headlessOptions(4, "tandleberry-long-game.db"), tandleberry::sceneTable());
    tandleberry::Pilot pilot;
    pilot.attach(e);
    e.start(1);
    engine::Scene& scene = e.scene();
    engine::GameObject* hero = scene.findWithTag("Player");
    hero->getComponent<engine::Collider>()->mask = L::kGround | L::kItem;  // fruit, but no harm
    scene.findObjectOfType<tandleberry::DecreaseChance>()->chances = 1 << 30;
    auto* score = scene.findWithTag("Score")->getComponent<tandleberry::Scoree>();
    std::printf("%8s %8s %8s %8s %12s\n", "minutes", "score", "enemies", "objects", "resident MB");
    constexpr int kFramesPerMinute = 60 * 60;
    long most = 0;
    for (int minute = 0; minute <= 60; ++minute) {
      if (minute % 10 == 0)
        std::printf("%8d %8d %8zu %8zu %12.1f\n", minute, score->GetScore(), scene.findAllWithTag("Enemy").size(),
                    scene.objects().size(), residentMegabytes());
      for (int f = 0; f < kFramesPerMinute && minute < 60; ++f) {
        e.runFrame(engine::Time::kFixedDelta);
        most = std::max(most, static_cast<long>(scene.objects().size()));
        if (hero->position().y < -3.2f) hero->setPosition({0, 0, 0});  // fell out: back on the field
      }
    }
    std::fflush(stdout);
    state.counters["most_objects"] = static_cast<double>(most);
    state.counters["games_over"] = static_cast<double>(pilot.results().size());
  }
}
BENCHMARK(BM_HourLongGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
