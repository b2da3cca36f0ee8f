// The desktop driver: reads the command line, sets SDL up, and runs the engine's frames — paced to
// the target frame rate in a window, as fast as possible when headless.

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/profile_store.h"
#include "engine/renderer.h"
#include "game/app/command_line.h"
#include "game/app/sdl_events.h"
#include "game/pilot/Pilot.h"
#include "game/scenes/scene_table.h"

namespace {

// Rasterised pictures are kept beside the profile, so --profile moves everything the game writes.
std::string pictureCacheFor(engine::Engine& engine) {
  const std::string profile = engine.profile().path();
  const auto slash = profile.find_last_of('/');
  return (slash == std::string::npos ? std::string(".") : profile.substr(0, slash)) + "/picture-cache";
}

int runHeadless(engine::Engine& engine, const tandleberry::CommandLine& cl) {
  int64_t frames = 0;
  const int64_t limit = cl.frames.value_or(-1);
  while (!engine.quitRequested()) {
    if (limit >= 0 && frames >= limit) break;
    if (limit < 0 && engine.replaying() && engine.replayFinished()) break;
    engine.runFrame(engine::Time::kFixedDelta);
    ++frames;
  }
  if (!cl.screenshot.empty()) {
    engine.setRenderer(engine::Renderer::offscreen(cl.width, cl.height));
    engine.renderer()->setPictureCache(pictureCacheFor(engine));
    engine.draw();
    if (!engine.renderer()->savePng(cl.screenshot)) {
      std::fprintf(stderr, "tandleberry: cannot write the screenshot %s\n", cl.screenshot.c_str());
      return 1;
    }
  }
  return 0;
}

int runWindow(engine::Engine& engine, const tandleberry::CommandLine& cl, SDL_Window* window) {
  engine.setRenderer(engine::Renderer::forWindow(window));
  engine.renderer()->setPictureCache(pictureCacheFor(engine));
  tandleberry::updateScreenSize(engine);
  int64_t frames = 0;
  const int64_t limit = cl.frames.value_or(-1);
  bool paused = false;
  Uint64 last = SDL_GetPerformanceCounter();
  const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!engine.quitRequested() && (limit < 0 || frames < limit)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      const tandleberry::SdlEventOutcome out = tandleberry::dispatchSdlEvent(e, engine, window);
      if (out.pause) paused = true;
      if (out.resume) paused = false;
    }
    if (paused) {
      // Sent to the background: no frames, and game time does not run.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / tick);
    last = now;
    if (dt > 0.1f) dt = 0.1f;
    if (dt <= 0.0f) dt = engine::Time::kFixedDelta;
    engine.runFrame(engine.replaying() ? engine::Time::kFixedDelta : dt);
    engine.draw();
    ++frames;
    // Sleep to the target frame rate; no busy waiting.
    const double budget = 1.0 / std::max(1, engine.time().targetFrameRate);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / tick;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  if (!cl.screenshot.empty() && !engine.renderer()->savePng(cl.screenshot)) {
    std::fprintf(stderr, "tandleberry: cannot write the screenshot %s\n", cl.screenshot.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string problem;
  const auto cl = tandleberry::parseCommandLine(args, problem);
  if (!cl) {
    std::fprintf(stderr, "tandleberry: %s\n%s\n", problem.c_str(), tandleberry::usageText());
    return 2;
  }
  SDL_Window* window = nullptr;
  try {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "tandleberry: cannot start SDL: %s\n", SDL_GetError());
      return 1;
    }
    if (!cl->headless) {
      SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "tandleberry: cannot open a window (%s); try --headless\n", SDL_GetError());
        return 1;
      }
      window = SDL_CreateWindow("Tandleberry", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cl->width, cl->height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window) {
        std::fprintf(stderr, "tandleberry: cannot open a window (%s); try --headless\n", SDL_GetError());
        return 1;
      }
    }
    engine::Engine::Options options;
    options.headless = cl->headless;
    options.width = cl->width;
    options.height = cl->height;
    options.profilePath = cl->profile;
    options.seed = cl->seed;
    options.locale = cl->locale;
    options.offline = cl->offline;
    options.recordPath = cl->record;
    options.replayPath = cl->replay;
    options.audioDevice = !cl->headless;
    int status = 0;
    {
      engine::Engine engine(options, tandleberry::sceneTable());
      // The pilot presses the on-screen controls as a player would; while a log is replayed the
      // engine plays the logged presses instead, so the pilot is not attached then.
      tandleberry::Pilot pilot;
      if (cl->autoplay && !engine.replaying()) {
        pilot.onGameOver = [](const tandleberry::Pilot::GameResult& r) {
          std::printf("autoplay: game %d score %d clock %s\n", r.number, r.score, r.clock.c_str());
          std::fflush(stdout);
        };
        pilot.attach(engine);
      }
      engine.start(cl->scene);
      status = cl->headless ? runHeadless(engine, *cl) : runWindow(engine, *cl, window);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
  } catch (const engine::AssetError& e) {
    std::fprintf(stderr, "tandleberry: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tandleberry: %s\n", e.what());
    return 1;
  }
}
