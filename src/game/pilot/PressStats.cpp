/*
 * Counts presses of the two movement buttons, and from the frames between events its short holds
 * and quick reversals; a log is replayed through the same two methods.
 */
#include "game/pilot/PressStats.h"

#include "engine/input_log.h"

namespace tandleberry {

int PressStats::direction(std::string_view control) {
  if (control == "MoveLeft") return 0;
  if (control == "MoveRight") return 1;
  return -1;
}

void PressStats::press(std::string_view control, int64_t frame) {
  const int d = direction(control);
  // A repeated press of a button already down must not restart its hold.
  if (d < 0 || held_[d].down) return;
  ++presses_;
  const int other = 1 - d;
  if (pressedOnce_[other] && frame - lastPress_[other] < kQuickReversal) ++quickReversals_;
  held_[d] = {true, frame};
  lastPress_[d] = frame;
  pressedOnce_[d] = true;
}

void PressStats::release(std::string_view control, int64_t frame) {
  const int d = direction(control);
  if (d < 0 || !held_[d].down) return;
  // The limits are tested separately, so one hold can add to both counts.
  if (frame - held_[d].since <= kShortFrames) ++short_;
  if (frame - held_[d].since < kBriefFrames) ++brief_;
  held_[d].down = false;
}

PressStats PressStats::fromLog(const engine::InputReplay& log, int64_t from, int64_t to) {
  PressStats s;
  // Both ends are included; a release whose press came before `from` is ignored, and a hold
  // unfinished at `to` counts only as a press.
  for (int64_t frame = from; frame <= to; ++frame) {
    const std::vector<engine::InputEvent>* events = log.eventsAt(frame);
    if (!events) continue;
    for (const engine::InputEvent& e : *events) {
      if (e.kind == engine::InputEvent::Kind::Press) s.press(e.control, frame);
      if (e.kind == engine::InputEvent::Kind::Release || e.kind == engine::InputEvent::Kind::Cancel)
        s.release(e.control, frame);
    }
  }
  return s;
}

}  // namespace tandleberry
