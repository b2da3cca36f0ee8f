#include "engine/platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <chrono>
#include <cmath>

#include "engine/log.h"

namespace engine {

int Random::range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(engine_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // Closed at both ends: draw over the grid of 2^24 steps from min to max inclusive.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  const float k = static_cast<float>(d(engine_)) / static_cast<float>(1u << 24);
  return min + (max - min) * k;
}

Vec3 Random::insideUnitSphere() {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  for (;;) {
    const Vec3 p{d(engine_), d(engine_), d(engine_)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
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
  if (code.size() > 2) code = code.substr(0, 2);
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
