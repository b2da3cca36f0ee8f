#pragma once
// The advertising controller of a scene that shows advertisements: it holds the service's
// interstitial, rewarded and banner advertisements, asks for them and shows them, and pays the
// rewards of the two reward buttons: 50 coins or 2 gems for a rewarded advertisement watched to
// its end.
//
// The service's events come on its own thread. Each is handed to the frame loop (Engine::post)
// and handled there, so the handlers change buttons, labels, counters and the profile only on the
// frame loop's thread; one that arrives after the scene has ended finds nobody and is dropped.

#include <memory>
#include <string>

#include "ads/ad_service.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class AudioManager;
class CoinsManager;
class GemsManager;

class ad : public engine::Behaviour {
 public:
  ad();
  ad(const ad& other);
  ~ad() override;

  // What a rewarded advertisement pays.
  static constexpr int kRewardCoins = 50;
  static constexpr int kRewardGems = 2;

  // The service's identifiers: settings of the build.
  std::string App_ID;
  std::string InterstitialAdID;
  std::string Reward_Ad_ID;
  std::string BannerAdID;

  std::shared_ptr<ads::Advertisement> interstitial;
  std::shared_ptr<ads::Advertisement> adReward;
  std::shared_ptr<ads::Advertisement> bannerView;

  engine::Ref<engine::Button> btnR1;                // coins
  engine::Ref<engine::Button> btnR2;                // gems
  bool r1 = false;                                  // the reward asked for is coins
  bool r2 = false;                                  // ... gems
  bool menu = false;                                // the main menu's: the buttons offer coins and gems by name
  bool store = false;                               // the store's: both buttons read "Watch"
  engine::Ref<engine::GameObject> checkConnection;  // the no-connection popup, shown by activating it
  engine::Ref<CoinsManager> coinsManager;
  engine::Ref<GemsManager> gemsManager;
  engine::Ref<AudioManager> AudioM;
  std::string lang;

  void onStart() override;
  void onDestroy() override;

  void RequestInterstitial();
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestRewardAd();
  void ShowRewardAd();
  void RequestBanner();
  void DestroyBannerAd();
  void OnGetMoreCoinsClicked();
  void OnGetMoreGemsClicked();
  void updateResources(int actual, bool coins);

  // Interstitial and banner events.
  void HandleOnAdLoaded() {}
  void HandleOnAdFailedToLoad() {}
  void HandleOnAdOpened() {}
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication() {}
  // Rewarded advertisement events.
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad();
  void HandleRewardedAdOpening() {}
  void HandleRewardedAdFailedToShow();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

  // The label of a reward button: the text on the object named after the button with "Label".
  static engine::Text* labelOf(const engine::Button& button);

 private:
  ads::AdService* service() const;
  // An event listener that runs `handler` on the frame loop, if this controller still exists.
  std::function<void()> onFrameLoop(void (ad::*handler)());
  ads::Events interstitialEvents();
  void startReward(bool coins);
  // Both buttons usable again, the pressed one with its idle label.
  void restoreButtons();
  std::string idleLabel(bool coins) const;
  void setLabel(const engine::Ref<engine::Button>& button, const std::string& text);

  // What the listeners reach this controller through; let go when it ends.
  std::shared_ptr<ad*> self_;
};

}  // namespace tandleberry
