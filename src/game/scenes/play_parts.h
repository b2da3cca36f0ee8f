#pragma once
// What the play scene's builder hands from the world part to the interface part.

#include "engine/scene.h"

namespace tandleberry {

class AudioManager;
class Jump;
class Player;

struct Built {
  engine::GameObject* camera = nullptr;
  engine::GameObject* player = nullptr;
  Player* hero = nullptr;
  Jump* jump = nullptr;
  engine::GameObject* enemyTemplate = nullptr;
  engine::GameObject* deadAnim1 = nullptr;
  engine::GameObject* deadAnim2 = nullptr;
  engine::GameObject* ground1 = nullptr;
  engine::GameObject* ground2 = nullptr;
  engine::GameObject* glow = nullptr;
  AudioManager* audio = nullptr;
};

// The play screen's interface, the loadout, the score, the chances, the spells, the countdown, the
// clock, the results panel and the challenge popup.
void buildPlayInterface(engine::Scene& scene, Built& built);

}  // namespace tandleberry
