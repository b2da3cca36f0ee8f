/*
 * Plays named states by index and moves between them on transitions. The caller adds states and
 * transitions, sets flags and triggers, and calls advance() with each time step; that plays the
 * current state's tracks up to the new time, then looks for a transition to take. Flags keep their
 * value until set again, while a trigger stays set until a transition uses it up or it is reset.
 * An index of -1 means no state, and advance() then does nothing.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics.h"

namespace engine {

namespace {
const std::string kNoState;

// Outside the keys the nearest end value holds. With keys (0, 1) and (0.5, 2), t = 0.25 gives k =
// 0.5 and the value 1.5. Two keys at one time make a jump: the earlier value at that time, the
// later just after.
float sample(const std::vector<AnimKey>& keys, float t) {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const AnimKey& a = keys[i - 1];
      const AnimKey& b = keys[i];
      const float span = b.time - a.time;
      const float k = span > 0 ? (t - a.time) / span : 1.0f;
      return a.value + (b.value - a.value) * k;
    }
  }
  return keys.back().value;
}
}  // namespace

void Animator::addState(AnimState state) {
  states_.push_back(std::move(state));
  if (defaultState_ < 0) defaultState_ = 0;
  if (current_ < 0) current_ = 0;
}

void Animator::addTransition(AnimTransition transition) { transitions_.push_back(std::move(transition)); }

void Animator::setDefaultState(std::string_view name) {
  // An unknown name leaves both indexes at -1, which stops the machine until a state is added or
  // played.
  defaultState_ = find(name);
  current_ = defaultState_;
  time_ = 0;
}

int Animator::find(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::play(std::string_view state) {
  const int s = find(state);
  if (s >= 0) enter(s);
}

void Animator::setBool(std::string_view name, bool value) {
  for (auto& f : flags_)
    if (f.first == name) {
      f.second = value;
      return;
    }
  flags_.emplace_back(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
  for (const auto& f : flags_)
    if (f.first == name) return f.second;
  return false;
}

void Animator::setTrigger(std::string_view name) {
  // Held at most once, so setting it twice before it is used still causes one move.
  if (!isTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
  std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::isTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

const std::string& Animator::currentStateName() const {
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNoState;
}

void Animator::onActivation(bool active) {
  // Like an object coming back on screen: the machine restarts from its default state.
  if (active && defaultState_ >= 0) {
    current_ = defaultState_;
    time_ = 0;
  }
}

void Animator::enter(int state) {
  current_ = state;
  time_ = 0;
  const AnimState& s = states_[static_cast<size_t>(state)];
  if (s.sprite)
    if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->sprite = s.sprite;
}

void Animator::advance(float dt) {
  if (current_ < 0) return;
  time_ += dt;
  // The state plays up to its new time first, so a state left at its end shows its last key.
  apply();
  // The order of adding is the priority: the first transition whose conditions hold is taken, at
  // most one per call.
  for (const AnimTransition& tr : transitions_) {
    const std::string& now = currentStateName();
    if (!tr.from.empty() && tr.from != now) continue;
    if (tr.from.empty() && tr.to == now) {
      // Already there: the trigger is used up rather than left to fire later.
      if (!tr.trigger.empty() && isTriggerSet(tr.trigger)) resetTrigger(tr.trigger);
      continue;
    }
    if (!tr.trigger.empty() && !isTriggerSet(tr.trigger)) continue;
    if (!tr.flag.empty() && getBool(tr.flag) != tr.flagValue) continue;
    // time_ is not wrapped for a looping state, so this holds from the end of its first round
    // onwards.
    if (tr.atEnd && time_ < states_[static_cast<size_t>(current_)].length) continue;
    const int to = find(tr.to);
    if (to < 0) continue;
    // Used up only once the move is certain; until then it stays set for later steps, such as
    // while waiting for atEnd.
    if (!tr.trigger.empty()) resetTrigger(tr.trigger);
    enter(to);
    // Poses the new state at time 0 now, rather than leaving the old pose until the next step.
    apply();
    break;
  }
}

void Animator::apply() {
  const AnimState& s = states_[static_cast<size_t>(current_)];
  float t = time_;
  // With length 0.5, a time of 1.2 plays at 0.2.
  if (s.loop && s.length > 0) t = std::fmod(t, s.length);
  for (const AnimTrack& track : s.tracks) {
    GameObject& o = track.target ? *track.target : gameObject();
    const float v = sample(track.keys, t);
    // Read afresh for each track, so ScaleX and ScaleY tracks on one object keep each other's
    // result.
    Vec3 p = o.localPosition(), sc = o.localScale(), e = o.localEulerAngles();
    switch (track.property) {
      case AnimProperty::ScaleX:
        sc.x = v;
        o.setLocalScale(sc);
        break;
      case AnimProperty::ScaleY:
        sc.y = v;
        o.setLocalScale(sc);
        break;
      case AnimProperty::PositionX:
        p.x = v;
        o.setLocalPosition(p);
        break;
      case AnimProperty::PositionY:
        p.y = v;
        o.setLocalPosition(p);
        break;
      case AnimProperty::RotationZ:
        e.z = v;
        o.setLocalEulerAngles(e);
        break;
      case AnimProperty::Alpha: o.setAlpha(v); break;
    }
  }
}

}  // namespace engine
