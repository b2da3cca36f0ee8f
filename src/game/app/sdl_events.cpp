#include "game/app/sdl_events.h"

#include "engine/engine.h"
#include "engine/renderer.h"

namespace tandleberry {

namespace {
// Mouse positions come in window points; the engine's screen is in pixels. They are the same on a
// desktop window; in a browser at a device pixel ratio of 3 a point is three pixels.
float pointsToPixels(const engine::Engine& engine, SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return w > 0 ? static_cast<float>(engine.screenWidth()) / static_cast<float>(w) : 1.0f;
}
}  // namespace

void updateScreenSize(engine::Engine& engine) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(engine.renderer()->sdl(), &w, &h);
  engine.setScreenSize(w, h);
}

SdlEventOutcome dispatchSdlEvent(const SDL_Event& e, engine::Engine& engine, SDL_Window* window) {
  SdlEventOutcome out;
  switch (e.type) {
    case SDL_QUIT:
      engine.quit();
      out.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        updateScreenSize(engine);
        out.resized = true;
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
        out.pause = true;
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        out.resume = true;
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
      }
      engine.keyDown(e.key.keysym.scancode);
      break;
    case SDL_KEYUP: engine.keyUp(e.key.keysym.scancode); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const float k = pointsToPixels(engine, window);
        engine.pointerDown(0, static_cast<float>(e.button.x) * k, static_cast<float>(e.button.y) * k);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const float k = pointsToPixels(engine, window);
        engine.pointerUp(0, static_cast<float>(e.button.x) * k, static_cast<float>(e.button.y) * k);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        const float k = pointsToPixels(engine, window);
        engine.pointerMove(0, static_cast<float>(e.motion.x) * k, static_cast<float>(e.motion.y) * k);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Each finger is its own pointer, so two buttons can be held at once. Finger positions come
      // as fractions of the window.
      const int id = 1000 + static_cast<int>(e.tfinger.fingerId % 100000);
      const float x = e.tfinger.x * static_cast<float>(engine.screenWidth());
      const float y = e.tfinger.y * static_cast<float>(engine.screenHeight());
      if (e.type == SDL_FINGERDOWN) engine.pointerDown(id, x, y);
      if (e.type == SDL_FINGERUP) engine.pointerUp(id, x, y);
      if (e.type == SDL_FINGERMOTION) engine.pointerMove(id, x, y);
      break;
    }
    default: break;
  }
  return out;
}

}  // namespace tandleberry
