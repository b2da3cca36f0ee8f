#pragma once
#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class Player;
class RateUs;
class ad;
class SaveData;
class Scoree;
class myTimer;

// The end of a game: removes the character, leaves its death animation and shakes the camera;
// 2 s later shows the results panel, pays the game's coins and gems into the profile, records a
// new best score with its play time, and freezes the scene.
class GOMenu : public engine::Behaviour {
 public:
  engine::Ref<Scoree> score;
  engine::Ref<Player> player;
  engine::Ref<engine::GameObject> playerGObj;
  engine::Ref<SaveData> SD;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> hScoreText;
  engine::Ref<engine::GameObject> newBest;  // "New best!", shown when the score beats the best before it
  engine::Ref<engine::GameObject> gomenu;   // the results panel, inactive until the results
  engine::Ref<myTimer> timer;
  engine::Ref<engine::Text> timeNT;
  bool shake = false;
  engine::Ref<engine::GameObject> deadP;  // the character's death animation
  engine::Ref<engine::Text> normalNumText;
  engine::Ref<engine::Text> rareNumText;
  engine::Ref<engine::Text> mRareNumText;
  engine::Ref<engine::Text> uRareNumText;
  engine::Ref<engine::Text> Coins;
  engine::Ref<engine::Text> Gems;
  int asNormal = 0;
  int asRare = 0;
  int asMRare = 0;
  int asURare = 0;
  engine::Ref<RateUs> ru;  // the rate-us prompt, looked up at game over
  engine::Ref<ad> ads;     // the advertising controller, found by type

  void onStart() override;

  void GameOver();
  engine::Routine Wait();
  void Game_Over();
  void PlayAgain();
  void BackToMainMenu();

 private:
  void saveHighScore(int value);
  void saveTimer(const std::string& value);
  bool over_ = false;  // GameOver has run in this game
};

}  // namespace tandleberry
