/*
 * Adds the points for an eaten fruit, then updates the challenge panels, the score text and the
 * difficulty from the new total. Difficulty passes the enemy interval to the enemy spawner and
 * unlocks fruit tiers in the food spawner.
 */
#include "game/gameplay/Scoree.h"

#include <string>

#include "engine/scene.h"
#include "game/common/Tags.h"
#include "game/gameplay/BackPackLimits.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/hazards/EnemySpawn.h"
#include "game/menus/ChallengeCompleted.h"

namespace tandleberry {

void Scoree::onStart() {
  lookUp(nmeS, tags::kEnemySp);
  lookUp(foodSp, tags::kFoodSpawn);
  backPackLimits = scene().findObjectOfType<BackPackLimits>();
  cc = scene().findObjectOfType<ChallengeCompleted>();
  score = 0;
  if (scoreText) scoreText->text = "0";
  Difficulty();
}

// The points depend on the spawner's tier flags, so they must still describe the eaten fruit when
// this is called.
void Scoree::increaseScore() {
  if (foodSp && foodSp->GetGoldenInst())
    score += 3;
  else if (foodSp && foodSp->GetMRareInst())
    score += 5;
  else if (foodSp && foodSp->GetURareInst())
    score += 8;
  else
    score += 1;
  // The thresholds add up: 160 asks for "reto3" and "reto5", and each later fruit asks again.
  if (score >= 100 && cc) {
    cc->ShowPanel("reto3");
    if (score >= 150) cc->ShowPanel("reto5");
    if (score >= 200) cc->ShowPanel("reto7");
  }
  if (scoreText) scoreText->text = std::to_string(score);
  Difficulty();
}

void Scoree::Difficulty() {
  auto interval = [this](float s) {
    if (nmeS) nmeS->setSeconds(s);
  };
  // Without a BackPackLimits object every tier counts as having room.
  const bool full1 = backPackLimits && backPackLimits->getLimit1();
  const bool full2 = backPackLimits && backPackLimits->getLimit2();
  const bool full3 = backPackLimits && backPackLimits->getLimit3();
  if (score <= 14) {
    interval(10);
    if (!full1 && foodSp) foodSp->SetGolden(true);
  } else if (score <= 19) {
    interval(9);
  } else if (score <= 24) {
    interval(8);
    if (!full2 && foodSp) foodSp->SetMRare(true);
  } else if (score <= 64) {
    interval(7);
    if (!full3 && foodSp) foodSp->SetURare(true);
  } else if (score <= 79) {
    interval(6);
  } else if (score <= 89) {
    // The interval stays as it is.
  } else if (score <= 99) {
    interval(5);
  } else {
    // From 100 on the enemy interval keeps its last value, and rotten stays true.
    rotten = true;
  }
}

}  // namespace tandleberry
