/*
 * Reads three profile strings and copies the matching sprites, effects and limits into the scene's
 * objects. The object lookups come first, because the three skin methods write through those
 * references and skip the ones that are empty. Each method walks a small table and stops at the
 * first row whose name equals the stored string. The fruit labels are written last, from the
 * limits the backpack has just set.
 */
#include "game/gameplay/Load.h"

#include <string>

#include "engine/graphics.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/common/Tags.h"
#include "game/gameplay/BackPackLimits.h"
#include "game/gameplay/Player.h"
#include "game/hazards/GOMenu.h"
#include "game/hazards/Power.h"
#include "game/hazards/nme.h"
#include "game/menus/ad.h"

namespace tandleberry {

void Load::onCreate() {
  backPackLimits = scene().findObjectOfType<BackPackLimits>();
  lookUp(pl, tags::kPlayer);
  lookUp(gMenu, tags::kGoMenuPanel);
  ads = scene().findObjectOfType<ad>();
  // An interstitial for the game over, loading while the game is played.
  if (ads) ads->RequestInterstitial();

  // The ordinary figure and dust are set up before the skins are applied, since PlayerSkin swaps
  // them for the second pair only when the choice is "galactic".
  if (DeadAnim1) DeadAnim1->setActive(true);
  if (DeadAnim2) DeadAnim2->setActive(false);
  if (ground1) ground1->setActive(true);
  if (ground2) ground2->setActive(false);
  if (pl) pl->playerP = ground1;
  if (gMenu) gMenu->deadP = DeadAnim1;

  PlayerSkin();
  EnemySkin();
  Backpack();

  // This has to follow Backpack(), so that the labels show the chosen room, such as 6, 4 and 2 for
  // "backp1".
  if (backPackLimits) {
    if (fTxt1) fTxt1->text = std::to_string(backPackLimits->rare1);
    if (fTxt2) fTxt2->text = std::to_string(backPackLimits->rare2);
    if (fTxt3) fTxt3->text = std::to_string(backPackLimits->rare3);
  }
}

// A stored string that matches no row changes nothing: the character keeps the sprites it already
// has and the first pair of effects stays in use.
void Load::PlayerSkin() {
  const std::string chosen = profile().getString("CharacterSelected");
  // The rows hold pointers to the member sprites, so a sprite is copied only when its row is
  // chosen.
  const struct {
    const char* value;
    engine::Sprite* idle;
    engine::Sprite* run;
  } rows[] = {{"default", &defaultIdle, &defaultRun},
              {"sHat1", &hat1Idle, &hat1Run},
              {"sHat2", &hat2Idle, &hat2Run},
              {"banded", &bandedIdle, &bandedRun},
              {"galactic", &galacticIdle, &galacticRun}};
  for (const auto& row : rows) {
    if (chosen != row.value) continue;
    const bool galactic = chosen == "galactic";
    if (galactic && pow && pow->ps) pow->ps->play();
    if (player) {
      player->idle = *row.idle;
      player->run = *row.run;
    }
    // Both users of the effects must be switched together with the objects: Player plays its dust
    // through playerP, and the game-over menu holds its own reference in deadP. Left on the first
    // pair, they would point at hidden objects.
    if (galactic) {
      if (DeadAnim1) DeadAnim1->setActive(false);
      if (DeadAnim2) DeadAnim2->setActive(true);
      if (ground1) ground1->setActive(false);
      if (ground2) ground2->setActive(true);
      if (pl) pl->playerP = ground2;
      if (gMenu) gMenu->deadP = DeadAnim2;
    }
    return;
  }
}

// Besides the sprites this records the look's number in enem, which CountDown reads to choose the
// voice: "Enemy1" gives 1 and the orc, "Enemy2" gives 2 and the goblin. With no match enem keeps
// its earlier value, 0 by default.
void Load::EnemySkin() {
  const std::string chosen = profile().getString("EnemySelected");
  const struct {
    const char* value;
    engine::Sprite* idle;
    engine::Sprite* run;
    int look;
  } rows[] = {{"default", &nmeDefIdle, &nmeDefRun, 0},
              {"Enemy1", &nme1Idle, &nme1Run, 1},
              {"Enemy2", &nme2Idle, &nme2Run, 2},
              {"Enemy3", &nme3Idle, &nme3Run, 3}};
  for (const auto& row : rows) {
    if (chosen != row.value) continue;
    if (enemy) {
      enemy->idle = *row.idle;
      enemy->run = *row.run;
    }
    enem = row.look;
    return;
  }
}

// The last three columns are the room for rare, epic and legendary fruit, written to rare1, rare2
// and rare3. An unknown name leaves both the pictures and the limits untouched.
void Load::Backpack() {
  const std::string chosen = profile().getString("BackpackSelected");
  const struct {
    const char* value;
    engine::Sprite* idle;
    engine::Sprite* run;
    int rare, epic, legendary;
  } rows[] = {{"default", &backpDefIdle, &backpDefRun, 3, 2, 1}, {"backp1", &backp1Idle, &backp1Run, 6, 4, 2},
              {"backp2", &backp2Idle, &backp2Run, 8, 6, 3},      {"backp3", &backp3Idle, &backp3Run, 12, 8, 4},
              {"backp4", &backp4Idle, &backp4Run, 15, 10, 5},    {"backp5", &backp5Idle, &backp5Run, 17, 12, 7},
              {"backp6", &backp6Idle, &backp6Run, 22, 15, 10},   {"backp7", &backp7Idle, &backp7Run, 25, 20, 15}};
  for (const auto& row : rows) {
    if (chosen != row.value) continue;
    if (player) {
      player->BackPackIdle = *row.idle;
      player->BackPackRun = *row.run;
    }
    if (backPackLimits) {
      backPackLimits->rare1 = row.rare;
      backPackLimits->rare2 = row.epic;
      backPackLimits->rare3 = row.legendary;
    }
    return;
  }
}

}  // namespace tandleberry
