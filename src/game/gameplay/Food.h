#pragma once
#include "engine/object.h"

namespace tandleberry {

class AudioManager;
class BackPackLimits;
class ChallengeCompleted;
class FoodSpawn;
class GOMenu;
class Load;
class Scoree;

// A fruit in play: collected at the character's first touch.
class Food : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> food, goldenFood, mRareFood, uRareFood;
  int platform = 0;
  bool etn = false;
  engine::Ref<Scoree> score;
  engine::Ref<GOMenu> gMenu;
  engine::Ref<FoodSpawn> foodSp;
  engine::Ref<AudioManager> AudioM;
  engine::Ref<Load> load;
  engine::Ref<ChallengeCompleted> cc;
  engine::Ref<BackPackLimits> backPackLimits;

  void onStart() override;
  void onTriggerEnter(engine::GameObject& other) override;

  bool GetEaten() const { return etn; }
  void SetEaten(bool eat) { etn = eat; }
  void sumP();

 private:
  bool collected_ = false;  // a fruit is collected once, even if touched twice before it goes
};

}  // namespace tandleberry
