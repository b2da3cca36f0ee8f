#pragma once
// A headless engine for tests: a throwaway profile, a fixed seed, and scenes given as functions.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"

namespace testing_support {

// A new, empty folder of its own under the system's temporary folder: never one an earlier test process
// (whose process number may come round again) left behind.
std::string temporaryDirectory();

// A temporary folder removed with everything in it when this goes.
struct TemporaryFolder {
  TemporaryFolder() : path(temporaryDirectory()) {}
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string path;
};

struct TestEngine {
  explicit TestEngine(std::vector<engine::SceneEntry> scenes, uint64_t seed = 1, std::string profile = "",
                      int width = 1280, int height = 720);
  // Headless on these options; an empty profile path is a throwaway file, an unset network reachable.
  TestEngine(std::vector<engine::SceneEntry> scenes, engine::Engine::Options options);
  ~TestEngine();
  engine::Engine& operator*() { return *engine; }
  engine::Engine* operator->() { return engine.get(); }
  void frames(int n);
  std::string dir;
  std::unique_ptr<engine::Engine> engine;
};

// One scene built by `build`, started at once.
std::unique_ptr<TestEngine> engineWithScene(std::function<void(engine::Scene&)> build, uint64_t seed = 1);

}  // namespace testing_support
