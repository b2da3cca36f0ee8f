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

struct GameSettings {
  std::string locale = "en";  // the system language the engine reports
  uint64_t seed = 5;
  int width = 1920;
  int height = 1080;
  std::optional<ads::HouseAdSettings> ads;  // none: no advertising service
  std::string record;                       // input log to write
  std::string replay;                       // input log to play back
  std::string profileFile;                  // "": a throwaway one
};

struct GameFixture {
  explicit GameFixture(std::function<void(engine::ProfileStore&)> prepare = {}, GameSettings settings = {});
  engine::Engine& engine() { return *t.engine; }
  engine::ProfileStore& profile() { return t->profile(); }
  void start(int scene) { t->start(scene); }
  void frames(int n) { t.frames(n); }
  int scene() const { return t.engine->activeSceneIndex(); }
  // Runs frames until `done` holds, at most `limit`; whether it came to hold.
  bool runUntil(const std::function<bool()>& done, int limit = 2000);
  // A press and a release of the control, then one frame: a tap, or a key's press.
  void tap(const std::string& control);
  // A key pressed for a frame and let go for one.
  void key(int scancode);
  // Entry `entry` picked on a dropdown, and the frame that takes it in.
  void pick(const std::string& dropdown, int entry);
  engine::GameObject* object(const std::string& name) const;  // in the scene that takes input now
  engine::GameObject& get(const std::string& name) const;     // the same; throws when there is none
  bool shown(const std::string& name) const;
  std::string label(const std::string& name) const;
  bool usable(const std::string& button) const;  // throws when there is no such button
  // Copies of `name` active now (flying coins, gems).
  int active(const std::string& name) const;
  TestEngine t;
};

}  // namespace testing_support
