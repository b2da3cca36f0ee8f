#pragma once
#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class AudioManager;
class CoinsManager;
class GemsManager;

// The eight challenges' rewards: challenge N pays `amount` coins, or gems when `coins` is false.
struct ChallengeReward {
  int amount;
  bool coins;
};
inline constexpr std::array<ChallengeReward, 8> kChallengeRewards{{
    {80, true},
    {120, true},
    {2, false},
    {7, false},
    {500, true},
    {5, false},
    {700, true},
    {10, false},
}};

// The challenges screen: which of the eight challenges are met ("reto1".."reto8" "done"), and a
// claim button per challenge that pays its reward once ("claimed1".."claimed8" "true"), the coins
// or gems flying into their counter.
class Challenges : public engine::Behaviour {
 public:
  // The claim buttons of challenges 1..8, and their labels.
  engine::Ref<engine::Button> ClaimB1, ClaimB2, ClaimB3, ClaimB4, ClaimB5, ClaimB6, ClaimB7, ClaimB8;
  engine::Ref<engine::Text> bt1, bt2, bt3, bt4, bt5, bt6, bt7, bt8;
  // Per challenge, the picture shown while it is not met, and the one shown once it is.
  engine::Ref<engine::Image> r1, r2, r3, r4, r5, r6, r7, r8;
  engine::Ref<engine::Image> r11, r22, r33, r44, r55, r66, r77, r88;
  engine::Ref<engine::Text> coins;  // the balances
  engine::Ref<engine::Text> Gems;

  engine::Ref<CoinsManager> coinsManager;
  engine::Ref<GemsManager> gemsManager;
  engine::Ref<AudioManager> AudioM;
  std::string lang;

  void onStart() override;

  void Claim1();
  void Claim2();
  void Claim3();
  void Claim4();
  void Claim5();
  void Claim6();
  void Claim7();
  void Claim8();

  // Pays one claim, once: `_claimed` is the claim key, `boool` "true" for coins (anything else
  // pays gems), `but` the claim button.
  void claimed(const std::string& _claimed, int amount, const std::string& boool, engine::Button* but);
  // Adds `actual` to the stored "Coins", or to "Gems" when `coins` is false.
  void updateResources(int actual, bool coins);
  void Back();

 private:
  void claim(int n);
  // The banner at the bottom of the screen belongs to the scene's `ad` object, which comes with
  // the advertising service; these two are the one place that asks it for the banner and to
  // remove it.
  void requestBanner();
  void destroyBannerAd();
};

}  // namespace tandleberry
