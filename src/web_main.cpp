// The browser driver: takes the options from the page address, keeps the profile in the browser's
// lasting storage (IndexedDB), and runs one engine frame per animation frame of the page.
//
// The page (web/index.html) sizes the canvas to the screen, asks for landscape, starts the sound
// at the first tap and fetches an input log named in the address into kReplayFile before this
// starts. Files live in memory here; the profile's folder is copied to IndexedDB after every
// committed write and when the page is hidden.

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/app/command_line.h"
#include "game/app/driver.h"
#include "game/app/sdl_events.h"
#include "game/pilot/Pilot.h"
#include "game/scenes/house_ad_cards.h"
#include "game/scenes/scene_table.h"

namespace {

constexpr const char* kStorageDir = "/persist";  // IndexedDB behind it
constexpr const char* kProfilePath = "/persist/profile.db";
constexpr const char* kReplayFile = "/input/replay.txt";  // written by the page from ?replay=URL
// Headless runs (?headless=1) run frames of exactly 1/60 s for this long per animation frame, then
// show the last one: a replay or a pilot's game runs many times faster than real time.
constexpr double kHeadlessBudgetMs = 12.0;

// ---- the browser's storage ----------------------------------------------------------------------

// The page's JavaScript is kept as written: the C++ formatter does not know it (it split "===").
// clang-format off
// Mounts IndexedDB's copy of the profile's folder and loads it; calls tb_storage_ready when done.
EM_JS(void, mountStorage, (const char* dir), {
  const path = UTF8ToString(dir);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) {
    if (error) err("profile: cannot read the browser's storage (" + error + "); starting from an empty profile");
    Module.ccall('tb_storage_ready', null, [], []);
  });
});

// Copies the files in memory to IndexedDB. One copy runs at a time; a write during a copy asks for
// one more. A copy the browser refuses (storage full, or refused by the player) is logged once and
// tried again at the next write or when the page is hidden; the values stay in memory meanwhile.
EM_JS(void, flushStorage, (), {
  const s = Module.tbStorage || (Module.tbStorage = {busy: false, again: false, failing: false, copies: 0, failures: 0});
  if (s.busy) { s.again = true; return; }
  s.busy = true;
  FS.syncfs(false, function(error) {
    s.busy = false;
    if (error) {
      s.failures++;
      if (!s.failing) err('profile: the browser refused to store the profile (' + error + '); kept in memory, tried again at the next write');
      s.failing = true;
    } else {
      if (s.failing) err('profile: the browser stores the profile again');
      s.failing = false;
      s.copies++;
    }
    if (s.again) { s.again = false; _tb_flush_storage(); }
  });
});

// Leaving the page (another tab, the home screen, closing it) copies the profile once more.
EM_JS(void, flushWhenHidden, (), {
  const flush = function() { _tb_flush_storage(); };
  document.addEventListener('visibilitychange', function() { if (document.visibilityState === 'hidden') flush(); });
  window.addEventListener('pagehide', flush);
});

EM_JS(char*, pageQuery, (), { return stringToNewUTF8(location.search); });

EM_JS(void, showMessage, (const char* text), {
  const e = document.getElementById('message');
  if (e) {
    e.textContent = UTF8ToString(text);
    e.hidden = false;
  }
});
// clang-format on

// ---- the game ---------------------------------------------------------------------------------

enum class State { WaitingForStorage, Running, Finished, Failed };

struct Game {
  tandleberry::CommandLine options;
  State state = State::WaitingForStorage;
  SDL_Window* window = nullptr;
  std::unique_ptr<engine::Engine> engine;
  std::optional<tandleberry::Pilot> pilot;
  bool hidden = false;   // the tab is in the background
  bool waiting = false;  // the page shows its turn-the-phone hint
  double lastMs = 0;     // time of the last frame
  int64_t frames = 0;
  double firstFrameMs = -1;
  std::string answer;  // text handed to the page by the tb_ hooks
};
Game* game = nullptr;

