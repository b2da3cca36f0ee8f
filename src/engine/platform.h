#pragma once
// What the game asks of the device: the system language, internet reachability, opening a link. Everything specific to
// the desktop sits in platform.cpp, so a phone or web build replaces one file.

#include <optional>
#include <string>

namespace engine {

class Platform {
 public:
  struct Settings {
    std::string locale;  // "": ask the system
    bool offline = false;
    // The answer internetReachable gives whatever the device says (tests, and a replay, which
    // meets the network as the recorded run did); none: ask the device.
    std::optional<bool> reachable;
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
  void setReachable(std::optional<bool> reachable) { settings_.reachable = reachable; }

 private:
  Settings settings_;
};

}  // namespace engine
