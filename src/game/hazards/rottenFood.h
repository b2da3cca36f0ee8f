#pragma once
#include "engine/object.h"

namespace tandleberry {

class AudioManager;
class DecreaseChance;
class FoodSpawn;
class Power;

// A rotten fruit: touching it costs a chance, unless the potion is healing; left alone it rots
// away after 31 s of game time. Either way it gives its place back to the fruit spawner first.
class rottenFood : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> rottenF;  // the fruit's root object
  engine::Ref<FoodSpawn> foodSp;
  engine::Ref<AudioManager> AudioM;
  float secondsDes = 0.0f;  // age in game seconds
  engine::Ref<DecreaseChance> dc;
  int platform = 0;        // written on the template by the spawner before each copy
  float xPosition = 0.0f;  // likewise
  engine::Ref<Power> power;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::GameObject& other) override;

  void sumP();
  bool Rem(float i) const { return i == xPosition; }

 private:
  bool usedUp() const;
  void useUp();
};

}  // namespace tandleberry
