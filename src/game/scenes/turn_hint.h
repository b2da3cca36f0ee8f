#pragma once
// A window taller than it is wide would show the field in a strip across its middle: the game
// waits under a hint to widen the window or turn the screen, and goes on once it is wide again.
// (The browser's page shows its own hint; this is the desktop's.)

#include "engine/engine.h"

namespace tandleberry {

class TurnHint {
 public:
  // Opens or closes the hint for the engine's screen size now; the driver calls it after every
  // change of size.
  void update(engine::Engine& engine);
  bool shown() const { return overlay_ != 0; }

 private:
  int overlay_ = 0;
};

}  // namespace tandleberry
