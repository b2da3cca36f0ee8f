// The play scene's gameplay, driven headless through the real scene: standing zones, the fruit
// spawner, collection and the backpack, score and difficulty, and jumping.

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "game/gameplay/BackPackLimits.h"
#include "game/gameplay/Food.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/gameplay/Jump.h"
#include "game/gameplay/Load.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/EnemySpawn.h"
#include "game/hazards/GOMenu.h"
#include "game/hazards/Power.h"
#include "game/hazards/rottenFood.h"
#include "game/menus/AudioManager.h"
#include "game/scenes/play_layout.h"
#include "tests/support/play_fixture.h"

using namespace tandleberry;
using testing_support::PlayFixture;

TEST(StandingZones, TableWithItsRoundingRule) {
  const struct {
    float x, y;
    int zone;
  } cases[] = {
      {-4.0f, 1.8f, 1},    {-5.97f, 1.84f, 1}, {-4.0f, 1.75f, 1},  // exactly halfway: to the even neighbour, 1.8
      {-4.0f, 1.85f, 0},                                           // 1.85f widened to double lies above the half: 1.9
      {-2.0851f, 1.8f, 1},                                         // x rounds to -2.09, the zone's inclusive end
      {-2.0849f, 1.8f, 0},                                         // x rounds to -2.08, past it
      {0.0f, -1.05f, 7},                                           // -1.05f widened lies above the half: -1.0
      {3.0f, 1.8f, 2},     {0.0f, 0.9f, 3},    {-2.24f, 0.86f, 3},
      {1.9f, 0.94f, 3},    {-3.0f, -0.1f, 4},  {2.0f, -0.1f, 5},
      {-5.0f, -1.1f, 6},   {0.0f, -1.0f, 7},   {0.0f, -1.1f, 0},  // zone 7 stands at -1.0, not at -1.1
      {-5.0f, -1.0f, 0},   {5.0f, -1.1f, 8},   {-3.0f, -2.1f, 9},
      {3.0f, -2.1f, 10},   {0.0f, -2.1f, 0},  // the pit between 9 and 10
      {0.0f, 0.0f, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FoodSpawn::standingZone(c.x, c.y), c.zone) << c.x << ", " << c.y;
}

TEST(StandingZones, CandidatesForZoneThreeAndForNoZone) {
  auto candidates = [](int zone) {
    std::vector<int> out;
    for (int p = 1; p <= 10; ++p)
      if (!FoodSpawn::ruledOut(zone, p)) out.push_back(p);
    return out;
  };
  EXPECT_EQ(candidates(3), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(candidates(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 9}));
  EXPECT_EQ(candidates(7), (std::vector<int>{1, 2, 3, 6, 8}));
}

TEST(StandingZones, RestingOnEachPlatformByPhysicsIsItsZone) {
  PlayFixture play;
  auto& hero = play.tagged("Player");
  for (int n = 1; n <= 10; ++n) {
    const auto& p = layout::kPlatforms[static_cast<size_t>(n - 1)];
    // Dropped from above near either end, it falls and settles; standing at an edge still counts.
    for (float x : {p.left + 0.3f, p.right - 0.3f}) {
      hero.setPosition({x, p.top + 0.9f, 0});
      hero.getComponent<engine::Body>()->setVelocity({0, 0});
      for (int f = 0; f < 90; ++f) {
        play.clearEnemies();
        play.frames(1);
      }
      const engine::Vec3 at = hero.position();
      EXPECT_EQ(FoodSpawn::standingZone(at.x, at.y), n) << "platform " << n << " at " << at.x << ", " << at.y;
      EXPECT_TRUE(hero.findChild("JumpProbe")->getComponent<Jump>()->onGround) << n;
    }
  }
}

namespace {
// Collects the fruit in play as the character's touch would, then waits for the next one.
bool collectAndWait(PlayFixture& play) {
  auto& spawner = play.get<FoodSpawn>("FoodSpawn");
  Food* fruit = spawner.eaten.get();
  if (!fruit) return false;
  fruit->onTriggerEnter(play.tagged("Player"));
  for (int i = 0; i < 5 && spawner.eaten.get() == fruit; ++i) {
    play.clearEnemies();
    play.frames(1);
  }
  return spawner.eaten.get() != fruit;
}

int spawnsUntilFirstRare(uint64_t seed) {
  PlayFixture play({}, seed);
  play.frames(40);  // the character lands on platform 7
  auto& spawner = play.get<FoodSpawn>("FoodSpawn");
  EXPECT_FALSE(spawner.goldenInst || spawner.mRareInst || spawner.uRareInst) << "the first fruit is common";
  for (int spawn = 2; spawn <= 40; ++spawn) {
    if (!collectAndWait(play)) return -1;
    if (spawner.goldenInst) return spawn;
  }
  return 100;
}
}  // namespace

TEST(FruitSpawner, FirstFruitIsCommonAndTheEarliestRareComesOnTheTenthSpawn) {
  int earliest = 1000;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    const int first = spawnsUntilFirstRare(seed);
    ASSERT_GT(first, 0) << seed;
    EXPECT_GE(first, 10) << seed;
    earliest = std::min(earliest, first);
  }
  EXPECT_EQ(earliest, 10);
}

