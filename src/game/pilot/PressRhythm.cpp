/*
 * Limits how soon a held direction may be let go or reversed, judging by the time passed since the
 * last press; the two queries apply the same limits without changing state.
 */
#include "game/pilot/PressRhythm.h"

namespace tandleberry {
double PressRhythm::heldFor(double now) const {
  if (held_ == 0) return 0;
  const double left = kLeastHold - (now - heldSince_);
  return left > kSlack ? left : 0;
}

double PressRhythm::waitToPress(int direction, double now) const {
  if (direction == held_) return 0;
  double wait = heldFor(now);
  if (direction != 0 && direction == -lastPressed_) {
    const double turn = kNoTurnBack - (now - lastPressAt_);
    if (turn > wait) wait = turn;
  }
  return wait > kSlack ? wait : 0;
}

int PressRhythm::steer(int wanted, double now) {
  if (wanted == held_) return held_;
  if (held_ != 0 && now - heldSince_ < kLeastHold - kSlack) return held_;  // too soon to let go
  // Left pressed at 1.00 s with right asked for at 1.12 s gives 0, and right only from 1.15 s, as
  // letting go keeps the press time.
  if (wanted != 0 && wanted == -lastPressed_ && now - lastPressAt_ < kNoTurnBack - kSlack) {
    held_ = 0;  // too soon to turn back: let go and wait
    return held_;
  }
  held_ = wanted;
  if (wanted != 0) {
    heldSince_ = lastPressAt_ = now;
    lastPressed_ = wanted;
  }
  return held_;
}

}  // namespace tandleberry
