// The challenges screen paying its largest reward, 700 coins, at 1920×1080 on the software
// renderer: one whole frame (the frame's logic and its drawing; argument 0: the logic alone) with
// all 700 coins in the air, the frame that starts them, and the screen at rest for comparison. A
// frame must stay under 16.7 ms for 60 frames per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "game/economy/CoinsManager.h"
#include "game/scenes/scene_table.h"

namespace {

using namespace engine;

constexpr int kReward = 700;  // challenge 7's, the largest

struct Screen {
  std::unique_ptr<Engine> engine;
  tandleberry::CoinsManager* coins = nullptr;
  GameObject* claim = nullptr;

  bool drawn = true;
  void frame() {
    engine->runFrame(Time::kFixedDelta);
    if (drawn) engine->draw();
  }
  // The coins of a claim of challenge 7, from its button, as Claim7 starts them.
  void fly() { coins->Animate(coins->PositionOf(*claim), kReward); }
  int inAir() const {
    int n = 0;
    for (GameObject* o : coins->gameObject().children()) n += o->activeSelf() && o->name() == "FlyingCoin";
    return n;
  }
};

Screen challengesScreen(const benchmark::State& state) {
  const auto profile = std::filesystem::temp_directory_path() / "tandleberry-challenges-bench.db";
  std::filesystem::remove(profile);
  Engine::Options o;
  o.headless = true;
  o.seed = 1;
  o.width = 1920;
  o.height = 1080;
  o.profilePath = profile.string();
  Screen s;
  s.engine = std::make_unique<Engine>(o, tandleberry::sceneTable());
  s.engine->profile().setString("reto7", "done");
  s.engine->start(3);
  s.engine->setRenderer(Renderer::offscreen(1920, 1080));
  for (int i = 0; i < 3; ++i) s.frame();
  s.drawn = state.range(0) != 0;
  s.coins = s.engine->scene().findObjectOfType<tandleberry::CoinsManager>();
  s.claim = s.engine->scene().findByName("Claim7");
  return s;
}

// Every coin flies for 0.55 s at the least, so the first 30 frames of a flight have all 700 in
// the air; then the next flight starts, outside the timing.
void BM_ChallengesFrame700CoinsInTheAir(benchmark::State& state) {
  Screen s = challengesScreen(state);
  constexpr int kFramesPerFlight = 30;
  int frames = kFramesPerFlight;
  int fewest = kReward;
  for (auto _ : state) {
    if (frames == kFramesPerFlight) {
      state.PauseTiming();
      while (s.inAir() > 0) s.frame();
      s.fly();
      s.frame();
      frames = 0;
      state.ResumeTiming();
    }
    s.frame();
    ++frames;
    state.PauseTiming();
    fewest = std::min(fewest, s.inAir());
    state.ResumeTiming();
  }
  state.counters["coins_in_the_air"] = fewest;
}
BENCHMARK(BM_ChallengesFrame700CoinsInTheAir)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The frame of the press: 700 copies taken from the pool and started, and the frame drawn.
void BM_ChallengesFrameStarting700Coins(benchmark::State& state) {
  Screen s = challengesScreen(state);
  for (auto _ : state) {
    state.PauseTiming();
    while (s.inAir() > 0) s.frame();
    state.ResumeTiming();
    s.fly();
    s.frame();
  }
}
BENCHMARK(BM_ChallengesFrameStarting700Coins)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ChallengesFrameAtRest(benchmark::State& state) {
  Screen s = challengesScreen(state);
  for (auto _ : state) s.frame();
}
BENCHMARK(BM_ChallengesFrameAtRest)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
