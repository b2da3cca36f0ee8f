#pragma once
#include <cstdint>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "game/economy/CounterFlight.h"

namespace tandleberry {

// The on-screen coin counter of a screen that pays rewards: when a reward is paid, small coin
// pictures fly from the rewarding button to the counter, and each that arrives adds one to the
// shown number and clinks. It only shows: the caller writes the reward to "Coins".
class CoinsManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> coinUIText;                  // the counter's number
  engine::Ref<engine::GameObject> animatedCoinTemplate;  // the flying coin picture
  engine::Ref<engine::GameObject> target;                // where coins fly to; only its place is used
  int32_t maxCoins = 0;                                  // how many copies the pool holds
  counter_flight::Pool coinsQueue;                       // the free copies
  float minAnimDuration = 0.5f;                          // seconds
  float maxAnimDuration = 1.0f;
  engine::Ease easeType = engine::Ease::Linear;
  float spread = 0;  // largest sideways offset of a copy's start
  // Where every flight ends; replaced at creation by where `target` stands.
  engine::Vec3 targetPosition{1.951f, 2.854f, 90};
  engine::Ref<engine::AudioSource> cpool;      // one coin, and the close of a flight
  engine::Ref<engine::AudioSource> cpoolFast;  // coins pouring in

  void onStart() override;

  // The number shown. Setting it writes it to coinUIText.
  int32_t GetCoins() const { return _c; }
  void SetCoins(int32_t value);

  void PrepareCoins();
  // Shows the stored balance and starts up to `amount` coins flying from `collectedCoinPosition`
  // (a position as PositionOf gives) to the counter.
  void Animate(engine::Vec3 collectedCoinPosition, int amount);
  void AddCoins(engine::Vec3 collectedCoinPosition, int amount);

  // Where a UI object (the button that pays) stands, as a position Animate starts from.
  engine::Vec3 PositionOf(const engine::GameObject& uiObject) const;

 private:
  // One call of Animate: its copies share it until the last has arrived.
  struct Flight {
    CoinsManager* manager;
    int count;
    int amount;
  };
  void arrive(engine::GameObject& copy, Flight& flight);
  int made_ = 0;  // copies in the pool or in the air
  int32_t _c = 0;
};

}  // namespace tandleberry
