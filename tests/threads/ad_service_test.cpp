// The house advertising service on its own: its events come on its worker thread and, handed over
// with Engine::post, are handled on the frame loop; a full-screen card suspends the scene beneath.
// Built and run under ThreadSanitizer too (scripts/test.sh), which reports any access the two
// threads share without order.

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "ads/house_ads.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "tests/support/test_engine.h"

namespace {

using ads::HouseAdService;
using ads::Kind;

// What an advertisement told its listener, as the frame loop saw it.
struct Heard {
  engine::Engine& loop;
  std::mutex mutex;
  std::vector<std::thread::id> senders;  // the threads the events came on
  std::vector<std::string> events;       // handled on the frame loop, in order
  std::vector<std::thread::id> handlers;
  std::vector<int64_t> frames;

  explicit Heard(engine::Engine& e) : loop(e) {}
  std::function<void()> listener(std::string name) {
    return [this, name] {
      {
        std::lock_guard<std::mutex> lock(mutex);
        senders.push_back(std::this_thread::get_id());
      }
      loop.post([this, name] {
        events.push_back(name);
        handlers.push_back(std::this_thread::get_id());
        frames.push_back(loop.time().frameCount);
      });
    };
  }
  ads::Events all() {
    ads::Events e;
    e.loaded = listener("loaded");
    e.failedToLoad = listener("failedToLoad");
    e.opening = listener("opening");
    e.closed = listener("closed");
    e.earnedReward = listener("earnedReward");
    e.failedToShow = listener("failedToShow");
    return e;
  }
  bool has(const std::string& name) const { return std::find(events.begin(), events.end(), name) != events.end(); }
};

// Counts the frames the scene beneath runs.
struct Stepper : engine::Behaviour {
  int frames = 0;
  void onFrame() override { ++frames; }
};

struct AdFixture : ::testing::Test {
  std::unique_ptr<testing_support::TestEngine> t;
  Stepper* stepper = nullptr;
  std::unique_ptr<HouseAdService> service;

  void SetUp() override { start({}); }

  void start(ads::HouseAdSettings settings, uint64_t seed = 5) {
    service.reset();
    t = testing_support::engineWithScene(
        [this](engine::Scene& s) { stepper = &s.createObject("Stepper").addComponent<Stepper>(); }, seed);
    ads::Cards cards;
    cards.creatives = 3;
    cards.build = [](engine::Scene& layer, int creative, Kind) {
      layer.createObject("Card").addComponent<engine::Text>("card " + std::to_string(creative), 40);
    };
    service = std::make_unique<HouseAdService>(**t, settings, cards);
  }
  void TearDown() override {
    service.reset();
    t.reset();
  }

  // Runs frames until `done` holds or `limit` frames have passed; the frames it took.
  int runUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      t->frames(1);
    }
    return -1;
  }
  void press(const char* button) {
    (*t)->queueButtonEvent(engine::InputEvent::Kind::Press, button);
    (*t)->queueButtonEvent(engine::InputEvent::Kind::Release, button);
    t->frames(1);
  }
  // An advertisement of this kind, telling `heard` what it hears, its load asked for.
  std::shared_ptr<ads::Advertisement> loading(Kind kind, Heard& heard) {
    auto ad = service->create(kind, "unit");
    ad->events = heard.all();
    ad->load();
    return ad;
  }
  bool closeShown() {
    const engine::GameObject* close = (*t)->inputScene().findByName(HouseAdService::kClose);
    return (*t)->suspended() && close && close->activeInHierarchy();
  }
};

TEST_F(AdFixture, EventsComeFromTheServiceThreadAndAreHandledOnTheFrameLoop) {
  Heard heard(**t);
  auto interstitial = loading(Kind::Interstitial, heard);
  ASSERT_GE(runUntil([&] { return heard.has("loaded"); }), 1);
  EXPECT_TRUE(interstitial->isLoaded());
  ASSERT_EQ(heard.senders.size(), 1u);
  EXPECT_NE(heard.senders[0], std::this_thread::get_id());
  EXPECT_EQ(heard.handlers[0], std::this_thread::get_id());

  // The same seed meets the load on the same frame; the latency is drawn from it, not the clock.
  const int64_t frame = heard.frames[0];
  start({});
  Heard again(**t);
  auto second = loading(Kind::Interstitial, again);
  runUntil([&] { return again.has("loaded"); });
  ASSERT_EQ(again.frames.size(), 1u);
  EXPECT_EQ(again.frames[0], frame);
}

TEST_F(AdFixture, LoadsFailOfflineAndWhenMadeToFail) {
  for (bool offline : {true, false}) {
    ads::HouseAdSettings settings;
    settings.failLoads = !offline;
    start(settings);
    if (offline) (*t)->platform().setReachable(false);
    Heard heard(**t);
    auto rewarded = loading(Kind::Rewarded, heard);
    EXPECT_GE(runUntil([&] { return heard.has("failedToLoad"); }), 1) << (offline ? "offline" : "made to fail");
    EXPECT_FALSE(rewarded->isLoaded());
    rewarded->show();  // not loaded: it cannot show
    t->frames(2);
    EXPECT_FALSE((*t)->suspended());
    EXPECT_TRUE(heard.has("failedToShow"));
    EXPECT_FALSE(heard.has("loaded"));
  }
}

