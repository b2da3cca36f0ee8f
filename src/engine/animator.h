#pragma once
// Animation state machines: named states with bool flags and triggers that move between them. A
// state can show a sprite on the object's renderer and drive simple property motions (scale,
// position, rotation, opacity) by keyframes. Runs on game time, after the frame steps.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

enum class AnimProperty { ScaleX, ScaleY, PositionX, PositionY, RotationZ, Alpha };

struct AnimKey {
  float time;
  float value;
};

struct AnimTrack {
  AnimProperty property;
  std::vector<AnimKey> keys;  // in time order; values between keys are linear
  Ref<GameObject> target;     // the animator's own object when empty
};

struct AnimState {
  std::string name;
  float length = 0.0f;  // seconds; a state without tracks may still have a length for exit times
  bool loop = false;
  std::vector<AnimTrack> tracks;
  Sprite sprite;  // shown on the object's sprite renderer while the state plays, when set
};

// Moves from `from` ("" for any state) to `to` when its conditions hold: the trigger is set (and
// is then used up), the flag has the value, and (with atEnd) the state has played to its end.
struct AnimTransition {
  std::string from;
  std::string to;
  std::string trigger;
  std::string flag;
  bool flagValue = true;
  bool atEnd = false;

  static AnimTransition onTrigger(std::string from, std::string to, std::string trigger) {
    return {std::move(from), std::move(to), std::move(trigger), "", true, false};
  }
  static AnimTransition onFlag(std::string from, std::string to, std::string flag, bool value, bool atEnd = false) {
    return {std::move(from), std::move(to), "", std::move(flag), value, atEnd};
  }
  static AnimTransition onEnd(std::string from, std::string to) {
    return {std::move(from), std::move(to), "", "", true, true};
  }
};

class Animator : public Component {
 public:
  Animator() = default;

  void addState(AnimState state);
  void addTransition(AnimTransition transition);
  void setDefaultState(std::string_view name);

  void play(std::string_view state);
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;
  // The state playing on the base layer now.
  const std::string& currentStateName() const;

  void advance(float deltaTime);

 protected:
  void onActivation(bool active) override;

 private:
  int find(std::string_view name) const;
  void enter(int state);
  void apply();

  std::vector<AnimState> states_;
  std::vector<AnimTransition> transitions_;
  std::vector<std::pair<std::string, bool>> flags_;
  std::vector<std::string> triggers_;
  int defaultState_ = -1;
  int current_ = -1;
  float time_ = 0.0f;
};

}  // namespace engine
