#pragma once
// What the benchmarks that play whole games run on: a headless engine, seeded, with a profile of
// its own in the temporary folder, started afresh each time.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace bench {

inline engine::Engine::Options headlessOptions(uint64_t seed, const std::string& profileFile) {
  engine::Engine::Options o;
  o.headless = true;
  o.seed = seed;
  o.profilePath = (std::filesystem::temp_directory_path() / profileFile).string();
  std::filesystem::remove(o.profilePath);
  return o;
}

}  // namespace bench
