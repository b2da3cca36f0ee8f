/*
 * Gives each test engine its own temporary folder, removed along with the engine. Both
 * constructors end in the one taking options, which forces headless mode and fills in what was
 * left unset.
 */
#include "tests/support/test_engine.h"

#include <stdlib.h>

#include <stdexcept>

namespace testing_support {

std::string temporaryDirectory() {
  // mkdtemp replaces the six X's in place, so after the call pattern holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "tandleberry-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
  return pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  // The error code overload reports failure without throwing, as a destructor must not.
  std::filesystem::remove_all(path, ec);
}

TestEngine::TestEngine(std::vector<engine::SceneEntry> scenes, uint64_t seed, std::string profile, int width,
                       int height)
    : TestEngine(std::move(scenes), [&] {
        engine::Engine::Options o;
        o.seed = seed;
        o.width = width;
        o.height = height;
        o.profilePath = std::move(profile);
        return o;
      }()) {}

TestEngine::TestEngine(std::vector<engine::SceneEntry> scenes, engine::Engine::Options o) : dir(temporaryDirectory()) {
  o.headless = true;
  if (o.profilePath.empty()) o.profilePath = dir + "/profile.db";
  // Never the machine's own network: a test that wants none says so (platform().setReachable).
  if (!o.online) o.online = true;
  engine = std::make_unique<engine::Engine>(o, std::move(scenes));
}

TestEngine::~TestEngine() {
  // The engine goes first, since its default profile lies in the folder removed next.
  engine.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

void TestEngine::frames(int n) {
  // A fixed step, not the clock, so n frames advance by the same amount on every run.
  for (int i = 0; i < n; ++i) engine->runFrame(engine::Time::kFixedDelta);
}

std::unique_ptr<TestEngine> engineWithScene(std::function<void(engine::Scene&)> build, uint64_t seed) {
  auto t = std::make_unique<TestEngine>(std::vector<engine::SceneEntry>{{"test", std::move(build)}}, seed);
  t->engine->start(0);
  return t;
}

}  // namespace testing_support