TEST_F(AdFixture, AnInterstitialSuspendsTheSceneUntilItIsClosed) {
  Heard heard(**t);
  auto interstitial = loading(Kind::Interstitial, heard);
  runUntil([&] { return interstitial->isLoaded(); });
  interstitial->show();
  t->frames(1);
  ASSERT_TRUE((*t)->suspended());
  const int before = stepper->frames;
  const double gameTime = (*t)->time().time;
  // Escape and presses on the scene beneath do nothing while the close button is not up.
  (*t)->keyDown(SDL_SCANCODE_ESCAPE);
  (*t)->keyUp(SDL_SCANCODE_ESCAPE);
  const int shownAfter = runUntil([&] { return closeShown(); });
  EXPECT_NEAR(shownAfter, 180, 2);  // three seconds
  EXPECT_EQ(stepper->frames, before);
  EXPECT_EQ((*t)->time().time, gameTime);
  EXPECT_TRUE(heard.has("opening"));
  EXPECT_FALSE(heard.has("closed"));

  (*t)->keyDown(SDL_SCANCODE_ESCAPE);  // now Escape presses the close button
  (*t)->keyUp(SDL_SCANCODE_ESCAPE);
  t->frames(3);
  EXPECT_FALSE((*t)->suspended());
  EXPECT_TRUE(heard.has("closed"));
  EXPECT_GT(stepper->frames, before);
  EXPECT_GT((*t)->time().time, gameTime);
  EXPECT_FALSE(interstitial->isLoaded());  // one showing per load
}

TEST_F(AdFixture, ARewardedAdvertisementPaysOnlyWhenWatchedToItsEnd) {
  const struct {
    int closeAfterFrames;
    bool pays;
  } cases[] = {{60, false}, {299, false}, {301, true}, {400, true}};
  for (const auto& c : cases) {
    start({});
    Heard heard(**t);
    auto rewarded = loading(Kind::Rewarded, heard);
    runUntil([&] { return rewarded->isLoaded(); });
    rewarded->show();
    t->frames(1);
    ASSERT_TRUE(closeShown()) << "a rewarded card may be closed at once";
    t->frames(c.closeAfterFrames - 1);
    press(HouseAdService::kClose);
    t->frames(2);
    EXPECT_FALSE((*t)->suspended());
    EXPECT_EQ(heard.has("earnedReward"), c.pays) << "closed after " << c.closeAfterFrames << " frames";
    ASSERT_TRUE(heard.has("closed"));
    // The reward, when paid, comes before the close.
    if (c.pays) {
      EXPECT_LT(std::find(heard.events.begin(), heard.events.end(), "earnedReward"),
                std::find(heard.events.begin(), heard.events.end(), "closed"));
    }
  }
}

TEST_F(AdFixture, ABannerShowsOverARunningSceneUntilDestroyed) {
  Heard heard(**t);
  auto banner = loading(Kind::Banner, heard);
  runUntil([&] { return !(*t)->shownOverlays().empty(); });
  ASSERT_EQ((*t)->shownOverlays().size(), 1u);
  EXPECT_FALSE((*t)->suspended());
  const int before = stepper->frames;
  t->frames(10);
  EXPECT_EQ(stepper->frames, before + 10);
  banner->destroy();
  EXPECT_TRUE((*t)->shownOverlays().empty());
  // A destroyed advertisement tells nothing more.
  const size_t heardBefore = heard.events.size();
  banner->load();
  t->frames(120);
  EXPECT_EQ(heard.events.size(), heardBefore);
}

TEST_F(AdFixture, AnAdvertisementLetGoWhileLoadingTellsNobody) {
  Heard heard(**t);
  { auto interstitial = loading(Kind::Interstitial, heard); }
  t->frames(200);
  EXPECT_TRUE(heard.events.empty());
}

}  // namespace

namespace {

// Tasks posted from other threads while frames run, as a phone SDK's events come at any moment:
// every one runs once, on the frame loop, and those from one thread in the order posted.
TEST(PostedWork, TasksFromOtherThreadsRunOnTheFrameLoopInOrder) {
  auto t = testing_support::engineWithScene([](engine::Scene&) {});
  constexpr int kThreads = 4, kTasks = 2000;
  std::vector<std::vector<int>> seen(kThreads);  // touched on the frame loop only
  std::atomic<int> offLoop{0};
  const std::thread::id loop = std::this_thread::get_id();
  std::vector<std::thread> posters;
  std::atomic<bool> go{false};
  for (int p = 0; p < kThreads; ++p) {
    posters.emplace_back([&, p] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kTasks; ++i)
        (*t)->post([&, p, i] {
          if (std::this_thread::get_id() != loop) ++offLoop;
          seen[static_cast<size_t>(p)].push_back(i);
        });
    });
  }
  go = true;
  size_t total = 0;
  for (int frame = 0; frame < 100000 && total < size_t{kThreads} * kTasks; ++frame) {
    t->frames(1);
    total = 0;
    for (const auto& s : seen) total += s.size();
  }
  for (auto& p : posters) p.join();
  t->frames(1);
  EXPECT_EQ(offLoop.load(), 0);
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<size_t>(kTasks));
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
  }
}

}  // namespace
