/*
 * Answers from settings_ first and asks the system only where they leave the question open.
 * Nothing is cached, so each call sees the present state of the device and the latest
 * setReachable.
 */
#include "engine/platform.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

#include <cctype>

#include "engine/log.h"

namespace engine {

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
  // The cast matters where char is signed: tolower is undefined for negative values other than
  // EOF.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

bool Platform::internetReachable() const {
  // Offline wins even over a reachable value of true.
  if (settings_.offline) return false;
  if (settings_.reachable) return *settings_.reachable;
#ifdef __EMSCRIPTEN__
  // The browser's own answer: whether it has a network at all.
  return emscripten_run_script_int("navigator.onLine ? 1 : 0") != 0;
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    // An interface may be listed without an address, so the null test must come before sa_family
    // is read.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
      continue;
    if (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6) {
      found = true;
      // Leaving by break rather than return lets the list be freed below.
      break;
    }
  }
  freeifaddrs(list);
  return found;
#endif
}

void Platform::openLink(const std::string& url) const {
  logLine("open link: " + url);
  if (settings_.openLinks) SDL_OpenURL(url.c_str());
}

}  // namespace engine
