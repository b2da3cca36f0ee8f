#pragma once
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class BackPackLimits;
class ChallengeCompleted;
class EnemySpawn;
class FoodSpawn;

// The score of the game in play, and the difficulty rule it drives.
class Scoree : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> scoreText;
  int score = 0;
  bool rotten = false;
  engine::Ref<EnemySpawn> nmeS;
  engine::Ref<FoodSpawn> foodSp;
  engine::Ref<ChallengeCompleted> cc;
  engine::Ref<BackPackLimits> backPackLimits;

  void onStart() override;
  void increaseScore();
  void Difficulty();
  int GetScore() const { return score; }
  void SetScore(int sc) { score = sc; }
  bool GetRotten() const { return rotten; }
};

}  // namespace tandleberry
