#pragma once
#include <vector>

#include "engine/object.h"

namespace tandleberry {

class BackPackLimits;
class Food;
class Jump;
class Player;
class Scoree;
class rottenFood;

// Places every fruit and rotten fruit of a game: one fruit at a time, away from the character, on
// a platform with room, at a free spot, with its tier rolled from the spawn counters.
class FoodSpawn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> food, goldenFood, mRareFood, uRareFood, rottenFood;
  engine::Ref<Food> nFood;
  engine::Ref<tandleberry::rottenFood> rFood;
  engine::Ref<Player> player;
  engine::Ref<Jump> jump;
  engine::Ref<Scoree> score;
  engine::Ref<BackPackLimits> backPackLimits;
  engine::Ref<Food> eaten;
  bool golden = false, mRare = false, uRare = false;
  bool goldenInst = false, mRareInst = false, uRareInst = false;
  int count = 0, countEpic = 0, countLegendary = 0;
  int p1 = 4, p2 = 4, p3 = 4, p4 = 3, p5 = 3, p6 = 2, p7 = 3, p8 = 2, p9 = 4, p10 = 4;
  bool bp1 = false, bp2 = false, bp3 = false, bp4 = false, bp5 = false, bp6 = false, bp7 = false, bp8 = false,
       bp9 = false, bp10 = false;
  std::vector<int> available;
  std::vector<float> xPos;
  std::vector<float> def;
  std::vector<float> InstRotten;
  float x = 0, y = 0;
  float nfPos = 0;
  float val = 0.141f;
  float seconds = 0;

  void onStart() override;
  void onFrame() override;

  // Each returns whether something was spawned; nothing is when no platform or spot is free.
  bool InstantiateFood();
  bool InstantiateRottenFood();
  int PlayePos();
  void PlatformsXY(int platform, bool rotten);
  // The chosen spot, or nothing when every spot of the loaded platform is taken.
  bool ExclusiveRandom2(const std::vector<float>& values, bool normal, float& spot);
  void Inst(float x, float y);
  void InstNormal();
  void RotInst(float x, float y);

  void SetGolden(bool g) { golden = g; }
  bool GetMRare() const { return mRare; }
  void SetMRare(bool m) { mRare = m; }
  bool GetURare() const { return uRare; }
  void SetURare(bool u) { uRare = u; }
  bool GetGoldenInst() const { return goldenInst; }
  bool GetMRareInst() const { return mRareInst; }
  bool GetURareInst() const { return uRareInst; }

  // The capacity pN and full flag bpN of platform 1..10; nothing for any other number.
  int* capacityOf(int platform);
  bool* fullFlagOf(int platform);

  // The standing zone (1..10) of a character at (x, y), or 0 for none.
  static int standingZone(float x, float y);
  // Whether platform `platform` may take the next fruit when the character is in `zone`.
  static bool ruledOut(int zone, int platform);
  // The character's body moves up or down slower than this (world units per second): it rests.
  static constexpr float kRestingSpeed = 0.05f;

 private:
  bool characterResting() const;
  void giveBack(int platform);
  void watchNewFruit();
};

}  // namespace tandleberry
