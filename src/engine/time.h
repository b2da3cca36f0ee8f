#pragma once
// Frame time and the clocks of one running game. Owned by the engine's frame loop.

#include <cstdint>

namespace engine {

struct Time {
  // The length of one physics step, in game seconds.
  static constexpr float kFixedDelta = 1.0f / 60.0f;

  float timeScale = 1.0f;          // global scale of game time; 0 freezes play
  float deltaTime = 0.0f;          // this frame's game time (real frame time × timeScale)
  float unscaledDeltaTime = 0.0f;  // this frame's real time
  double time = 0.0;               // game clock: sum of deltaTime since the process started
  double unscaledTime = 0.0;       // real clock: sum of unscaledDeltaTime
  double fixedTime = 0.0;          // fixed-step clock: kFixedDelta × physics steps run
  double fixedAccumulator = 0.0;   // game time not yet consumed by physics steps
  int64_t frameCount = 0;          // frames run since the process started
  int targetFrameRate = 60;        // what the desktop driver paces frames to
};

}  // namespace engine
