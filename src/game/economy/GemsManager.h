#pragma once
#include <cstdint>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "game/economy/CounterFlight.h"

namespace tandleberry {

// The gem counter, CoinsManager's twin for "Gems": the same flights, except that it leaves the
// tweening capacity alone, its pool holds maxGems + 1 copies, and a reward below 10 gems plays the
// single gem sound at every arrival instead of the pouring one.
class GemsManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> gemsUIText;
  engine::Ref<engine::GameObject> animatedGemTemplate;
  engine::Ref<engine::GameObject> target;
  int32_t maxGems = -1;  // the pool holds maxGems + 1 copies
  counter_flight::Pool gemsQueue;
  float minAnimDuration = 0.5f;
  float maxAnimDuration = 1.0f;
  engine::Ease easeType = engine::Ease::Linear;
  float spread = 0;
  engine::Vec3 targetPosition{3.255f, 2.849f, 90};
  engine::Ref<engine::AudioSource> gpool;      // one gem, and the close of a flight
  engine::Ref<engine::AudioSource> gpoolFast;  // gems pouring in (10 or more)

  void onStart() override;

  int32_t GetGems() const { return _c; }
  void SetGems(int32_t value);

  void PrepareGems();
  void Animate(engine::Vec3 collectedCoinPosition, int amount);
  void AddGems(engine::Vec3 collectedCoinPosition, int amount);

  engine::Vec3 PositionOf(const engine::GameObject& uiObject) const;

 private:
  struct Flight {
    GemsManager* manager;
    int count;
    int amount;
  };
  void arrive(engine::GameObject& copy, Flight& flight);
  int made_ = 0;
  int32_t _c = 0;
};

}  // namespace tandleberry
