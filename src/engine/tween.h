#pragma once
// Moves of an object's position over a duration with an easing curve, run on game time. The
// curves themselves come from tweeny.

#include <functional>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  InBack,
  InOutSine,
  OutBounce
};

// Eases a progress value in 0..1.
float easeValue(Ease ease, float progress);

class Tweens {
 public:
  // Room reserved for this many moves at once; more still work, they only cost an allocation.
  void setCapacity(int tweens, int sequences);
  // Moves `object` from where it stands now to `target` over `duration` seconds of game time;
  // `done` runs on the frame loop once the object has arrived.
  void moveTo(GameObject& object, Vec3 target, float duration, Ease ease, std::function<void()> done = {});
  void advance(float deltaTime);
  // Drops every move of an object that is going away.
  void forget(const GameObject& object);
  size_t running() const { return moves_.size(); }

 private:
  struct Move {
    GameObject* object;
    Vec3 from;
    Vec3 to;
    float duration;
    float elapsed;
    Ease ease;
    std::function<void()> done;
  };
  std::vector<Move> moves_;
  std::vector<Move> finished_;
};

}  // namespace engine
