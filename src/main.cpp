// The desktop driver: reads the command line, sets SDL up, and runs the engine's frames — paced to
// the target frame rate in a window, as fast as possible when headless.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/profile_store.h"
#include "engine/renderer.h"
#include "game/app/command_line.h"
#include "game/app/driver.h"
#include "game/app/sdl_events.h"
#include "game/scenes/house_ad_cards.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/turn_hint.h"

#ifndef TANDLEBERRY_APP_ID
#define TANDLEBERRY_APP_ID "io.github.tandleberry.Tandleberry"
#endif

namespace {

// Sanitizer builds end the long way, so the leak check sees everything freed.
#ifdef TANDLEBERRY_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Sent to the background, the loop only looks for events, this often (milliseconds).
constexpr int kBackgroundWaitMilliseconds = 100;

// Rasterised pictures are a cache, so they live in the per-user cache folder ($XDG_CACHE_HOME, by
// default ~/.cache): deleting it only costs a slower start. The test scripts point XDG_CACHE_HOME at
// a folder of their own so they never share a player's cache.
std::string pictureCacheFolder() {
  // A relative XDG_CACHE_HOME is to be ignored, as the base-directory rules say.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/tandleberry/pictures";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::string(home) + "/.cache/tandleberry/pictures";
  return {};  // nowhere to keep them: every start rasterises again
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
    engine.renderer()->setPictureCache(pictureCacheFolder());
    // As a window of that shape would show it (an upright one under the hint to widen it).
    tandleberry::TurnHint turnHint;
    turnHint.update(engine);
    engine.draw();
    if (!engine.renderer()->savePng(cl.screenshot)) {
      std::fprintf(stderr, "tandleberry: cannot write the screenshot %s\n", cl.screenshot.c_str());
      return 1;
    }
  }
  return 0;
}

SDL_Window* openWindow(const tandleberry::CommandLine& cl) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The window is named after the launcher entry (X11's WM_CLASS, Wayland's app id), so the
  // desktop shows the entry's name and icon for it; a value already in the environment stays.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", TANDLEBERRY_APP_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", TANDLEBERRY_APP_ID, 0);
  SDL_Window* window = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    window = SDL_CreateWindow("Tandleberry", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cl.width, cl.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) std::fprintf(stderr, "tandleberry: cannot open a window (%s); try --headless\n", SDL_GetError());
  engine::traceStartup("window open");
  return window;
}

// Why a window runs no frames now: minimised or hidden, another window has the focus, or it is
// upright (under the hint to widen it). Game time does not run meanwhile.
struct WindowState {
  bool hidden = false, unfocused = false;
  tandleberry::TurnHint turnHint;
  bool waiting() const { return hidden || unfocused || turnHint.shown(); }

  // Passes the waiting events on to the engine, noting what they say of the window.
  void takeEvents(engine::Engine& engine, SDL_Window* window) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      const tandleberry::SdlEventOutcome out = tandleberry::dispatchSdlEvent(e, engine, window);
      if (out.pause) hidden = true;
      if (out.resume) hidden = false;
      if (out.focusLost) unfocused = true;
      if (out.focusGained) unfocused = false;
      if (out.resized) turnHint.update(engine);
    }
  }
};

int runWindow(engine::Engine& engine, const tandleberry::CommandLine& cl, SDL_Window* window,
              std::shared_ptr<engine::PictureLoader> pictures) {
  engine.setRenderer(engine::Renderer::forWindow(window));
  engine.renderer()->setPictureLoader(std::move(pictures));
  engine.renderer()->presentBackground(engine.scene());
  engine::traceStartup("first frame presented (background)");
  tandleberry::updateScreenSize(engine);
  int64_t frames = 0;
  const int64_t limit = cl.frames.value_or(-1);
  WindowState state;
  state.turnHint.update(engine);
  Uint64 last = SDL_GetPerformanceCounter();
  const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!engine.quitRequested() && (limit < 0 || frames < limit)) {
    state.takeEvents(engine, window);
    if (state.waiting()) {
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
      // A window still in sight shows the game as it stands (it may have been covered meanwhile).
      if (!state.hidden) engine.draw();
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    engine.runFrame(tandleberry::frameSeconds(static_cast<double>(now - last) / tick, engine.replaying()));
    last = now;
    engine.draw();
    if (frames == 0) engine::traceStartup("first full frame presented");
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

// Opens the window (handed back in `window` for the caller to close) and plays in it.
int playInWindow(engine::Engine& engine, const tandleberry::CommandLine& cl, SDL_Window*& window) {
  // The first frame's pictures load on other cores while the window and its renderer are made.
  auto pictures = std::make_shared<engine::PictureLoader>(pictureCacheFolder());
  pictures->prefetch(engine::Renderer::plan(engine.scene(), cl.width, cl.height));
  window = openWindow(cl);
  if (!window) return 1;
  const int status = runWindow(engine, cl, window, pictures);
  if (!kSanitized) {
    // A window's game ends without tearing down what the process's end frees anyway (the graphics
    // driver's textures, the sound device, whose closing waits 50 ms for its thread): the input log
    // and the profile are closed, the screenshot is written.
    engine.closeForExit();
    engine::traceStartup("closed for exit");
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}

// Makes the engine, starts the first scene and plays to the end; returns the exit status.
int play(const tandleberry::CommandLine& cl, SDL_Window*& window) {
  engine::Engine engine(tandleberry::engineOptions(cl), tandleberry::sceneTable());
  engine::traceStartup("engine made (profile, sound device)");
  tandleberry::provideHouseAds(engine, cl.adFail, cl.adLatency);
  std::optional<tandleberry::Pilot> pilot;
  tandleberry::attachPilot(pilot, engine, cl, [](const tandleberry::Pilot::GameResult& r) {
    std::printf("autoplay: game %d score %d clock %s presses %d short %d reversals %d\n", r.number, r.score,
                r.clock.c_str(), r.presses.presses(), r.presses.shortPresses(), r.presses.quickReversals());
    std::fflush(stdout);
  });
  engine.start(cl.scene);
  engine::traceStartup("first scene built");
  return cl.headless ? runHeadless(engine, cl) : playInWindow(engine, cl, window);
}

}  // namespace

int main(int argc, char** argv) {
  engine::traceStartup("main");
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string problem;
  const auto cl = tandleberry::parseCommandLine(args, problem);
  if (!cl) {
    std::fprintf(stderr, "tandleberry: %s\n%s\n", problem.c_str(), tandleberry::usageText());
    return 2;
  }
  try {
    // Before any window opens: a build without its pictures and sounds stops here with one line.
    engine::assetDirectory();
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "tandleberry: cannot start SDL: %s\n", SDL_GetError());
      return 1;
    }
    SDL_Window* window = nullptr;
    const int status = play(*cl, window);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
  } catch (const std::exception& e) {  // a missing picture or sound (engine::AssetError) among them
    std::fprintf(stderr, "tandleberry: %s\n", e.what());
    return 1;
  }
}
