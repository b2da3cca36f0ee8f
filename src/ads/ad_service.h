#pragma once
// The advertising service the game talks to, shaped like a phone's advertising SDK: initialised
// with an app identifier; interstitial, rewarded and banner advertisements made for an ad-unit
// identifier, loaded with a default request, asked whether they have loaded, shown and destroyed.
//
// An advertisement's events come on the service's own thread, as a phone SDK's do: whoever
// listens hands them to the frame loop (Engine::post) and handles them there. A desktop build
// serves the game's own advertisements (HouseAdService); a phone or web build replaces only the
// service behind this interface.

#include <functional>
#include <memory>
#include <string>

namespace ads {

enum class Kind { Interstitial, Rewarded, Banner };

// What an advertisement tells its listener. Called on the service's thread, never on the frame
// loop's; any of them may be left empty.
struct Events {
  std::function<void()> loaded;
  std::function<void()> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
  std::function<void()> earnedReward;  // rewarded only: watched to its end
  std::function<void()> failedToShow;  // rewarded only
};

class Advertisement {
 public:
  virtual ~Advertisement() = default;
  Events events;
  // Asks for an advertisement with a default request (no keywords, no targeting).
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  // Shows it when loaded; a banner shows by itself once loaded.
  virtual void show() = 0;
  // Takes it off the screen and lets it go; no event comes after.
  virtual void destroy() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<Advertisement> create(Kind kind, const std::string& adUnitId) = 0;
};

}  // namespace ads