TEST(FruitSpawner, CapacitiesAndRottenSpotsStayConsistent) {
  PlayFixture play({}, 5);
  auto& spawner = play.get<FoodSpawn>("FoodSpawn");
  auto& score = play.get<Scoree>("Score");
  play.frames(40);
  score.SetScore(100);
  score.Difficulty();  // rotten fruit on
  const int start[10] = {4, 4, 4, 3, 3, 2, 3, 2, 4, 4};
  for (int second = 0; second < 120; ++second) {
    if (second % 3 == 0) collectAndWait(play);
    for (int f = 0; f < 60; ++f) {
      play.clearEnemies();
      play.frames(1);
    }
    // Every fruit and rotten fruit in play holds one unit of its platform's capacity.
    std::map<int, int> held;
    std::multiset<float> rottenSpots;
    for (engine::GameObject* o : play.scene().findAllWithTag("Food"))
      if (!o->isPendingRemoval()) held[o->getComponent<Food>()->platform]++;
    for (engine::GameObject* o : play.scene().findAllWithTag("rotten")) {
      if (o->isPendingRemoval()) continue;
      auto* r = o->getComponent<rottenFood>();
      held[r->platform]++;
      rottenSpots.insert(r->xPosition);
    }
    for (int n = 1; n <= 10; ++n) {
      EXPECT_EQ(*spawner.capacityOf(n) + held[n], start[n - 1]) << "platform " << n << " at " << second << " s";
      EXPECT_EQ(*spawner.fullFlagOf(n), *spawner.capacityOf(n) == 0) << n;
    }
    EXPECT_EQ(std::multiset<float>(spawner.InstRotten.begin(), spawner.InstRotten.end()), rottenSpots) << second;
  }
  EXPECT_GT(play.scene().findAllWithTag("rotten").size(), 0u);
}

TEST(FruitCollection, DefaultBackpackCountsDownAndLocksTheRareTier) {
  PlayFixture play([](engine::ProfileStore& p) { p.setString("BackpackSelected", "default"); });
  play.frames(40);
  auto& spawner = play.get<FoodSpawn>("FoodSpawn");
  auto& limits = play.find<BackPackLimits>();
  auto& load = play.get<Load>("load");
  auto& results = play.get<GOMenu>("GoMenuPanel");
  EXPECT_EQ(load.fTxt1->text, "3");
  EXPECT_EQ(load.fTxt2->text, "2");
  EXPECT_EQ(load.fTxt3->text, "1");
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& fruit = play.scene().instantiate(*spawner.goldenFood, {0, 0, 0});
    play.scene().startPending();
    spawner.goldenInst = true;
    fruit.getComponent<Food>()->onTriggerEnter(play.tagged("Player"));
    shown.push_back(load.fTxt1->text);
    play.frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_TRUE(limits.limit1);
  EXPECT_EQ(limits.rare1, 1);
  EXPECT_FALSE(spawner.golden);
  EXPECT_EQ(results.asRare, 3);
  // The score keeper never unlocks a full tier again.
  play.get<Scoree>("Score").Difficulty();
  EXPECT_FALSE(spawner.golden);
  // The default backpack's epic room of 2 shows "1", then "0" and locks the tier.
  for (const char* expected : {"1", "0"}) {
    engine::GameObject& fruit = play.scene().instantiate(*spawner.mRareFood, {0, 0, 0});
    play.scene().startPending();
    spawner.goldenInst = false;
    spawner.mRareInst = true;
    fruit.getComponent<Food>()->onTriggerEnter(play.tagged("Player"));
    EXPECT_EQ(load.fTxt2->text, expected);
  }
  EXPECT_TRUE(limits.limit2);
}

