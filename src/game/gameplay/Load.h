#pragma once
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class BackPackLimits;
class GOMenu;
class ad;
class Player;
class Power;
class nme;

// Dresses the play scene in what the player chose in the store: the character's pictures and
// effects, the enemies' look, and the backpack with its room per fruit tier.
class Load : public engine::Behaviour {
 public:
  engine::Ref<Player> player;
  engine::Ref<Player> pl;
  engine::Sprite defaultIdle, defaultRun, hat1Idle, hat1Run, hat2Idle, hat2Run, bandedIdle, bandedRun, galacticIdle,
      galacticRun;
  engine::Ref<nme> enemy;
  engine::Sprite nmeDefIdle, nmeDefRun, nme1Idle, nme1Run, nme2Idle, nme2Run, nme3Idle, nme3Run;
  int enem = 0;
  engine::Sprite backpDefIdle, backpDefRun, backp1Idle, backp1Run, backp2Idle, backp2Run, backp3Idle, backp3Run,
      backp4Idle, backp4Run, backp5Idle, backp5Run, backp6Idle, backp6Run, backp7Idle, backp7Run;
  engine::Ref<engine::Text> fTxt1, fTxt2, fTxt3;
  engine::Ref<BackPackLimits> backPackLimits;
  engine::Ref<GOMenu> gMenu;
  engine::Ref<ad> ads;  // the advertising controller, found by type
  engine::Ref<engine::GameObject> ground1, ground2;
  engine::Ref<engine::GameObject> DeadAnim1, DeadAnim2;
  engine::Ref<Power> pow;

  void onCreate() override;
  void PlayerSkin();
  void EnemySkin();
  void Backpack();
};

}  // namespace tandleberry
