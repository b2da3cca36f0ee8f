#include "game/menus/ad.h"

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/common/Tags.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/GemsManager.h"
#include "game/menus/AudioManager.h"
#include "game/profile/StoredInt.h"

// Set by the build (CMake cache variables TANDLEBERRY_AD_*).
#ifndef TANDLEBERRY_AD_APP_ID
#define TANDLEBERRY_AD_APP_ID "tandleberry-house-app"
#endif
#ifndef TANDLEBERRY_AD_INTERSTITIAL_ID
#define TANDLEBERRY_AD_INTERSTITIAL_ID "tandleberry-house-interstitial"
#endif
#ifndef TANDLEBERRY_AD_REWARDED_ID
#define TANDLEBERRY_AD_REWARDED_ID "tandleberry-house-rewarded"
#endif
#ifndef TANDLEBERRY_AD_BANNER_ID
#define TANDLEBERRY_AD_BANNER_ID "tandleberry-house-banner"
#endif

namespace tandleberry {

ad::ad()
    : App_ID(TANDLEBERRY_AD_APP_ID),
      InterstitialAdID(TANDLEBERRY_AD_INTERSTITIAL_ID),
      Reward_Ad_ID(TANDLEBERRY_AD_REWARDED_ID),
      BannerAdID(TANDLEBERRY_AD_BANNER_ID),
      self_(std::make_shared<ad*>(this)) {}

// A copy is a controller of its own: it never shares the original's advertisements or listeners.
ad::ad(const ad& o)
    : Behaviour(o),
      App_ID(o.App_ID),
      InterstitialAdID(o.InterstitialAdID),
      Reward_Ad_ID(o.Reward_Ad_ID),
      BannerAdID(o.BannerAdID),
      btnR1(o.btnR1),
      btnR2(o.btnR2),
      menu(o.menu),
      store(o.store),
      checkConnection(o.checkConnection),
      self_(std::make_shared<ad*>(this)) {}

ad::~ad() = default;

ads::AdService* ad::service() const { return engine().service<ads::AdService>(); }

std::function<void()> ad::onFrameLoop(void (ad::*handler)()) {
  engine::Engine* loop = &engine();
  std::weak_ptr<ad*> self = self_;
  // Runs on the service's thread: only the hand-over happens there.
  return [loop, self, handler] {
    loop->post([self, handler] {
      if (auto alive = self.lock()) ((**alive).*handler)();
    });
  };
}

ads::Events ad::interstitialEvents() {
  ads::Events e;
  e.loaded = onFrameLoop(&ad::HandleOnAdLoaded);
  e.failedToLoad = onFrameLoop(&ad::HandleOnAdFailedToLoad);
  e.opening = onFrameLoop(&ad::HandleOnAdOpened);
  e.closed = onFrameLoop(&ad::HandleOnAdClosed);
  e.leavingApplication = onFrameLoop(&ad::HandleOnAdLeavingApplication);
  return e;
}

void ad::onStart() {
  r1 = false;
  r2 = false;
  lang = profile().getString("_language");
  if (ads::AdService* s = service()) s->initialize(App_ID);
  coinsManager = scene().findObjectOfType<CoinsManager>();
  gemsManager = scene().findObjectOfType<GemsManager>();
  lookUp(AudioM, tags::kAudioManager);
  if (menu || store) {
    setLabel(btnR1, idleLabel(true));
    setLabel(btnR2, idleLabel(false));
  }
}

void ad::onDestroy() {
  // The scene ends and no listener reaches this controller now. Its banner leaves with it; an
  // interstitial shown as the scene was left stays up over the next one until it is closed.
  self_.reset();
  if (bannerView) bannerView->destroy();
}

// ---- Interstitial and banner ------------------------------------------------------------------

void ad::RequestInterstitial() {
  DestroyInterstitialAd();
  ads::AdService* s = service();
  if (!s) return;
  interstitial = s->create(ads::Kind::Interstitial, InterstitialAdID);
  interstitial->events = interstitialEvents();
  interstitial->load();
}

void ad::ShowInterstitialAd() {
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void ad::DestroyInterstitialAd() {
  if (!interstitial) return;
  interstitial->destroy();
  interstitial.reset();
}

void ad::HandleOnAdClosed() { DestroyInterstitialAd(); }

void ad::RequestBanner() {
  ads::AdService* s = service();
  if (!s) return;
  bannerView = s->create(ads::Kind::Banner, BannerAdID);
  bannerView->events = interstitialEvents();
  bannerView->load();
}

void ad::DestroyBannerAd() {
  if (!bannerView) return;
  bannerView->destroy();
  bannerView.reset();
}

// ---- Rewarded advertisement -------------------------------------------------------------------

void ad::RequestRewardAd() {
  ads::AdService* s = service();
  if (!s) {
    // Nothing to ask: as a load that failed.
    HandleRewardedAdFailedToLoad();
    return;
  }
  adReward = s->create(ads::Kind::Rewarded, Reward_Ad_ID);
  ads::Events e;
  e.loaded = onFrameLoop(&ad::HandleRewardedAdLoaded);
  e.failedToLoad = onFrameLoop(&ad::HandleRewardedAdFailedToLoad);
  e.opening = onFrameLoop(&ad::HandleRewardedAdOpening);
  e.failedToShow = onFrameLoop(&ad::HandleRewardedAdFailedToShow);
  e.earnedReward = onFrameLoop(&ad::HandleUserEarnedReward);
  e.closed = onFrameLoop(&ad::HandleRewardedAdClosed);
  adReward->events = std::move(e);
  adReward->load();
}

void ad::ShowRewardAd() {
  if (adReward && adReward->isLoaded()) adReward->show();
}

void ad::OnGetMoreCoinsClicked() { startReward(true); }
void ad::OnGetMoreGemsClicked() { startReward(false); }

void ad::startReward(bool coins) {
  if (!engine().platform().internetReachable()) {
    if (checkConnection) checkConnection->setActive(true);
    return;
  }
  r1 = coins;
  r2 = !coins;
  if (btnR1) btnR1->interactable = false;
  if (btnR2) btnR2->interactable = false;
  setLabel(coins ? btnR1 : btnR2, lang == "sp" ? "         Cargando..." : "         Loading...");
  RequestRewardAd();
}

void ad::HandleRewardedAdLoaded() { ShowRewardAd(); }

void ad::HandleRewardedAdFailedToLoad() {
  // Left as it was, both buttons would stay unusable with the loading label until the scene is
  // loaded again: they come back as after a close, and the player learns why.
  restoreButtons();
  if (checkConnection) checkConnection->setActive(true);
}

void ad::HandleRewardedAdFailedToShow() { restoreButtons(); }

void ad::HandleUserEarnedReward() {
  if (AudioM && AudioM->reward) AudioM->reward->play();
  // The flight first: it shows the stored balance and counts up as the coins arrive; the balance
  // is raised in the profile right after.
  if (r1) {
    if (coinsManager && btnR1) coinsManager->AddCoins(coinsManager->PositionOf(btnR1->gameObject()), kRewardCoins);
    updateResources(kRewardCoins, true);
  } else if (r2) {
    if (gemsManager && btnR2) gemsManager->AddGems(gemsManager->PositionOf(btnR2->gameObject()), kRewardGems);
    updateResources(kRewardGems, false);
  }
}

void ad::HandleRewardedAdClosed() { restoreButtons(); }

void ad::restoreButtons() {
  if (!r1 && !r2) return;
  if (btnR1) btnR1->interactable = true;
  if (btnR2) btnR2->interactable = true;
  if (menu || store) setLabel(r1 ? btnR1 : btnR2, idleLabel(r1));
}

void ad::updateResources(int actual, bool coins) { addToStoredInt(profile(), coins ? "Coins" : "Gems", actual); }

std::string ad::idleLabel(bool coins) const {
  const bool spanish = lang == "sp";
  if (menu) {
    if (coins) return spanish ? "Obtener 50 Monedas" : "Get\n50 Coins";
    return spanish ? "Obtener 2 Gemas" : "Get\n2 Gems";
  }
  return spanish ? "      Mirar" : "      Watch";
}

engine::Text* ad::labelOf(const engine::Button& button) {
  engine::GameObject* label = button.scene().findByName(button.gameObject().name() + "Label");
  return label ? label->getComponent<engine::Text>() : nullptr;
}

void ad::setLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
  if (!button) return;
  if (engine::Text* label = labelOf(*button)) label->text = text;
}

}  // namespace tandleberry
