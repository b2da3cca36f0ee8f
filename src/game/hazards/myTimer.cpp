#include "game/hazards/myTimer.h"

#include <cmath>

#include "engine/time.h"

namespace tandleberry {

namespace {
// To the nearest whole number, halfway values to the even neighbour (2.5 → 2, 3.5 → 4).
long long nearestEven(float value) { return std::llrint(static_cast<double>(value)); }
}  // namespace

void myTimer::onStart() { tActive = true; }

void myTimer::onFrame() {
  if (!tActive) return;
  seconds += time().deltaTime;
  // Both limits are strict, and what lies above a minute is dropped.
  if (seconds > 60) {
    minutes += 1;
    seconds = 0;
  }
  if (minutes > 60) {
    minutes = 0;
    hours += 1;
  }
}

std::string myTimer::getResult() {
  long long h = nearestEven(hours);
  long long m = nearestEven(minutes);
  long long s = nearestEven(seconds);
  // Seconds that round up to a whole minute are that minute ("01:00", not "00:60"); the minutes
  // then wrap past 60 as the clock itself does.
  if (s >= 60) {
    s -= 60;
    m += 1;
    if (m > 60) {
      m = 0;
      h += 1;
    }
  }
  result = std::to_string(h) + std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
  return result;
}

}  // namespace tandleberry