TEST(Loadout, BackpackSevenAndEnemyLooks) {
  const struct {
    const char* enemy;
    int enem;
  } looks[] = {{"default", 0}, {"Enemy1", 1}, {"Enemy2", 2}, {"Enemy3", 3}, {"nonsense", 0}};
  for (const auto& l : looks) {
    PlayFixture play([&](engine::ProfileStore& p) {
      p.setString("BackpackSelected", "backp7");
      p.setString("EnemySelected", l.enemy);
    });
    auto& load = play.get<Load>("load");
    EXPECT_EQ(load.enem, l.enem) << l.enemy;
    EXPECT_EQ(load.fTxt1->text, "25");
    EXPECT_EQ(load.fTxt2->text, "20");
    EXPECT_EQ(load.fTxt3->text, "15");
  }
}

TEST(ScoreAndDifficulty, BandsUnlocksAndChallenges) {
  PlayFixture play;
  auto& score = play.get<Scoree>("Score");
  auto& spawner = play.get<FoodSpawn>("FoodSpawn");
  auto& enemies = play.get<EnemySpawn>("EnemySp");
  const struct {
    int before;
    bool rare, epic, legendary;
    int after;
    float interval;
  } cases[] = {
      {0, false, false, false, 1, 10},  {14, false, false, false, 15, 9}, {19, true, false, false, 22, 8},
      {24, false, false, false, 25, 7}, {60, false, true, false, 65, 6},  {79, false, false, true, 87, 6},
      {89, false, false, false, 90, 5}, {97, true, false, false, 100, 5},
  };
  for (const auto& c : cases) {
    score.SetScore(c.before);
    spawner.goldenInst = c.rare;
    spawner.mRareInst = c.epic;
    spawner.uRareInst = c.legendary;
    score.increaseScore();
    EXPECT_EQ(score.GetScore(), c.after);
    EXPECT_EQ(score.scoreText->text, std::to_string(c.after));
    EXPECT_FLOAT_EQ(enemies.GetSeconds(), c.interval) << c.before;
  }
  EXPECT_TRUE(spawner.GetMRare());
  EXPECT_TRUE(spawner.GetURare());
  EXPECT_TRUE(score.GetRotten());
  EXPECT_EQ(play.profile().getString("reto3"), "done");
  EXPECT_FALSE(play.profile().hasKey("reto5"));
  score.SetScore(149);
  spawner.goldenInst = spawner.mRareInst = spawner.uRareInst = false;
  score.increaseScore();
  EXPECT_EQ(play.profile().getString("reto5"), "done");
  EXPECT_FALSE(play.profile().hasKey("reto7"));
  // SetScore changes neither the text nor the difficulty.
  score.SetScore(5);
  EXPECT_EQ(score.scoreText->text, "150");
  EXPECT_FLOAT_EQ(enemies.GetSeconds(), 5);
}

namespace {
struct JumpFixture {
  PlayFixture play;
  Jump& jump;
  engine::AudioSource& voice;
  JumpFixture()
      : jump(*play.tagged("Player").findChild("JumpProbe")->getComponent<Jump>()),
        voice(*play.get<AudioManager>("AudioManager").jumpVoice) {
    run(60);  // lands on platform 7
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      play.clearEnemies();
      play.frames(1);
    }
  }
  int jumps() const { return voice.timesPlayed(); }
};
}  // namespace

TEST(Jumping, OneJumpPerFreshPress) {
  JumpFixture j;
  ASSERT_TRUE(j.jump.onGround);
  j.play.press("Jump");
  j.run(2);
  EXPECT_EQ(j.jumps(), 1);
  EXPECT_FALSE(j.jump.onGround);
  j.run(80);  // held through the landing: no second jump
  EXPECT_TRUE(j.jump.onGround);
  EXPECT_EQ(j.jumps(), 1);
  j.play.release("Jump");
  j.run(1);
  j.play.press("Jump");
  j.run(2);
  EXPECT_EQ(j.jumps(), 2);
  j.play.release("Jump");
  j.run(80);
}

