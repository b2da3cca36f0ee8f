// Frame costs of the engine and of the play scene, headless. Allocations per frame are counted
// with a replaced operator new, so a steady frame that allocates shows up as a figure.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "bare/bare_draw.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/EnemySpawn.h"
#include "game/scenes/play_layout.h"
#include "game/scenes/scene_table.h"

namespace {
std::atomic<long long> allocations{0};
}

// The replacements pair malloc with free themselves; g++ cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

std::string benchProfile() {
  static const std::string path = (std::filesystem::temp_directory_path() / "tandleberry-bench.db").string();
  return path;
}

std::unique_ptr<Engine> makeEngine(std::vector<SceneEntry> scenes) {
  Engine::Options o;
  o.headless = true;
  o.seed = 1;
  o.profilePath = benchProfile();
  return std::make_unique<Engine>(o, std::move(scenes));
}

// 50 sprites, 20 of them on falling bodies that land on a floor, and a behaviour that walks them.
class Walker : public Behaviour {
 public:
  float speed = 1.0f;
  void onFrame() override {
    Vec3 p = gameObject().position();
    p.x += speed * time().deltaTime;
    if (p.x > 6 || p.x < -6) speed = -speed;
    gameObject().setPosition(p);
  }
};

void buildBenchScene(Scene& s) {
  s.createObject("camera").addComponent<Camera>().orthographicSize = 4;
  GameObject& floor = s.createObject("floor");
  floor.setLocalPosition({0, -3, 0});
  floor.addComponent<Collider>(Collider::box({14, 0.5f}));
  const Sprite picture = sprite("fruit_common", {0.5f, 0.5f});
  for (int i = 0; i < 50; ++i) {
    GameObject& o = s.createObject("sprite" + std::to_string(i));
    o.setLocalPosition({-6.0f + 0.24f * static_cast<float>(i), static_cast<float>(i % 5), 0});
    o.addComponent<SpriteRenderer>(picture, i);
    if (i < 20) {
      o.addComponent<Body>();
      o.addComponent<Collider>(Collider::box({0.4f, 0.4f}));
      o.addComponent<Walker>().speed = 0.5f + 0.05f * static_cast<float>(i);
    }
  }
}

void BM_EngineFrame_50Sprites20Bodies(benchmark::State& state) {
  auto e = makeEngine({{"bench", buildBenchScene}});
  e->start(0);
  for (int i = 0; i < 120; ++i) e->runFrame(Time::kFixedDelta);
  const long long before = allocations.load();
  for (auto _ : state) e->runFrame(Time::kFixedDelta);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineFrame_50Sprites20Bodies);

// The play scene with `enemies` enemies walking and three rotten fruits in play. The character is
// kept out of the enemies' reach so the game goes on.
void BM_PlayFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  auto e = makeEngine(tandleberry::sceneTable());
  e->start(1);
  Scene& s = e->scene();
  GameObject* hero = s.findWithTag("Player");
  hero->getComponent<Collider>()->mask = tandleberry::layout::kGround | tandleberry::layout::kItem;
  auto* spawner = s.findWithTag("EnemySp")->getComponent<tandleberry::EnemySpawn>();
  for (int i = 0; i < 60; ++i) e->runFrame(Time::kFixedDelta);
  auto* fruit = s.findWithTag("FoodSpawn")->getComponent<tandleberry::FoodSpawn>();
  for (int i = 0; i < 3; ++i) fruit->InstantiateRottenFood();
  spawner->setSeconds(1e9f);  // no new enemies beyond the ones placed here
  for (int i = 0; i < enemies; ++i) {
    const auto& p = tandleberry::layout::kPlatforms[static_cast<size_t>(i % 10)];
    s.instantiate(*spawner->nme, {p.left + 0.4f + 0.37f * static_cast<float>(i % 7), p.top + 0.6f, 0});
  }
  for (int i = 0; i < 120; ++i) e->runFrame(Time::kFixedDelta);
  const long long before = allocations.load();
  for (auto _ : state) e->runFrame(Time::kFixedDelta);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["enemies_alive"] = static_cast<double>(s.findAllWithTag("Enemy").size());
}
BENCHMARK(BM_PlayFrame)->Arg(20)->Arg(300);

