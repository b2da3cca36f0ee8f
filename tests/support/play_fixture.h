#pragma once
// The real play scene, headless, for tests: presets profile keys, starts scene 1, and finds the
// scene's behaviours.

#include <functional>
#include <memory>
#include <string>

#include "engine/profile_store.h"
#include "engine/scene.h"
#include "tests/support/test_engine.h"

namespace testing_support {

struct PlayFixture {
  // `prepare` writes profile keys before the scene loads (an empty profile otherwise).
  explicit PlayFixture(std::function<void(engine::ProfileStore&)> prepare = {}, uint64_t seed = 1);
  engine::Engine& engine() { return *t->engine; }
  engine::Scene& scene() { return t->engine->scene(); }
  engine::ProfileStore& profile() { return t->engine->profile(); }
  void frames(int n) { t->frames(n); }
  engine::GameObject& tagged(const std::string& tag);
  template <class T>
  T& get(const std::string& tag) {
    return *tagged(tag).getComponent<T>();
  }
  template <class T>
  T& find() {
    return *scene().findObjectOfType<T>();
  }
  // Removes every enemy now in play, for tests about something else.
  void clearEnemies();
  void press(const std::string& control);
  void release(const std::string& control);
  std::unique_ptr<TestEngine> t;
};

}  // namespace testing_support