// Says what went wrong on the console and on the page; the game stays stopped.
void report(const std::string& what) {
  std::fprintf(stderr, "tandleberry: %s\n", what.c_str());
  showMessage(what.c_str());
  game->state = State::Failed;
}

void fail(const std::string& what) {
  report(what);
  emscripten_cancel_main_loop();
}

void finish() {
  flushStorage();
  game->state = State::Finished;
  emscripten_cancel_main_loop();
}

void startGame() {
  const tandleberry::CommandLine& cl = game->options;
  engine::setAssetDirectory("/assets");
  // Headless here still draws (there is a canvas) but hears nothing and keeps exact frames.
  engine::Engine::Options options = tandleberry::engineOptions(cl);
  options.profilePath = cl.profile.empty() ? kProfilePath : std::string(kStorageDir) + "/" + cl.profile;
  options.replayPath = cl.replay.empty() ? std::string() : kReplayFile;
  game->window = SDL_CreateWindow("Tandleberry", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, cl.width, cl.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!game->window) throw std::runtime_error(std::string("cannot open the canvas: ") + SDL_GetError());
  game->engine = std::make_unique<engine::Engine>(options, tandleberry::sceneTable());
  engine::Engine& e = *game->engine;
  e.profile().setAfterCommit([] { flushStorage(); });
  tandleberry::provideHouseAds(e, cl.adFail, cl.adLatency);
  flushStorage();  // the file and its table may be new
  e.setRenderer(engine::Renderer::forWindow(game->window));
  tandleberry::updateScreenSize(e);
  tandleberry::attachPilot(game->pilot, e, cl, [](const tandleberry::Pilot::GameResult& r) {
    std::printf("autoplay: game %d score %d clock %s\n", r.number, r.score, r.clock.c_str());
  });
  e.start(cl.scene);
  game->state = State::Running;
  game->lastMs = emscripten_get_now();
}

bool done(const engine::Engine& e) {
  const int64_t limit = game->options.frames.value_or(-1);
  if (e.quitRequested() || (limit >= 0 && game->frames >= limit)) return true;
  return limit < 0 && game->options.headless && e.replaying() && e.replayFinished();
}

void frame() {
  try {
    if (game->state == State::WaitingForStorage) return;
    if (!game->engine) startGame();
    engine::Engine& e = *game->engine;
    const double now = emscripten_get_now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      const tandleberry::SdlEventOutcome out = tandleberry::dispatchSdlEvent(event, e, game->window);
      if (out.pause) game->hidden = true;
      // A hidden tab gets no animation frames, so its time away is not played on coming back.
      if (out.resume) {
        game->hidden = false;
        game->lastMs = now;
      }
    }
    if (game->hidden || game->waiting) {
      // In the background or held upright: no frames, and game time does not run.
      game->lastMs = now;
      return;
    }
    if (game->options.headless) {
      while (!done(e) && emscripten_get_now() - now < kHeadlessBudgetMs) {
        e.runFrame(engine::Time::kFixedDelta);
        ++game->frames;
      }
    } else if (!done(e)) {
      e.runFrame(tandleberry::frameSeconds((now - game->lastMs) / 1000.0, e.replaying()));
      ++game->frames;
    }
    game->lastMs = now;
    e.draw();
    if (game->firstFrameMs < 0) game->firstFrameMs = emscripten_get_now();
    // The music decodes here, one track between two frames, as there is no thread to do it on.
    e.audio().decodeNext();
    if (done(e)) finish();
  } catch (const std::exception& ex) {
    fail(ex.what());
  }
}

engine::GameObject* named(const char* name) {
  if (!game || !game->engine || game->state == State::WaitingForStorage) return nullptr;
  return game->engine->scene().findByName(name);
}

}  // namespace

// ---- hooks for the page and its tests (Module.ccall) ------------------------------------------