TEST(Jumping, APressInTheAirHeldToLandingJumpsThere) {
  JumpFixture j;
  j.play.press("Jump");
  j.run(2);
  j.play.release("Jump");
  j.run(20);  // in the air, rising or falling
  ASSERT_FALSE(j.jump.onGround);
  j.play.press("Jump");
  int framesToLanding = 0;
  while (!j.jump.onGround && framesToLanding < 120) {
    j.run(1);
    ++framesToLanding;
  }
  // The landing frame opens the window and jumps at once.
  EXPECT_EQ(j.jumps(), 2);
  // A tap in the air released before landing does not jump.
  j.play.release("Jump");
  j.run(10);
  j.play.press("Jump");
  j.run(1);
  j.play.release("Jump");
  j.run(120);
  EXPECT_EQ(j.jumps(), 2);
}

namespace {
// Where jumps from one platform to another end, in the real scene. The character is put down on a
// platform, jumps through the Jump button and, for a jump to the side, holds the movement button
// toward its target until it is over it, as a player steering the jump does.
struct JumpRow {
  const char* what;
  int from, to;
  int direction;  // 0 straight up, -1 up and to the left, +1 up and to the right
  bool lands;     // whether the jump lands on `to`
};

// 40 pixels of the 1600 x 900 field picture: a jump that ends closer than this below a platform's
// top looks as if it should have landed there.
constexpr float kJustShort = 40.0f * layout::kRinkHeight / 900.0f;
constexpr float kStandAbove = 0.315f;  // the centre of a character at rest above the top
constexpr float kHalfWidth = 0.5f * layout::kHeroWidth;

const layout::Platform& platform(int n) { return layout::kPlatforms[static_cast<size_t>(n - 1)]; }

int platformStoodOn(engine::Vec3 at) {
  for (int n = 1; n <= 10; ++n) {
    const layout::Platform& p = platform(n);
    if (std::fabs(at.y - (p.top + kStandAbove)) < 0.05f && at.x + kHalfWidth > p.left && at.x - kHalfWidth < p.right)
      return n;
  }
  return 0;
}

struct JumpEnd {
  int landedOn = 0;
  float rise = 0;  // how far the feet rose above the top jumped from
};

class JumpRange {
 public:
  JumpRange() {
    for (int i = 0; i < 40; ++i) frame();  // settled on platform 7
  }

  // A straight jump starts under the middle of the part of `to` above `from`; one to the side
  // starts a little short of `to`'s near end (or as near it as `from` allows).
  static float takeoff(const JumpRow& r) {
    const layout::Platform &a = platform(r.from), &b = platform(r.to);
    const float lo = a.left + 0.3f, hi = a.right - 0.3f;
    if (r.direction == 0) return 0.5f * (std::max(a.left, b.left) + std::min(a.right, b.right));
    return std::clamp(r.direction > 0 ? b.left - 0.6f : b.right + 0.6f, lo, hi);
  }

  JumpEnd jump(const JumpRow& r) {
    engine::GameObject& hero = play_.tagged("Player");
    hero.setPosition({takeoff(r), platform(r.from).top + kStandAbove + 0.05f, 0});
    hero.getComponent<engine::Body>()->setVelocity({0, 0});
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(platformStoodOn(hero.position()), r.from) << r.what;
    const char* button = r.direction < 0 ? "MoveLeft" : "MoveRight";
    // Steered until the whole body is over the target.
    const float over = r.direction < 0 ? platform(r.to).right - 2 * kHalfWidth : platform(r.to).left + 2 * kHalfWidth;
    bool steering = r.direction != 0;
    play_.press("Jump");
    if (steering) play_.press(button);
    const float startY = hero.position().y;
    JumpEnd end;
    bool left = false;
    for (int i = 0; i < 150; ++i) {
      frame();
      if (i == 1) play_.release("Jump");
      const engine::Vec3 at = hero.position();
      end.rise = std::max(end.rise, at.y - startY);
      if (steering && (r.direction < 0 ? at.x <= over : at.x >= over)) {
        play_.release(button);
        steering = false;
      }
      if (at.y > startY + 0.05f) left = true;
      end.landedOn = platformStoodOn(at);
      if (left && end.landedOn && std::fabs(hero.getComponent<engine::Body>()->velocity().y) < 0.01f) break;
    }
    if (steering) play_.release(button);
    frame();
    return end;
  }

 private:
  void frame() {
    play_.clearEnemies();
    play_.frames(1);
  }
  PlayFixture play_;
};
}  // namespace

