#pragma once
// The pilot's thumb on the movement buttons: it holds a direction as a player does. A press is
// held at least 100 ms, and the character is not turned back within 150 ms of pressing the other
// way: what is asked for sooner waits (a turn back lets go of the button meanwhile). The pilot
// asks it every frame, and flies its plans through a copy of it, so what it plans is what its
// thumb can press.

namespace tandleberry {

class PressRhythm {
 public:
  static constexpr double kLeastHold = 0.10;   // seconds a press is held at least
  static constexpr double kNoTurnBack = 0.15;  // seconds from a press to a press the other way

  // The direction (-1, 0, +1) to hold from `now` (seconds of real time) when `wanted` is asked for.
  int steer(int wanted, double now);
  // Lets go at once, whatever the rhythm: the game is over or the screen has changed.
  void letGo() { held_ = 0; }
  int held() const { return held_; }
  // Seconds from `now` until the held direction may be let go (0 when nothing is held or it may).
  double heldFor(double now) const;
  // Seconds from `now` until `direction` may be pressed (or kept, or let go of, for 0).
  double waitToPress(int direction, double now) const;

 private:
  // Time comparisons allow for the rounding of sums of frame times.
  static constexpr double kSlack = 1e-6;
  int held_ = 0;
  double heldSince_ = -1e9;  // when the held direction was pressed
  int lastPressed_ = 0;      // the last direction pressed, held or not
  double lastPressAt_ = -1e9;
};

}  // namespace tandleberry
