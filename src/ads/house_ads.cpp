#include "ads/house_ads.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace ads {

namespace {

constexpr float kFramesPerSecond = 60.0f;

// A browser build without threads sends the events from the frame point itself.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

int64_t framesOf(float seconds) { return std::max<int64_t>(1, std::lround(seconds * kFramesPerSecond)); }

// A full-screen card's own clock, in frames of the overlay it is shown on. The close button
// comes after `closeAfter` frames (0: at once); a rewarded card pays after `rewardAfter` (0: it
// does not pay). The countdown shows the seconds left to whichever of the two is later.
class Presenter : public engine::Behaviour {
 public:
  int64_t closeAfter = 0;
  int64_t rewardAfter = 0;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> countdown;
  std::function<void()> rewarded;

  void onFrame() override {
    ++frames_;
    if (rewardAfter > 0 && frames_ == rewardAfter && rewarded) rewarded();
    const int64_t left = std::max<int64_t>(0, std::max(closeAfter, rewardAfter) - frames_);
    if (countdown) {
      countdown->text = std::to_string((left + 59) / 60);
      countdown->gameObject().setActive(left > 0);
    }
    if (close) close->gameObject().setActive(frames_ >= closeAfter);
  }

 private:
  int64_t frames_ = 0;
};

}  // namespace

// ---- One advertisement -------------------------------------------------------------------------

class HouseAdService::Ad : public Advertisement, public std::enable_shared_from_this<Ad> {
 public:
  Ad(HouseAdService& service, Kind kind) : service_(service), kind_(kind) {}

  void load() override {
    if (destroyed_) return;
    loaded_ = false;
    const bool fails = service_.settings_.failLoads || !service_.online();
    // Each kind starts its own way round the cards, so the three kinds seldom show the same one.
    const uint64_t cards = static_cast<uint64_t>(std::max(1, service_.cards_.creatives));
    creative_ = static_cast<int>((service_.random_() + static_cast<uint64_t>(kind_)) % cards);
    service_.schedule(shared_from_this(), fails ? Event::FailedToLoad : Event::Loaded, service_.latencyFrames());
  }

  bool isLoaded() const override { return loaded_ && !destroyed_; }

  void show() override {
    if (destroyed_ || kind_ == Kind::Banner) return;
    if (!isLoaded() || showing()) {
      if (kind_ == Kind::Rewarded) service_.schedule(shared_from_this(), Event::FailedToShow, 0);
      return;
    }
    loaded_ = false;  // one showing per load
    openCard();
    // Kept while it shows, whoever lets it go meanwhile (a screen left under it): its close
    // button must still work.
    service_.showing_.push_back(shared_from_this());
    service_.schedule(shared_from_this(), Event::Opening, 0);
  }

  void destroy() override {
    destroyed_ = true;
    loaded_ = false;
    closeLayer();
  }

  // On the worker thread, as it sends the event.
  void arrived(Event e) {
    if (destroyed_) return;
    if (e == Event::Loaded) {
      loaded_ = true;
      // A banner shows by itself once loaded; its strip is put up on the frame loop.
      if (kind_ == Kind::Banner) {
        std::weak_ptr<Ad> self = weak_from_this();
        service_.engine_.post([self] {
          if (auto ad = self.lock(); ad && !ad->destroyed_) ad->openBanner();
        });
      }
    }
    const std::function<void()>* listener = nullptr;
    switch (e) {
      case Event::Loaded: listener = &events.loaded; break;
      case Event::FailedToLoad: listener = &events.failedToLoad; break;
      case Event::Opening: listener = &events.opening; break;
      case Event::Closed: listener = &events.closed; break;
      case Event::EarnedReward: listener = &events.earnedReward; break;
      case Event::FailedToShow: listener = &events.failedToShow; break;
    }
    if (listener && *listener) (*listener)();
  }

 private:
  void openCard() {
    const bool rewarded = kind_ == Kind::Rewarded;
    std::weak_ptr<Ad> self = weak_from_this();
    const int creative = creative_;
    HouseAdService& service = service_;
    overlay_ = service_.engine_.openOverlay(
        [self, creative, rewarded, &service](engine::Scene& layer) {
          using namespace engine;
          uiObject(layer, "AdShade", nullptr, {0.5f, 0.5f}, {0, 0}, {4000, 3000}).addComponent<Image>().color =
              Color{0.02f, 0.06f, 0.05f, 0.92f};
          if (service.cards_.build)
            service.cards_.build(layer, creative, rewarded ? Kind::Rewarded : Kind::Interstitial);
          Presenter& presenter = addCloseAndCountdown(layer, self, rewarded);
          if (rewarded) {
            // Closing early is the player's right; it only forgoes the reward.
            presenter.closeAfter = 0;
            presenter.rewardAfter = framesOf(service.settings_.rewardedSeconds);
            presenter.rewarded = [self] {
              if (auto ad = self.lock()) ad->service_.schedule(ad, Event::EarnedReward, 0);
            };
          } else {
            presenter.closeAfter = framesOf(service.settings_.interstitialCloseSeconds);
          }
        },
        true);
    // Escape closes it once the close button shows, as a press on the button would.
    service_.engine_.bindOverlayKey(overlay_, SDL_SCANCODE_ESCAPE, kClose);
  }

