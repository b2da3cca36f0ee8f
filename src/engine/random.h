#pragma once
// The game's one shared random generator: seeded from the clock, or by --seed so a game and its
// input log play the same again.

#include <cstdint>
#include <random>

#include "engine/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed), seed_(seed) {}
  void reseed(uint64_t seed) {
    engine_.seed(seed);
    seed_ = seed;
  }
  uint64_t seed() const { return seed_; }
  // An integer from min to max − 1 (max itself never comes); min when the range is empty.
  int range(int min, int max);
  // A float from min to max, both ends included.
  float range(float min, float max);
  // A point drawn uniformly inside the unit sphere.
  Vec3 insideUnitSphere();
  // A seed from the clock, for runs without --seed.
  static uint64_t clockSeed();

 private:
  uint64_t below(uint64_t range);
  float canonical();
  std::mt19937_64 engine_;
  uint64_t seed_;
};

}  // namespace engine
