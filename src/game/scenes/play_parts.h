#pragma once
// What the play scene's builder hands from the world part to the interface part.

#include "engine/math.h"
#include "engine/scene.h"

namespace tandleberry {

// Sorting orders of the world, back to front.
constexpr int kOrderField = -100;
constexpr int kOrderDecoration = -50;
constexpr int kOrderFruit = 5;
constexpr int kOrderEnemy = 8;
constexpr int kOrderHero = 10;
constexpr int kOrderEffects = 20;
constexpr int kOrderPowerStrike = 25;

// Where templates wait, out of sight below the field, until they are copied into play.
constexpr engine::Vec3 kParked{0, -50, 0};

// Picture sizes of the character, its backpack and the enemies, in world units: every look the
// loadout puts on has the same size. Running pictures are cycles of kRunFrames frames.
constexpr engine::Vec2 kHeroPictureSize{0.8f, 0.8f};
constexpr engine::Vec2 kBackPackPictureSize{0.5f, 0.5f};
constexpr engine::Vec2 kEnemyPictureSize{0.8f, 0.8f};
constexpr int kRunFrames = 4;
constexpr float kHeroRunFramesPerSecond = 12;
constexpr float kEnemyRunFramesPerSecond = 8;

class AudioManager;
class Jump;
class Player;

struct Built {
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
