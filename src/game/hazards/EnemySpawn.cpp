#include "game/hazards/EnemySpawn.h"

#include "engine/random.h"

namespace tandleberry {

void EnemySpawn::spawnAt(const engine::Ref<engine::GameObject>& point) {
  if (!nme || !point) return;
  const engine::Vec3 p = point->position();
  instantiate(*nme, {p.x, p.y, 0});
}

// The first enemy comes at once; under the countdown it hangs in the air until play starts.
void EnemySpawn::onStart() { spawnAt(sapwnP); }

void EnemySpawn::onFrame() {
  if (!wait) startRoutine(Inst());
}

engine::Routine EnemySpawn::Inst() {
  wait = true;
  const int point = random().range(1, 3);
  // The wait's length is taken now; a later setSeconds governs the next wait only.
  co_await Behaviour::wait(seconds);
  spawnAt(point == 1 ? sapwnP : sapwnP2);
  wait = false;
}

}  // namespace tandleberry