extern "C" {

EMSCRIPTEN_KEEPALIVE void tb_storage_ready() {
  if (game->state == State::WaitingForStorage) game->state = State::Running;
}

EMSCRIPTEN_KEEPALIVE void tb_flush_storage() { flushStorage(); }

// The page asks the game to wait (1), as while its turn-the-phone hint shows, or to go on (0).
EMSCRIPTEN_KEEPALIVE void tb_wait(int wait) { game->waiting = wait != 0; }

// "loading", "running", "finished" or "failed".
EMSCRIPTEN_KEEPALIVE const char* tb_state() {
  if (game->state == State::Running && game->engine) return "running";
  if (game->state == State::Finished) return "finished";
  if (game->state == State::Failed) return "failed";
  return "loading";
}

EMSCRIPTEN_KEEPALIVE double tb_frame_count() { return static_cast<double>(game->frames); }

// Milliseconds from the start of the page's navigation to the first frame drawn; -1 before it.
EMSCRIPTEN_KEEPALIVE double tb_first_frame_ms() { return game->firstFrameMs; }

EMSCRIPTEN_KEEPALIVE int tb_games_over() { return game->pilot ? static_cast<int>(game->pilot->results().size()) : 0; }

EMSCRIPTEN_KEEPALIVE int tb_profile_int(const char* key) {
  return game->engine ? game->engine->profile().getInt(key, -1) : -1;
}

// Writes an integer to the profile as the game would (for the page's tests of lasting storage).
EMSCRIPTEN_KEEPALIVE void tb_profile_set_int(const char* key, int value) {
  if (game->engine) game->engine->profile().setInt(key, value);
}

// The text of the Text component on the named object of the running scene; "" when none.
EMSCRIPTEN_KEEPALIVE const char* tb_label(const char* name) {
  engine::GameObject* o = named(name);
  auto* text = o ? o->getComponent<engine::Text>() : nullptr;
  game->answer = text && o->activeInHierarchy() ? text->text : std::string();
  return game->answer.c_str();
}

// "x y width height" of the named on-screen control in CSS pixels from the canvas's top-left
// corner; "" when the scene has no such control.
EMSCRIPTEN_KEEPALIVE const char* tb_button_rect(const char* name) {
  game->answer.clear();
  engine::GameObject* o = named(name);
  auto* rect = o ? o->getComponent<engine::UiRect>() : nullptr;
  if (!rect) return game->answer.c_str();
  const engine::Engine& e = *game->engine;
  const engine::Canvas canvas = engine::Canvas::forScreen(e.screenWidth(), e.screenHeight());
  const engine::Rect r = rect->rect(canvas);
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(game->window, &windowWidth, &windowHeight);
  const float toCss = windowWidth > 0 ? static_cast<float>(windowWidth) / static_cast<float>(e.screenWidth()) : 1.0f;
  const float x = r.x * canvas.scale * toCss;
  const float top = (static_cast<float>(e.screenHeight()) - (r.y + r.h) * canvas.scale) * toCss;
  char text[96];
  std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", static_cast<double>(x), static_cast<double>(top),
                static_cast<double>(r.w * canvas.scale * toCss), static_cast<double>(r.h * canvas.scale * toCss));
  game->answer = text;
  return game->answer.c_str();
}

// 1 while the named button is held down (by a finger, the mouse or a key).
EMSCRIPTEN_KEEPALIVE int tb_button_held(const char* name) {
  engine::GameObject* o = named(name);
  auto* button = o ? o->getComponent<engine::Button>() : nullptr;
  return button && button->isHeld() ? 1 : 0;
}

}  // extern "C"

int main() {
  game = new Game;
  char* query = pageQuery();
  const std::vector<std::string> args = tandleberry::argumentsFromQuery(query);
  std::free(query);
  std::string problem;
  const auto cl = tandleberry::parseCommandLine(args, problem);
  if (!cl) {
    report(problem + " (in the page address)");
    return 2;
  }
  game->options = *cl;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "tandleberry: cannot start SDL: %s\n", SDL_GetError());
    showMessage("This browser cannot run the game (no WebGL or canvas).");
    return 1;
  }
  mountStorage(kStorageDir);
  flushWhenHidden();
  // One frame per animation frame of the page; main returns to the browser here and never ends.
  emscripten_set_main_loop(frame, 0, 1);
  return 0;
}