// Drawing one frame of the play scene on the software renderer, and the same number of pictures
// drawn by a bare SDL_Renderer program that shares no code with the game (bench/bare): one
// background covering the screen and sprites, each loaded at exactly its on-screen size. Each at
// 1280×720, 1920×1080 and 3840×2160; bench/draw_ratio.sh prints the ratios.
std::unique_ptr<Engine> playSceneForDrawing(int width, int height) {
  auto e = makeEngine(tandleberry::sceneTable());
  e->setScreenSize(width, height);
  e->start(1);
  for (int i = 0; i < 60; ++i) e->runFrame(Time::kFixedDelta);
  e->setRenderer(Renderer::offscreen(width, height));
  e->draw();
  return e;
}

int drawnItems(Engine& e) {
  int n = 0;
  for (SpriteRenderer* r : e.scene().spriteRenderers())
    if (r->isActiveAndEnabled()) ++n;
  for (ParticleSystem* p : e.scene().particleSystems())
    if (p->gameObject().activeInHierarchy()) n += p->aliveCount();
  for (UiRect* u : e.scene().uiElements()) {
    if (!u->isActiveAndEnabled()) continue;
    if (u->gameObject().getComponent<Image>()) ++n;
    if (auto* t = u->gameObject().getComponent<Text>(); t && !t->text.empty()) ++n;
  }
  return n;
}

void BM_DrawPlayScene(benchmark::State& state) {
  auto e = playSceneForDrawing(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 3; ++i) e->draw();
  // Counted over a run of frames of its own, outside the timed loop, so nothing of the benchmark's
  // own bookkeeping is counted with the drawing.
  constexpr int kCounted = 300;
  const long long before = allocations.load();
  for (int i = 0; i < kCounted; ++i) e->draw();
  const long long allocated = allocations.load() - before;
  for (auto _ : state) e->draw();
  state.counters["items_drawn"] = drawnItems(*e);
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / kCounted);
}
BENCHMARK(BM_DrawPlayScene)->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// A frame and its drawing with a banner open over the scene (a non-modal overlay whose label is too
// long for a string's own small buffer): the overlays' bookkeeping and the labels' text must not
// allocate either.
void buildBanner(Scene& layer) {
  GameObject& strip = layer.createObject("Banner");
  strip.addComponent<UiRect>(Vec2{0.5f, 0.0f}, Vec2{1200, 120});
  strip.addComponent<Image>().color = Color::rgb255(40, 90, 70);
  strip.addComponent<Text>("Try the challenges: a coin rain waits for you", 40);
}

void BM_FrameWithBanner(benchmark::State& state) {
  auto e = playSceneForDrawing(1280, 720);
  e->openOverlay(buildBanner, false);
  for (int i = 0; i < 3; ++i) {
    e->runFrame(Time::kFixedDelta);
    e->draw();
  }
  constexpr int kCounted = 300;
  const long long before = allocations.load();
  for (int i = 0; i < kCounted; ++i) {
    e->runFrame(Time::kFixedDelta);
    e->draw();
  }
  const long long allocated = allocations.load() - before;
  for (auto _ : state) {
    e->runFrame(Time::kFixedDelta);
    e->draw();
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / kCounted);
}
BENCHMARK(BM_FrameWithBanner)->Unit(benchmark::kMillisecond);

void BM_DrawBare(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int sprites = drawnItems(*playSceneForDrawing(width, height)) - 1;  // the background is one of them
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  bare::Scene* scene = bare::make(r, assetDirectory().c_str(), width, height, sprites);
  if (!scene) {
    state.SkipWithError("the bare program cannot load its pictures");
    return;
  }
  for (auto _ : state) bare::draw(scene);
  state.counters["items_drawn"] = sprites + 1;
  bare::destroy(scene);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_DrawBare)->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
