#pragma once
// The pause: a "Paused" panel over the play scene as a modal overlay, so the game stands still,
// its clocks stop and its sound waits; any key, or a tap anywhere, ends it. Nothing is written to
// the profile and no game time passes.

#include "engine/engine.h"

namespace tandleberry {

// The full-screen control that ends the pause (pressed by any key or a tap).
inline constexpr const char* kPauseResume = "PauseResume";

// Opens the panel; returns its overlay's id.
int openPausePanel(engine::Engine& engine);

}  // namespace tandleberry
