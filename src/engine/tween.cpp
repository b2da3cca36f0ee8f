/*
 * Moves objects between two points over time along an easing curve. A move starts where its object
 * stands when it is queued, and each advance places the objects before running the completion
 * calls of the finished moves. Moves hold plain object pointers, so an object's moves must be
 * forgotten before it is freed.
 */
#include "engine/tween.h"

#include <tweeny/tweeny.h>

#include <algorithm>

#include "engine/object.h"

namespace engine {

float easeValue(Ease ease, float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  // tweeny's easings map (t, from, span) to a value; run them on the unit span.
  constexpr float kSteps = 1.0f;
  switch (ease) {
    case Ease::Linear: return tweeny::easing::linear.run(p, 0.0f, kSteps);
    case Ease::InQuad: return tweeny::easing::quadraticIn.run(p, 0.0f, kSteps);
    case Ease::OutQuad: return tweeny::easing::quadraticOut.run(p, 0.0f, kSteps);
    case Ease::InOutQuad: return tweeny::easing::quadraticInOut.run(p, 0.0f, kSteps);
    case Ease::InCubic: return tweeny::easing::cubicIn.run(p, 0.0f, kSteps);
    case Ease::OutCubic: return tweeny::easing::cubicOut.run(p, 0.0f, kSteps);
    case Ease::InOutCubic: return tweeny::easing::cubicInOut.run(p, 0.0f, kSteps);
    case Ease::OutBack: return tweeny::easing::backOut.run(p, 0.0f, kSteps);
    case Ease::InBack: return tweeny::easing::backIn.run(p, 0.0f, kSteps);
    case Ease::InOutSine: return tweeny::easing::sinusoidalInOut.run(p, 0.0f, kSteps);
    case Ease::OutBounce: return tweeny::easing::bounceOut.run(p, 0.0f, kSteps);
  }
  // Reached only by a value that matches no case, which then eases linearly.
  return p;
}

void Tweens::setCapacity(int tweens, int /*sequences*/) {
  moves_.reserve(static_cast<size_t>(std::max(0, tweens)));
  finished_.reserve(static_cast<size_t>(std::max(0, tweens)));
}

void Tweens::moveTo(GameObject& object, Vec3 target, float duration, Ease ease, std::function<void()> done) {
  moves_.push_back(Move{&object, object.position(), target, std::max(0.0f, duration), 0.0f, ease, std::move(done)});
}

void Tweens::advance(float deltaTime) {
  finished_.clear();
  for (size_t i = 0; i < moves_.size();) {
    Move& m = moves_[i];
    m.elapsed += deltaTime;
    // A zero duration finishes on the first advance, without dividing by zero.
    const float p = m.duration > 0 ? std::min(1.0f, m.elapsed / m.duration) : 1.0f;
    const float k = easeValue(m.ease, p);
    // With InQuad, 0.5 s into a 2 s move p is 0.25 and k 0.0625; the back easings leave 0..1, so
    // the object overshoots.
    m.object->setPosition(m.from + (m.to - m.from) * k);
    if (p >= 1.0f) {
      finished_.push_back(std::move(m));
      // The last move fills the gap, so i stays put to advance it this frame too.
      moves_[i] = std::move(moves_.back());
      moves_.pop_back();
    } else {
      ++i;
    }
  }
  // Completion calls may start new moves; they run after every move of this frame has advanced.
  for (Move& m : finished_)
    if (m.done) m.done();
  finished_.clear();
}

void Tweens::forget(const GameObject& object) {
  // Dropped moves never run their completion call.
  std::erase_if(moves_, [&](const Move& m) { return m.object == &object; });
}

}  // namespace engine
