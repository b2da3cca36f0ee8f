#pragma once
// What the game asks of the device: random numbers, the system language, internet reachability,
// opening a link. Everything specific to the desktop sits in platform.cpp, so a phone or web build
// replaces one file.

#include <cstdint>
#include <random>
#include <string>

#include "engine/math.h"

namespace engine {

// The game's one shared random generator.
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

class Platform {
 public:
  struct Settings {
    std::string locale;  // "": ask the system
    bool offline = false;
    bool openLinks = true;  // headless runs only log the link
  };
  explicit Platform(Settings settings) : settings_(std::move(settings)) {}

  // The system's preferred language as its language code, lower case ("es", "en" ...): the part
  // of the locale before its region or encoding.
  std::string systemLanguage() const;
  bool systemLanguageIsSpanish() const { return systemLanguage() == "es"; }
  // True when a network interface other than loopback is up with an address.
  bool internetReachable() const;
  void openLink(const std::string& url) const;

 private:
  Settings settings_;
};

}  // namespace engine
