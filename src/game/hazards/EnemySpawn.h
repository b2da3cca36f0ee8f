#pragma once
#include "engine/coroutine.h"
#include "engine/object.h"

namespace tandleberry {

// Drops a copy of the enemy template at one of two spawn points, one wait of `seconds` after
// another, for the whole life of the play scene.
class EnemySpawn : public engine::Behaviour {
 public:
  bool wait = false;                        // a spawn wait is under way
  float seconds = 0.0f;                     // length of the next wait, set by the difficulty rule
  engine::Ref<engine::GameObject> nme;      // the enemy template
  engine::Ref<engine::GameObject> sapwnP;   // spawn point 1
  engine::Ref<engine::GameObject> sapwnP2;  // spawn point 2

  void onStart() override;
  void onFrame() override;

  float GetSeconds() const { return seconds; }
  void setSeconds(float sec) { seconds = sec; }

  engine::Routine Inst();

 private:
  void spawnAt(const engine::Ref<engine::GameObject>& point);
};

}  // namespace tandleberry
