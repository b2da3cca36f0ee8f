#pragma once
// The game's real scenes, headless, on a throwaway profile prepared beforehand, driven by the
// names of their controls as a replay would; the house advertisements are provided when asked.

#include <functional>
#include <optional>
#include <string>

#include "ads/house_ads.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tests/support/test_engine.h"

namespace testing_support {

struct GameFixture {
  explicit GameFixture(std::function<void(engine::ProfileStore&)> prepare = {},
                       std::optional<ads::HouseAdSettings> ads = std::nullopt, uint64_t seed = 5);
  engine::Engine& engine() { return *t.engine; }
  engine::ProfileStore& profile() { return t->profile(); }
  void start(int scene) { t->start(scene); }
  void frames(int n) { t.frames(n); }
  // Runs frames until `done` holds, at most `limit`; whether it came to hold.
  bool runUntil(const std::function<bool()>& done, int limit = 2000);
  // A press and a release of the control, then one frame: a tap, or a key's press.
  void tap(const std::string& control);
  engine::GameObject* object(const std::string& name) const;  // in the scene that takes input now
  bool shown(const std::string& name) const;
  std::string label(const std::string& name) const;
  bool usable(const std::string& button) const;
  // Copies of `name` active now (flying coins, gems).
  int active(const std::string& name) const;
  TestEngine t;
};

}  // namespace testing_support