  // The close button in the top right corner; an interstitial's countdown stands in its place
  // until it may be closed, a rewarded card's (to the reward) beside it. Both are run by the
  // card's presenter, returned for its timings.
  static Presenter& addCloseAndCountdown(engine::Scene& layer, const std::weak_ptr<Ad>& self, bool rewarded) {
    using namespace engine;
    GameObject& close = uiObject(layer, kClose, nullptr, {1, 1}, {-80, -80}, {120, 120}, 50);
    close.addComponent<Image>(sprite("ui_close", {96, 96}));
    close.setActive(rewarded);
    auto& button = close.addComponent<Button>();
    button.onClick.push_back([self] {
      if (auto ad = self.lock()) ad->closeCard();
    });
    GameObject& count =
        uiObject(layer, kCountdown, nullptr, {1, 1}, {rewarded ? -220.0f : -80.0f, -80}, {110, 110}, 50);
    count.addComponent<Image>(sprite("ui_countdown_bg", {420, 420})).raycastTarget = false;
    auto& text = count.addComponent<Text>("", 56, Color::rgb255(255, 248, 231));
    text.outline = 4;
    auto& presenter = layer.createObject("AdPresenter").addComponent<Presenter>();
    presenter.close = &button;
    presenter.countdown = &text;
    return presenter;
  }

  void openBanner() {
    const int creative = creative_;
    HouseAdService& service = service_;
    overlay_ = service_.engine_.openOverlay(
        [creative, &service](engine::Scene& layer) {
          if (service.cards_.build) service.cards_.build(layer, creative, Kind::Banner);
        },
        false);
  }

  bool showing() const { return overlay_ && service_.engine_.overlay(overlay_); }

  void closeCard() {
    if (!showing()) return;
    const std::shared_ptr<Ad> self = shared_from_this();  // closing lets the service's hold go
    closeLayer();
    service_.schedule(self, Event::Closed, 0);
  }

  void closeLayer() {
    if (overlay_) service_.engine_.closeOverlay(overlay_);
    overlay_ = 0;
    std::erase_if(service_.showing_, [this](const std::shared_ptr<Ad>& a) { return a.get() == this; });
  }

  HouseAdService& service_;
  Kind kind_;
  // Written by the worker as it sends an event, read on the frame loop: atomic.
  std::atomic<bool> loaded_{false};
  std::atomic<bool> destroyed_{false};
  int creative_ = 0;
  int overlay_ = 0;  // the overlay showing it (0: none); frame loop only
};

// ---- The service --------------------------------------------------------------------------------

HouseAdService::HouseAdService(engine::Engine& engine, HouseAdSettings settings, Cards cards)
    : engine_(engine), settings_(settings), cards_(std::move(cards)), random_(settings.seed) {
  engine_.setFramePoint([this](int64_t frame) { pump(frame); });
  if (kThreads) worker_ = std::thread([this] { work(); });
}

HouseAdService::~HouseAdService() {
  engine_.setFramePoint({});
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void HouseAdService::initialize(const std::string& appId) { appId_ = appId; }

std::shared_ptr<Advertisement> HouseAdService::create(Kind kind, const std::string& /*adUnitId*/) {
  return std::make_shared<Ad>(*this, kind);
}

bool HouseAdService::online() const { return engine_.platform().internetReachable(); }

int64_t HouseAdService::latencyFrames() {
  // Around the mean, from half to one and a half times it.
  const double share = 0.5 + static_cast<double>(random_() % 1001) / 1000.0;
  return std::max<int64_t>(1, std::llround(settings_.latencySeconds * kFramesPerSecond * share));
}

void HouseAdService::schedule(const std::shared_ptr<Ad>& ad, Event event, int64_t delayFrames) {
  std::lock_guard<std::mutex> lock(mutex_);
  jobs_.push_back({engine_.time().frameCount + delayFrames, ad, event, order_++});
}

std::vector<HouseAdService::Job> HouseAdService::takeDue(int64_t frame) {
  std::vector<Job> due;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->dueFrame <= frame) {
      due.push_back(*it);
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const Job& a, const Job& b) {
    return a.dueFrame != b.dueFrame ? a.dueFrame < b.dueFrame : a.order < b.order;
  });
  return due;
}

void HouseAdService::send(const std::vector<Job>& jobs) {
  for (const Job& j : jobs)
    if (auto ad = j.ad.lock()) ad->arrived(j.event);
}

void HouseAdService::pump(int64_t frame) {
  std::unique_lock<std::mutex> lock(mutex_);
  const bool due = std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.dueFrame <= frame; });
  if (!due) {
    sentUpTo_ = frame;
    return;
  }
  if (!kThreads) {
    // No second thread in this build: the events go out from here, still through the listeners'
    // hand-over to the frame loop.
    const std::vector<Job> sending = takeDue(frame);
    lock.unlock();
    send(sending);
    return;
  }
  frame_ = frame;
  wake_.notify_all();
  done_.wait(lock, [&] { return sentUpTo_ >= frame || stopping_; });
}

void HouseAdService::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || frame_ > sentUpTo_; });
    if (stopping_) return;
    const int64_t frame = frame_;
    const std::vector<Job> sending = takeDue(frame);
    lock.unlock();
    // The events go out on this thread, as an SDK's do; listeners hand them to the frame loop.
    send(sending);
    lock.lock();
    sentUpTo_ = frame;
    done_.notify_all();
  }
}

}  // namespace ads
