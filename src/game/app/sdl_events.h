#pragma once
// Turns SDL's events into the engine's input, one event at a time, for every driver that runs a
// window (the desktop's and the browser's), so the mapping of keys, mouse and fingers lives once.

#include <SDL.h>

namespace engine {
class Engine;
}

namespace tandleberry {

// What an event asks of the driver beyond the engine calls already made.
struct SdlEventOutcome {
  bool quit = false;     // the window was closed; engine.quit() has been called
  bool pause = false;    // the window went to the background: run no frames
  bool resume = false;   // it came back
  bool resized = false;  // the drawing size changed; the engine has the new size
  // The window lost or got back the keyboard focus (another window was picked, or this one again).
  bool focusLost = false;
  bool focusGained = false;
};

// The engine's screen size from the window's renderer (pixels, not window points).
void updateScreenSize(engine::Engine& engine);

// Passes one event on: keys to the key bindings (F11 toggles full screen), the left mouse button
// as pointer 0 and each finger as a pointer of its own, so several buttons can be held at once.
// Needs a renderer attached to the engine.
SdlEventOutcome dispatchSdlEvent(const SDL_Event& e, engine::Engine& engine, SDL_Window* window);

}  // namespace tandleberry
