#pragma once
// What the coin and gem counters (CoinsManager, GemsManager) share: the pool of flying copies made
// once at creation, where the copies fly on the screen, the start of one reward's copies, and the
// arrival sounds.

#include <deque>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace engine {
class ProfileStore;
}

namespace tandleberry::counter_flight {

// The free copies, first in first out.
using Pool = std::deque<engine::Ref<engine::GameObject>>;

// Makes `count` copies of `original` (none when `count` is below 1): each a child of `owner`
// keeping its local place, rotation and scale, made inactive and put at the back of `pool`.
void fill(engine::Scene& scene, engine::GameObject& owner, const engine::GameObject* original, int count, Pool& pool);

// Where the centre of a UI object (a counter's icon, a reward's button) stands on the screen now,
// as a position of the copies flying under `owner`: a copy placed there covers it. A UI object's
// own position is an offset from its anchor, so two objects anchored apart cannot be compared by
// their positions; their rectangles on the screen can.
engine::Vec3 pointOf(const engine::GameObject& owner, const engine::GameObject& uiObject);

// The copies in flight: made, and not back in the pool.
int inFlight(int made, const Pool& pool);

// How a counter's copies fly.
struct Look {
  float spread;       // largest horizontal offset of a copy's start
  float minDuration;  // seconds
  float maxDuration;
  engine::Ease ease;
};

// Starts up to `amount` copies from the front of `pool`, all at once: each is shown, placed at
// `from` moved sideways by a random offset within ±spread, and moved to `to` over a random time
// between the two durations (the offset is drawn before the time, copy by copy). A pass that finds
// the pool empty starts nothing. `arrive(copy)` runs on the frame loop as each copy gets there.
template <class Arrive>
void launch(engine::Scene& scene, engine::Random& random, Pool& pool, engine::Vec3 from, engine::Vec3 to,
            const Look& look, int amount, const Arrive& arrive) {
  for (int i = 0; i < amount; ++i) {
    if (pool.empty()) continue;
    engine::Ref<engine::GameObject> copy = pool.front();
    pool.pop_front();
    if (!copy) continue;
    copy->setActive(true);
    const float offset = random.range(-look.spread, look.spread);
    copy->setPosition(from + engine::Vec3{offset, 0, 0});
    const float duration = random.range(look.minDuration, look.maxDuration);
    scene.tweens().moveTo(*copy, to, duration, look.ease, [copy, arrive] {
      if (copy) arrive(*copy);
    });
  }
}

// An arrived copy goes back: hidden, at the back of the pool.
void land(engine::GameObject& copy, Pool& pool);

// The sounds of one copy's arrival: the last of its flight closes the flight with `single` and
// stops `pouring`; any other plays `single` when each arrival is heard alone, else starts
// `pouring` unless it is already playing. They are heard only while the game's sound is on
// ("Sound" is not "Muted"): the counters' sources are their own, outside the sound manager, so
// they follow the setting here.
void arrivalSounds(engine::ProfileStore& profile, bool last, bool eachAlone, engine::AudioSource* single,
                   engine::AudioSource* pouring);

}  // namespace tandleberry::counter_flight
