#pragma once
// How the movement buttons are pressed: how many presses, how many let go again within three
// frames (flicks) or under 100 ms, and how many turn the character back within 150 ms of pressing
// the other way. Fed with
// the presses and releases of MoveLeft and MoveRight and their frame numbers (frames of 1/60 s, as
// headless play runs and as a window is paced); other controls are ignored. The pilot keeps one
// per game, and a recorded input log can be read into one.

#include <cstdint>
#include <string_view>

namespace engine {
class InputReplay;
}

namespace tandleberry {

class PressStats {
 public:
  static constexpr int64_t kShortFrames = 3;    // a press let go within this many frames is a flick
  static constexpr int64_t kBriefFrames = 6;    // 100 ms: a press let go sooner is brief
  static constexpr int64_t kQuickReversal = 9;  // 150 ms: turning back sooner is a quick reversal

  void press(std::string_view control, int64_t frame);
  void release(std::string_view control, int64_t frame);

  // Every press and release of the movement buttons in `log` between frames `from` and `to`.
  static PressStats fromLog(const engine::InputReplay& log, int64_t from, int64_t to);

  int presses() const { return presses_; }
  int shortPresses() const { return short_; }
  int briefPresses() const { return brief_; }
  int quickReversals() const { return quickReversals_; }

 private:
  static int direction(std::string_view control);
  struct Held {
    bool down = false;
    int64_t since = 0;
  };
  Held held_[2];            // left, right
  int64_t lastPress_[2]{};  // the frame of the last press of each
  bool pressedOnce_[2]{};
  int presses_ = 0, short_ = 0, brief_ = 0, quickReversals_ = 0;
};

}  // namespace tandleberry
