/*
 * Turns the character's touch of a fruit into freed platform room, used backpack room, tier
 * counts, challenge panels and score. The fruit does not hold its own tier: it is read from the
 * flags FoodSpawn set at its last normal spawn, so this relies on one such fruit being in play at
 * a time. Setting `etn` tells FoodSpawn that the next fruit may come. A partner that was not found
 * has its step skipped.
 */
#include "game/gameplay/Food.h"

#include <string>

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/common/Tags.h"
#include "game/gameplay/BackPackLimits.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/gameplay/Load.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/GOMenu.h"
#include "game/menus/AudioManager.h"
#include "game/menus/ChallengeCompleted.h"

namespace tandleberry {

void Food::onStart() {
  lookUp(score, tags::kScore);
  lookUp(gMenu, tags::kGoMenuPanel);
  lookUp(foodSp, tags::kFoodSpawn);
  lookUp(AudioM, tags::kAudioManager);
  lookUp(load, tags::kLoad);
  cc = scene().findObjectOfType<ChallengeCompleted>();
  backPackLimits = scene().findObjectOfType<BackPackLimits>();
}

// Returns the unit of room that FoodSpawn took when it placed this fruit. A platform outside 1 to
// 10 gives null and changes nothing.
void Food::sumP() {
  if (!foodSp) return;
  if (int* capacity = foodSp->capacityOf(platform)) {
    *capacity += 1;
    *foodSp->fullFlagOf(platform) = false;
  }
}

namespace {
// Uses one unit of the backpack's room for a rarer tier; the last unit locks the tier.
void useRoom(int& room, bool& full, void (FoodSpawn::*unlock)(bool), FoodSpawn* spawner, engine::Text* text) {
  // With room 2, the first fruit leaves 1 and shows "1". The next one closes the tier and shows
  // "0", while the field itself stays at 1.
  if (room > 1) {
    room -= 1;
    if (text) text->text = std::to_string(room);
    return;
  }
  if (spawner) (spawner->*unlock)(false);
  full = true;
  if (text) text->text = "0";
}
}  // namespace

void Food::onTriggerEnter(engine::GameObject& other) {
  if (other.tag() != tags::kPlayer || collected_) return;
  collected_ = true;
  etn = true;
  sumP();

  // At most one of the three can be true, and without a spawner the fruit counts as common.
  const bool rare = foodSp && foodSp->GetGoldenInst();
  const bool epic = !rare && foodSp && foodSp->GetMRareInst();
  const bool legendary = !rare && !epic && foodSp && foodSp->GetURareInst();
  if (rare || epic || legendary) {
    if (AudioM && AudioM->chewing2) AudioM->chewing2->play();
  } else if (AudioM) {
    AudioM->PlayChewing();
  }
  BackPackLimits* room = backPackLimits.get();
  if (rare) {
    if (gMenu) gMenu->asRare += 1;
    if (room)
      useRoom(room->rare1, room->limit1, &FoodSpawn::SetGolden, foodSp.get(), load ? load->fTxt1.get() : nullptr);
    if (goldenFood) destroy(*goldenFood);
  } else if (epic) {
    if (gMenu) gMenu->asMRare += 1;
    if (room)
      useRoom(room->rare2, room->limit2, &FoodSpawn::SetMRare, foodSp.get(), load ? load->fTxt2.get() : nullptr);
    if (gMenu && gMenu->asMRare == 5 && cc) cc->ShowPanel("reto6");
    if (mRareFood) destroy(*mRareFood);
  } else if (legendary) {
    if (gMenu) gMenu->asURare += 1;
    if (room)
      useRoom(room->rare3, room->limit3, &FoodSpawn::SetURare, foodSp.get(), load ? load->fTxt3.get() : nullptr);
    if (gMenu && gMenu->asURare == 3 && cc) cc->ShowPanel("reto8");
    if (uRareFood) destroy(*uRareFood);
  } else {
    if (gMenu) {
      gMenu->asNormal += 1;
      // Equality makes each panel appear once, as the count passes its mark.
      if (cc && gMenu->asNormal == 50) cc->ShowPanel("reto1");
      if (cc && gMenu->asNormal == 80) cc->ShowPanel("reto2");
      if (cc && gMenu->asNormal == 120) cc->ShowPanel("reto4");
    }
    if (food) destroy(*food);
  }
  if (score) score->increaseScore();
}

}  // namespace tandleberry
