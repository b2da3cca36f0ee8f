#pragma once
// How the character moves, frame by frame, as the play scene moves it: runs at a fixed speed
// while a movement button is held, jumps with a fixed impulse, rises, falls and stands under the
// jump probe's gravity scales, lands on a platform only when coming down onto its top (the platforms
// are one-way), and is held in by the side walls. The pilot plans with this model; a test holds
// it against the real scene.

#include <vector>

#include "game/scenes/play_tuning.h"

namespace tandleberry {

class MovementModel {
 public:
  // The character between two frames, as seen at the start of a frame.
  struct State {
    float x = 0, y = 0;     // centre of the body
    float vx = 0, vy = 0;   // velocity left by the last frame step
    bool onGround = false;  // the jump probe's ground test of the last frame
    bool falling = false;   // the probe's falling flag
  };
  // What the pilot holds during one frame: a direction (-1 left, 0 none, +1 right) and whether a
  // fresh jump press lands in this frame.
  struct Input {
    int direction = 0;
    bool jump = false;
  };

  static constexpr float kSpeed = tuning::kHeroSpeed;
  static constexpr float kJumpSpeed = tuning::kJumpForce / tuning::kHeroMass;  // the impulse on the body's mass
  static constexpr float kGravity = tuning::kGravity;
  static constexpr float kDelta = 1.0f / 60.0f;
  static constexpr float kHalfWidth = 0.22f;
  static constexpr float kHalfHeight = 0.3f;
  static constexpr float kRestAbove = 0.315f;  // centre above a platform's top when standing
  static constexpr float kFallOutY = -3.2f;    // below this the character is in the fall-out area

  // One frame: the physics step first (velocities from the last frame step), then the frame steps
  // of the character and its jump probe with this frame's input.
  static State step(const State& s, Input in);
  // The platform (1..10) whose top the character stands on, or 0.
  static int platformUnder(float x, float y);
  // The ground test of the jump probe: two short rays straight down from below the centre.
  static bool probeHitsGround(float x, float y);
  // A character standing at rest on platform `p` at `x`.
  static State standing(int p, float x);
  // Clamps a centre x to where the character fits on platform `p`.
  static float clampOn(int p, float x);
  // x range over which a character's centre still stands on platform `p` (either probe ray hits).
  static float standLeft(int p);
  static float standRight(int p);
};

}  // namespace tandleberry
