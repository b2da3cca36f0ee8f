#include "engine/platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <chrono>
#include <cmath>

#include "engine/log.h"

namespace engine {

// The standard fixes the generator's numbers but not how a distribution turns them into a range,
// and libstdc++ (the desktop build) and libc++ (the browser build) do it differently; a seeded game
// or a recorded input log must play the same on both. So the two steps are written out here, as
// libstdc++ takes them, which keeps every desktop game as it was.

// A whole number from 0 to range − 1, unbiased (Lemire's multiply-and-reject).
uint64_t Random::below(uint64_t range) {
  __extension__ using Wide = unsigned __int128;
  Wide product = static_cast<Wide>(engine_()) * range;
  uint64_t low = static_cast<uint64_t>(product);
  if (low < range) {
    const uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      product = static_cast<Wide>(engine_()) * range;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<uint64_t>(product >> 64);
}

// A float from 0 up to (not including) 1: one 64-bit draw over 2^64, rounded to float.
float Random::canonical() {
  const float k = static_cast<float>(engine_()) / 18446744073709551616.0f;
  return k >= 1.0f ? std::nextafter(1.0f, 0.0f) : k;
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(below(span)));
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // Closed at both ends: draw over the grid of 2^24 steps from min to max inclusive.
  const float k = static_cast<float>(below((1u << 24) + 1)) / static_cast<float>(1u << 24);
  return min + (max - min) * k;
}

Vec3 Random::insideUnitSphere() {
  for (;;) {
    const float x = canonical() * 2.0f - 1.0f;
    const float y = canonical() * 2.0f - 1.0f;
    const float z = canonical() * 2.0f - 1.0f;
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

uint64_t Random::clockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::string Platform::systemLanguage() const {
  std::string code = settings_.locale;
  if (code.empty()) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      if (locales[0].language) code = locales[0].language;
      SDL_free(locales);
    }
  }
  // The language part of a locale: "es" of "es_MX.UTF-8", "es-419" or "es".
  code = code.substr(0, code.find_first_of("_-.@"));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

bool Platform::internetReachable() const {
  if (settings_.offline) return false;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
    if (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6) {
      found = true;
      break;
    }
  }
  freeifaddrs(list);
  return found;
}

void Platform::openLink(const std::string& url) const {
  logLine("open link: " + url);
  if (settings_.openLinks) SDL_OpenURL(url.c_str());
}

}  // namespace engine
