#include "game/app/sdl_events.h"

#include "engine/engine.h"
#include "engine/renderer.h"

namespace tandleberry {

namespace {
// Fingers are pointers from kFirstFingerPointer on, clear of the mouse's pointer 0; SDL's finger ids
// are folded into kFingerIds of them.
constexpr int kFirstFingerPointer = 1000;
constexpr int kFingerIds = 100000;

// Mouse positions come in window points; the engine's screen is in pixels. They are the same on a
// desktop window; in a browser at a device pixel ratio of 3 a point is three pixels.
float pointsToPixels(const engine::Engine& engine, SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return w > 0 ? static_cast<float>(engine.screenWidth()) / static_cast<float>(w) : 1.0f;
}

// A new size resizes the engine's screen; hiding or minimising pauses, showing again resumes; the
// focus going and coming is told apart, for the drivers that pause on it too.
SdlEventOutcome windowEvent(const SDL_WindowEvent& w, engine::Engine& engine) {
  SdlEventOutcome out;
  if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    updateScreenSize(engine);
    out.resized = true;
  } else if (w.event == SDL_WINDOWEVENT_MINIMIZED || w.event == SDL_WINDOWEVENT_HIDDEN) {
    out.pause = true;
  } else if (w.event == SDL_WINDOWEVENT_RESTORED || w.event == SDL_WINDOWEVENT_SHOWN ||
             w.event == SDL_WINDOWEVENT_MAXIMIZED) {
    out.resume = true;
  } else if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    out.focusLost = true;
  } else if (w.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    out.focusGained = true;
  }
  return out;
}

// F11 toggles full screen; every other key goes to the engine, once per press (no repeats).
void keyDown(const SDL_KeyboardEvent& key, engine::Engine& engine, SDL_Window* window) {
  if (key.repeat) return;
  if (key.keysym.scancode == SDL_SCANCODE_F11) {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  engine.keyDown(key.keysym.scancode);
}

// The mouse is pointer 0, its left button the press; the mouse events SDL makes from touches are
// left out, as the fingers come as their own events.
void mouseButton(const SDL_MouseButtonEvent& b, engine::Engine& engine, SDL_Window* window) {
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  const float k = pointsToPixels(engine, window);
  const float x = static_cast<float>(b.x) * k, y = static_cast<float>(b.y) * k;
  if (b.type == SDL_MOUSEBUTTONDOWN)
    engine.pointerDown(0, x, y);
  else
    engine.pointerUp(0, x, y);
}

void mouseMotion(const SDL_MouseMotionEvent& m, engine::Engine& engine, SDL_Window* window) {
  if (m.which == SDL_TOUCH_MOUSEID) return;
  const float k = pointsToPixels(engine, window);
  engine.pointerMove(0, static_cast<float>(m.x) * k, static_cast<float>(m.y) * k);
}

// Each finger is its own pointer, so two buttons can be held at once. Finger positions come as
// fractions of the window.
void finger(const SDL_TouchFingerEvent& f, engine::Engine& engine) {
  const int id = kFirstFingerPointer + static_cast<int>(f.fingerId % kFingerIds);
  const float x = f.x * static_cast<float>(engine.screenWidth());
  const float y = f.y * static_cast<float>(engine.screenHeight());
  if (f.type == SDL_FINGERDOWN) engine.pointerDown(id, x, y);
  if (f.type == SDL_FINGERUP) engine.pointerUp(id, x, y);
  if (f.type == SDL_FINGERMOTION) engine.pointerMove(id, x, y);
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
    case SDL_WINDOWEVENT: out = windowEvent(e.window, engine); break;
    case SDL_KEYDOWN: keyDown(e.key, engine, window); break;
    case SDL_KEYUP: engine.keyUp(e.key.keysym.scancode); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouseButton(e.button, engine, window); break;
    case SDL_MOUSEMOTION: mouseMotion(e.motion, engine, window); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: finger(e.tfinger, engine); break;
    default: break;
  }
  return out;
}

}  // namespace tandleberry