TEST(Jumping, EveryJumpThatLooksPossibleLandsAndTheOthersFallWellShort) {
  // Each pair of platforms one above the other, or side by side with a short gap between them.
  // One step up (about a unit) is a jump; two steps (about two units) are out of reach.
  const JumpRow rows[] = {
      {"9 up to 6", 9, 6, 0, true},
      {"9 up to 7", 9, 7, 0, true},
      {"9 up and right to 7", 9, 7, 1, true},
      {"9 up and left to 6", 9, 6, -1, true},
      {"10 up to 7", 10, 7, 0, true},
      {"10 up to 8", 10, 8, 0, true},
      {"10 up and left to 7", 10, 7, -1, true},
      {"10 up and right to 8", 10, 8, 1, true},
      {"7 up and left to 4", 7, 4, -1, true},
      {"7 up and right to 5", 7, 5, 1, true},
      {"6 up and right to 4", 6, 4, 1, true},
      {"8 up and left to 5", 8, 5, -1, true},
      {"4 up to 3", 4, 3, 0, true},
      {"5 up to 3", 5, 3, 0, true},
      {"4 up and right to 3", 4, 3, 1, true},
      {"5 up and left to 3", 5, 3, -1, true},
      {"3 up and left to 1", 3, 1, -1, true},
      {"3 up and right to 2", 3, 2, 1, true},
      {"7 up to 3", 7, 3, 0, false},
      {"9 up to 4", 9, 4, 0, false},
      {"10 up to 5", 10, 5, 0, false},
      {"4 up to 1", 4, 1, 0, false},
      {"5 up to 2", 5, 2, 0, false},
      {"6 up to 1", 6, 1, 0, false},
      {"8 up to 2", 8, 2, 0, false},
  };
  JumpRange range;
  for (const JumpRow& r : rows) {
    const JumpEnd end = range.jump(r);
    EXPECT_EQ(end.landedOn == r.to, r.lands) << r.what << ": landed on " << end.landedOn;
    const float gap = platform(r.to).top - platform(r.from).top;
    if (r.direction == 0 && !r.lands) {
      EXPECT_EQ(end.landedOn, r.from) << r.what;
      EXPECT_GE(gap - end.rise, kJustShort) << r.what << ": the feet end just short of the top";
    }
  }
}

TEST(Jumping, NoStraightJumpEndsJustShortOfAPlatformAbove) {
  // Every platform with another above any part of it: a straight jump clears that platform's top
  // or stays well below it.
  JumpRange range;
  int pairs = 0;
  for (int from = 1; from <= 10; ++from) {
    const layout::Platform& a = platform(from);
    const JumpEnd end = range.jump({"", from, from, 0, true});
    EXPECT_GT(end.rise, 1.1f) << "from " << from;  // the highest single step
    for (int to = 1; to <= 10; ++to) {
      const layout::Platform& b = platform(to);
      if (b.top <= a.top || b.left >= a.right || b.right <= a.left) continue;
      ++pairs;
      const float shortBy = (b.top - a.top) - end.rise;
      EXPECT_TRUE(shortBy <= 0 || shortBy >= kJustShort)
          << "from " << from << " up to " << to << ": the feet end " << shortBy << " below its top";
    }
  }
  EXPECT_GE(pairs, 12);
}

TEST(Movement, PressingLeftThenRightSwitchesAndEitherReleaseStops) {
  PlayFixture play;
  for (int i = 0; i < 40; ++i) {
    play.clearEnemies();
    play.frames(1);
  }
  auto& hero = play.get<Player>("Player");
  play.press("MoveLeft");
  play.frames(5);
  EXPECT_LT(hero.rb->velocity().x, 0);
  EXPECT_EQ(hero.leftB->color, hero.pColor);
  play.press("MoveRight");
  play.frames(5);
  EXPECT_GT(hero.rb->velocity().x, 0);
  EXPECT_EQ(hero.gameObject().localEulerAngles().y, 180.0f);
  play.release("MoveLeft");  // the right button is still held
  play.frames(2);
  EXPECT_EQ(hero.rb->velocity().x, 0);
  EXPECT_EQ(hero.leftB->color, hero.nColor);
  EXPECT_EQ(hero.rightB->color, hero.nColor);
}

