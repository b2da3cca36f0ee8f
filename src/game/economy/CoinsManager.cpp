#include "game/economy/CoinsManager.h"

#include <memory>
#include <string>

#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {
// Room for a 700-coin reward and more in flight at once, without growing while they fly.
constexpr int kTweenCapacity = 1250;
constexpr int kSequenceCapacity = 50;
}  // namespace

void CoinsManager::onStart() {
  scene().tweens().setCapacity(kTweenCapacity, kSequenceCapacity);
  if (target) targetPosition = PositionOf(*target);
  PrepareCoins();
}

void CoinsManager::SetCoins(int32_t value) {
  _c = value;
  if (coinUIText) coinUIText->text = std::to_string(_c);
}

void CoinsManager::PrepareCoins() {
  const auto before = coinsQueue.size();
  counter_flight::fill(scene(), gameObject(), animatedCoinTemplate.get(), maxCoins, coinsQueue);
  made_ += static_cast<int>(coinsQueue.size() - before);
}

engine::Vec3 CoinsManager::PositionOf(const engine::GameObject& uiObject) const {
  return counter_flight::pointOf(gameObject(), uiObject);
}

void CoinsManager::Animate(engine::Vec3 collectedCoinPosition, int amount) {
  // The stored balance already holds the rewards whose coins are still in the air, and those
  // coins will each add one as they arrive: counting from the balance less them, every flight,
  // one alone or several at once, ends on the stored balance.
  const int32_t stored = profile().getInt("Coins");
  SetCoins(saturatingAdd(stored, -counter_flight::inFlight(made_, coinsQueue)));
  if (amount < 1) return;
  auto flight = std::make_shared<Flight>(Flight{this, 0, amount});
  const counter_flight::Look look{spread, minAnimDuration, maxAnimDuration, easeType};
  counter_flight::launch(scene(), random(), coinsQueue, collectedCoinPosition, targetPosition, look, amount,
                         [flight](engine::GameObject& copy) { flight->manager->arrive(copy, *flight); });
}

void CoinsManager::AddCoins(engine::Vec3 collectedCoinPosition, int amount) { Animate(collectedCoinPosition, amount); }

void CoinsManager::arrive(engine::GameObject& copy, Flight& flight) {
  counter_flight::land(copy, coinsQueue);
  SetCoins(saturatingAdd(GetCoins(), 1));
  ++flight.count;
  counter_flight::arrivalSounds(profile(), flight.count == flight.amount, false, cpool.get(), cpoolFast.get());
}

}  // namespace tandleberry
