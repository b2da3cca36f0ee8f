/*
 * Lends a counter's flying copies out of a queue and takes them back. fill makes them hidden, a
 * launch takes them from the front and land returns them, so inFlight needs only the caller's
 * count of copies made. No state is held here.
 */
#include "game/economy/CounterFlight.h"

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/ui.h"

namespace tandleberry::counter_flight {

using namespace engine;

void fill(Scene& scene, GameObject& owner, const GameObject* original, int count, Pool& pool) {
  if (!original) return;
  for (int i = 0; i < count; ++i) {
    GameObject& copy = scene.instantiate(*original, original->localPosition(), original->localEulerAngles());
    copy.setParent(&owner);
    copy.setActive(false);
    pool.push_back(&copy);
  }
}

namespace {
Vec2 centreOnScreen(const GameObject& o, const Canvas& canvas) {
  if (const auto* r = o.getComponent<UiRect>()) return r->rect(canvas).centre();
  const Vec3 p = o.position();
  return {p.x, p.y};
}

void play(ProfileStore& profile, AudioSource* source) {
  if (!source) return;
  // Read at each start, so a changed setting counts from the next sound on.
  source->setMute(profile.getString("Sound") == "Muted");
  source->play();
}
}  // namespace

Vec3 pointOf(const GameObject& owner, const GameObject& uiObject) {
  const Engine& e = owner.scene().engine();
  const Canvas canvas = Canvas::forScreen(e.screenWidth(), e.screenHeight());
  // A child of `owner` anchored at its centre stands at owner's centre + its local position on
  // the screen, and at owner's position + its local position in the world.
  const Vec2 to = centreOnScreen(uiObject, canvas) - centreOnScreen(owner, canvas);
  // With the owner's centre at (400, 300) and the object's at (700, 500), this adds (300, 200) and
  // keeps the owner's depth.
  return owner.position() + Vec3{to.x, to.y, 0};
}

int inFlight(int made, const Pool& pool) { return made - static_cast<int>(pool.size()); }

// Call once per arrival: a copy queued twice would make inFlight too low.
void land(GameObject& copy, Pool& pool) {
  copy.setActive(false);
  pool.push_back(&copy);
}

void arrivalSounds(ProfileStore& profile, bool last, bool eachAlone, AudioSource* single, AudioSource* pouring) {
  if (last) {
    play(profile, single);
    // If another flight is still pouring in, its next arrival that is not its last starts this
    // again.
    if (pouring) pouring->stop();
  } else if (eachAlone) {
    play(profile, single);
  } else if (pouring && !pouring->isPlaying()) {
    play(profile, pouring);
  }
}

}  // namespace tandleberry::counter_flight
