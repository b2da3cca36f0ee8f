#include "game/economy/GemsManager.h"

#include <memory>
#include <string>

#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {
// Below this many gems each arrival is heard on its own.
constexpr int kPouringGems = 10;
}  // namespace

void GemsManager::onStart() {
  if (target) targetPosition = PositionOf(*target);
  PrepareGems();
}

void GemsManager::SetGems(int32_t value) {
  _c = value;
  if (gemsUIText) gemsUIText->text = std::to_string(_c);
}

void GemsManager::PrepareGems() {
  // maxGems + 1 copies: the count runs while it is not above maxGems.
  if (maxGems < 0) return;
  const auto before = gemsQueue.size();
  counter_flight::fill(scene(), gameObject(), animatedGemTemplate.get(), maxGems + 1, gemsQueue);
  made_ += static_cast<int>(gemsQueue.size() - before);
}

engine::Vec3 GemsManager::PositionOf(const engine::GameObject& uiObject) const {
  return counter_flight::pointOf(gameObject(), uiObject);
}

void GemsManager::Animate(engine::Vec3 collectedCoinPosition, int amount) {
  // As for coins: from the stored balance less the gems still in the air.
  const int32_t stored = profile().getInt("Gems");
  SetGems(saturatingAdd(stored, -counter_flight::inFlight(made_, gemsQueue)));
  if (amount < 1) return;
  auto flight = std::make_shared<Flight>(Flight{this, 0, amount});
  const counter_flight::Look look{spread, minAnimDuration, maxAnimDuration, easeType};
  counter_flight::launch(scene(), random(), gemsQueue, collectedCoinPosition, targetPosition, look, amount,
                         [flight](engine::GameObject& copy) { flight->manager->arrive(copy, *flight); });
}

void GemsManager::AddGems(engine::Vec3 collectedCoinPosition, int amount) { Animate(collectedCoinPosition, amount); }

void GemsManager::arrive(engine::GameObject& copy, Flight& flight) {
  counter_flight::land(copy, gemsQueue);
  SetGems(saturatingAdd(GetGems(), 1));
  ++flight.count;
  counter_flight::arrivalSounds(profile(), flight.count == flight.amount, flight.amount < kPouringGems, gpool.get(),
                                gpoolFast.get());
}

}  // namespace tandleberry