TEST(Movement, AtTheKeyboardTheRunGoesOnWithTheKeyStillHeld) {
  // The same presses by keys: Left held, Right tapped; once Right is up the character runs left
  // again and the left button is lit.
  PlayFixture play;
  for (int i = 0; i < 40; ++i) {
    play.clearEnemies();
    play.frames(1);
  }
  auto& hero = play.get<Player>("Player");
  play.engine().keyDown(SDL_SCANCODE_LEFT);
  play.frames(5);
  play.engine().keyDown(SDL_SCANCODE_RIGHT);
  play.frames(5);
  EXPECT_GT(hero.rb->velocity().x, 0);
  play.engine().keyUp(SDL_SCANCODE_RIGHT);
  play.frames(3);
  EXPECT_LT(hero.rb->velocity().x, 0);
  EXPECT_EQ(hero.leftB->color, hero.pColor);
  EXPECT_EQ(hero.rightB->color, hero.nColor);
  play.engine().keyUp(SDL_SCANCODE_LEFT);
  play.frames(2);
  EXPECT_EQ(hero.rb->velocity().x, 0);
}

TEST(Loadout, TheGalacticCharacterHasItsOwnDustDeathAndGlow) {
  for (const char* look : {"galactic", "banded"}) {
    PlayFixture play([&](engine::ProfileStore& p) { p.setString("CharacterSelected", look); });
    auto& load = play.get<Load>("load");
    auto& hero = play.get<Player>("Player");
    auto& results = play.get<GOMenu>("GoMenuPanel");
    const bool galactic = std::string(look) == "galactic";
    EXPECT_EQ(hero.playerP.get(), galactic ? load.ground2.get() : load.ground1.get()) << look;
    EXPECT_EQ(results.deadP.get(), galactic ? load.DeadAnim2.get() : load.DeadAnim1.get()) << look;
    EXPECT_EQ(hero.idle, galactic ? load.galacticIdle : load.bandedIdle);
    EXPECT_EQ(load.pow->ps->isEmitting(), galactic) << look;
  }
}

TEST(StandingZones, AFruitEatenInTheAirIsReplacedOnlyOnceTheCharacterStandsInItsZone) {
  // The spawner reads the character's zone when it places the next fruit. A fall that has just met
  // a platform leaves the body above it or sunk into it for a frame or two, where its height is no
  // zone: the fruit must wait until the body stands, so it never lands on the character's platform.
  PlayFixture play;
  auto& hero = play.tagged("Player");
  auto& spawner = play.get<FoodSpawn>("FoodSpawn");
  int landings = 0;
  for (int n = 1; n <= 10; ++n) {
    const auto& p = layout::kPlatforms[static_cast<size_t>(n - 1)];
    for (float drop : {0.6f, 1.2f, 2.0f}) {
      for (float x : {p.left + 0.3f, 0.5f * (p.left + p.right), p.right - 0.3f}) {
        const float start = p.top + 0.315f + drop;
        // Only falls that meet no other platform on the way down.
        bool clear = true;
        for (const auto& m : layout::kPlatforms)
          if (m.top > p.top + 0.01f && m.top < start && x + 0.22f > m.left && x - 0.22f < m.right) clear = false;
        if (!clear) continue;
        ++landings;
        hero.setPosition({x, start, 0});
        hero.getComponent<engine::Body>()->setVelocity({0, 0});
        play.clearEnemies();
        play.frames(1);
        // Eaten in the air, as a jump through a fruit does.
        Food* old = spawner.eaten.get();
        ASSERT_NE(old, nullptr);
        old->onTriggerEnter(hero);
        play.frames(1);  // the eaten fruit goes at the end of this frame
        int frames = 0;
        while (!spawner.eaten && frames++ < 180) {
          play.clearEnemies();
          play.frames(1);
        }
        ASSERT_TRUE(spawner.eaten) << "no fruit came after landing on platform " << n;
        const engine::Vec3 at = hero.position();
        EXPECT_EQ(FoodSpawn::standingZone(at.x, at.y), n)
            << "platform " << n << ", fall " << drop << " at x " << x << ", y " << at.y;
        EXPECT_FALSE(FoodSpawn::ruledOut(n, spawner.eaten->platform))
            << "platform " << n << ": fruit on " << spawner.eaten->platform;
      }
    }
  }
  EXPECT_GT(landings, 40);
}

TEST(ScoreAndDifficulty, TheLegendaryTierUnlocksAtExactly25) {
  for (const auto& [score, unlocked] : std::vector<std::pair<int, bool>>{{24, false}, {25, true}}) {
    PlayFixture play;
    auto& keeper = play.get<Scoree>("Score");
    keeper.SetScore(score);
    keeper.Difficulty();
    EXPECT_EQ(play.get<FoodSpawn>("FoodSpawn").GetURare(), unlocked) << score;
  }
}
