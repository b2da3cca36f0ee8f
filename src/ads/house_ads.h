#pragma once
// The desktop's advertising service: the game's own advertisements ("house ads"), full-screen cards
// that promote its store and challenges, and a strip for the banner.
//
// It behaves as a phone's SDK does where the game can tell: a load takes time and can fail, and
// it completes, like every event, on the service's own worker thread. Offline (or with loads made
// to fail on purpose) a load fails. A full-screen advertisement opens as a modal layer over the
// scene (the scene beneath takes no input, its sound pauses and its game time stands still); an
// interstitial can be closed after a few seconds, a rewarded one counts down and pays only when
// watched to its end.
//
// Its timing is counted in frames from the engine's frame clock, and the frame loop waits at a
// fixed point of each frame for the events due by then, so a seeded run and its replay meet every
// advertisement on the same frame, headless or not.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "ads/ad_service.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace ads {

struct HouseAdSettings {
  bool failLoads = false;                 // every load fails (--ad-fail)
  float latencySeconds = 0.8f;            // a load's mean time (--ad-latency SECONDS); each is drawn around it
  float interstitialCloseSeconds = 3.0f;  // an interstitial can be closed after this
  float rewardedSeconds = 5.0f;           // a rewarded advertisement pays once watched this long
  uint64_t seed = 1;                      // draws of latency and of the card shown
};

// What goes on a card: the game fills the overlay with one of its promotions. `creative` is
// 0 .. creatives - 1, drawn by the service at each load; a banner gets the strip's short version.
// The service adds the shade, the close button and the countdown of a full-screen card.
struct Cards {
  int creatives = 1;
  std::function<void(engine::Scene& overlay, int creative, Kind kind)> build;
};

class HouseAdService : public AdService {
 public:
  HouseAdService(engine::Engine& engine, HouseAdSettings settings, Cards cards);
  ~HouseAdService() override;
  HouseAdService(const HouseAdService&) = delete;
  HouseAdService& operator=(const HouseAdService&) = delete;

  void initialize(const std::string& appId) override;
  std::shared_ptr<Advertisement> create(Kind kind, const std::string& adUnitId) override;

  // Names of the controls on the layers it opens, for players, the pilot and replays.
  static constexpr const char* kClose = "AdClose";
  static constexpr const char* kCountdown = "AdCountdown";

 private:
  class Ad;
  friend class Ad;
  enum class Event { Loaded, FailedToLoad, Opening, Closed, EarnedReward, FailedToShow };
  struct Job {
    int64_t dueFrame;
    std::weak_ptr<Ad> ad;
    Event event;
    int64_t order;  // jobs due on the same frame come in the order they were asked for
  };

  // Called by the frame loop at its fixed point: hands over every event due by `frame`, waiting
  // for the worker to have sent them (on its thread) before the loop goes on.
  void pump(int64_t frame);
  void schedule(const std::shared_ptr<Ad>& ad, Event event, int64_t delayFrames);
  // The jobs due by `frame`, taken out of the list in the order they are sent (under the lock).
  std::vector<Job> takeDue(int64_t frame);
  static void send(const std::vector<Job>& jobs);
  int64_t latencyFrames();
  void work();
  bool online() const;

  engine::Engine& engine_;
  HouseAdSettings settings_;
  Cards cards_;
  std::mt19937_64 random_;  // its own, so advertisements never disturb the game's random sequence
  std::string appId_;
  std::vector<std::shared_ptr<Ad>> showing_;  // full-screen cards up now (frame loop only)

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<Job> jobs_;
  int64_t frame_ = -1;     // the frame the loop waits at
  int64_t sentUpTo_ = -1;  // the worker has sent every event due by this frame
  int64_t order_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace ads
