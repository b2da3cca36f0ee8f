#include "game/hazards/rottenFood.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/common/Tags.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/hazards/DecreaseChance.h"
#include "game/hazards/Power.h"
#include "game/menus/AudioManager.h"

namespace tandleberry {

namespace {
constexpr int kRotSeconds = 31;
}

void rottenFood::onStart() {
  lookUp(foodSp, tags::kFoodSpawn);
  lookUp(AudioM, tags::kAudioManager);
  lookUp(dc, tags::kDeC);
  if (auto* p = scene().findObjectOfType<Power>()) power = p;
}

// A fruit already given back waits only for its removal at the end of the frame; it must not
// give its place back a second time nor cost another chance.
bool rottenFood::usedUp() const { return rottenF && rottenF->isPendingRemoval(); }

void rottenFood::useUp() {
  sumP();
  if (rottenF) destroy(*rottenF);
}

void rottenFood::onFrame() {
  if (usedUp()) return;
  secondsDes += time().deltaTime;
  if (static_cast<int>(secondsDes) == kRotSeconds) {
    useUp();
    secondsDes = 0;
  }
}

void rottenFood::onTriggerEnter(engine::GameObject& other) {
  if (other.tag() != tags::kPlayer || usedUp()) return;
  if (power && power->healing) return;
  if (AudioM) AudioM->PlayToxic();
  if (!dc) return;
  dc->Infected();
  if (dc->GetEatenR()) {
    useUp();
    dc->SetEatenR(false);
  }
}

void rottenFood::sumP() {
  if (!foodSp) return;
  if (int* capacity = foodSp->capacityOf(platform)) *capacity += 1;
  if (bool* full = foodSp->fullFlagOf(platform)) *full = false;
  std::erase_if(foodSp->InstRotten, [this](float x) { return Rem(x); });
}

}  // namespace tandleberry
