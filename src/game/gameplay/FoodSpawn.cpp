/*
 * Decides when, where and in which tier the next fruit appears, and places rotten fruit on a
 * timer. For each spawn, PlayePos() picks a platform with room away from the character,
 * PlatformsXY() takes one unit of its room and loads its spots, and ExclusiveRandom2() picks a
 * spot clear of rotten fruit. Then Inst() or RotInst() makes the copy. A spawn that fails after
 * room was taken must return it through giveBack(). onFrame() starts a normal fruit once the last
 * was eaten.
 */
#include "game/gameplay/FoodSpawn.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/common/Tags.h"
#include "game/gameplay/BackPackLimits.h"
#include "game/gameplay/Food.h"
#include "game/gameplay/Jump.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/rottenFood.h"

namespace tandleberry {

namespace {
// From a score of 100, a rotten fruit every this many seconds of game time the character stands.
constexpr float kRottenIntervalSeconds = 10.0f;

// Only the first spotCount entries of `spots` are real; the rest are zero filling. Capacity is
// counted apart from the spots, so room on a platform does not promise a free spot.
struct PlatformData {
  float fruitHeight;
  std::array<float, 4> spots;
  int spotCount;
  int capacity;
};

constexpr std::array<PlatformData, 10> kPlatforms{{
    {1.928f, {-4.61f, -3.715f, -2.687f}, 3, 4},
    {1.928f, {2.687f, 3.715f, 4.61f}, 3, 4},
    {1.014f, {-1.72f, -0.607f, 0.424f, 1.544f}, 4, 4},
    {0.027f, {-3.665f, -2.873f, -1.901f}, 3, 3},
    {0.027f, {1.66f, 2.6f, 3.63f}, 3, 3},
    {-0.951f, {-5.728f, -4.466f}, 2, 2},
    {-0.898f, {-1.105f, -0.03f, 0.884f}, 3, 3},
    {-0.951f, {4.457f, 5.845f}, 2, 2},
    {-2.033f, {-5.63f, -4.123f, -2.693f, -1.014f}, 4, 4},
    {-2.033f, {1.014f, 2.693f, 4.123f, 5.63f}, 4, 4},
}};

// A stretch where the character can stand, with the platforms that may not take a fruit meanwhile.
// Heights have one decimal because standingZone() compares them for equality with a rounded
// position.
struct Zone {
  float height, from, to;
  std::array<int, 5> notCandidates;
  int count;
};

// Zone 7 stands at -1.0 while its neighbours stand at -1.1: the middle platform sits higher.
constexpr std::array<Zone, 10> kZones{{
    {1.8f, -5.97f, -2.09f, {1, 3}, 2},
    {1.8f, 1.78f, 5.94f, {2, 3}, 2},
    {0.9f, -2.24f, 1.9f, {1, 2, 3, 4, 5}, 5},
    {-0.1f, -4.21f, -1.38f, {3, 4, 6, 7}, 4},
    {-0.1f, 1.19f, 4.07f, {3, 5, 7, 8}, 4},
    {-1.1f, -5.97f, -3.86f, {4, 6, 9}, 3},
    {-1.0f, -1.55f, 1.4f, {4, 5, 7, 9, 10}, 5},
    {-1.1f, 3.93f, 5.94f, {5, 8, 10}, 3},
    {-2.1f, -5.97f, -0.52f, {6, 7, 9}, 3},
    {-2.1f, 0.48f, 5.94f, {7, 8, 10}, 3},
}};
constexpr std::array<int, 3> kNoZoneNotCandidates{7, 8, 10};

// Rounds half to even on the value widened to double, as the zone table was measured.
float roundTo(float value, int decimals) {
  // Any value of `decimals` other than 1 gives two decimals.
  const double scale = decimals == 1 ? 10.0 : 100.0;
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

}  // namespace

// Returns 1 to 10, or 0 when the position fits no zone, as in mid-jump. At x 0 and y 0.93 the
// height rounds to 0.9 and x lies within -2.24 to 1.9, so the result is 3 and platforms 1 to 5 are
// ruled out.
int FoodSpawn::standingZone(float px, float py) {
  const float ry = roundTo(py, 1);
  const float rx = roundTo(px, 2);
  for (size_t i = 0; i < kZones.size(); ++i) {
    const Zone& z = kZones[i];
    if (ry == z.height && rx >= z.from && rx <= z.to) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool FoodSpawn::ruledOut(int zone, int platform) {
  if (zone < 1 || zone > 10)
    return std::find(kNoZoneNotCandidates.begin(), kNoZoneNotCandidates.end(), platform) != kNoZoneNotCandidates.end();
  const Zone& z = kZones[static_cast<size_t>(zone - 1)];
  // The search stops at `count`, leaving out the zero filling of shorter lists.
  return std::find(z.notCandidates.begin(), z.notCandidates.begin() + z.count, platform) !=
         z.notCandidates.begin() + z.count;
}

int* FoodSpawn::capacityOf(int platform) {
  std::array<int*, 10> fields{&p1, &p2, &p3, &p4, &p5, &p6, &p7, &p8, &p9, &p10};
  return platform >= 1 && platform <= 10 ? fields[static_cast<size_t>(platform - 1)] : nullptr;
}

bool* FoodSpawn::fullFlagOf(int platform) {
  std::array<bool*, 10> fields{&bp1, &bp2, &bp3, &bp4, &bp5, &bp6, &bp7, &bp8, &bp9, &bp10};
  return platform >= 1 && platform <= 10 ? fields[static_cast<size_t>(platform - 1)] : nullptr;
}

void FoodSpawn::onStart() {
  // The scratch lists are made once and refilled at each spawn.
  available.reserve(10);
  xPos.reserve(4);
  def.reserve(4);
  InstRotten.reserve(16);
  lookUp(score, tags::kScore);
  backPackLimits = scene().findObjectOfType<BackPackLimits>();
  // The table is the source of the starting room and overwrites whatever the fields held.
  for (int n = 1; n <= 10; ++n) *capacityOf(n) = kPlatforms[static_cast<size_t>(n - 1)].capacity;
  if (goldenFood || food) {
    InstantiateFood();
    watchNewFruit();
    if (eaten) eaten->SetEaten(false);
  }
  // While a tier's flag is false, Inst() does not spawn that tier and its counter stands still.
  golden = false;
  mRare = false;
  uRare = false;
}

void FoodSpawn::watchNewFruit() {
  if (engine::GameObject* o = findWithTag(tags::kFood))
    if (auto* f = o->getComponent<Food>()) eaten = f;
}

void FoodSpawn::onFrame() {
  const bool anyTemplate = food || goldenFood || mRareFood || uRareFood;
  // Standing, not only touching: on the frame a fall first meets a platform the body is still above
  // it or sunk into it (Box2D pushes it out over the next steps), so its height reads as no zone
  // and the next fruit could land on its own platform. It rests once it no longer moves up or down.
  const bool grounded = jump && jump->onGround && characterResting();
  // A fruit goes away only when it is eaten, so one already freed (its eaten flag with it) was eaten.
  const bool fruitEaten = eaten ? eaten->GetEaten() : eaten.expired();
  if (fruitEaten && anyTemplate && grounded) {
    // `eaten` is replaced only after a successful spawn, so a failed one leaves the condition true
    // for a later frame.
    if (InstantiateFood()) {
      if (eaten) eaten->SetEaten(false);
      watchNewFruit();
    }
  }
  if (score && score->GetRotten()) {
    // The timer also runs while the character is in the air. Once past the interval it waits for a
    // grounded frame and a successful spawn before it restarts.
    seconds += time().deltaTime;
    if (seconds >= kRottenIntervalSeconds && grounded && InstantiateRottenFood()) seconds = 0;
  }
}

bool FoodSpawn::characterResting() const {
  const engine::Body* body = player ? player->gameObject().getComponent<engine::Body>() : nullptr;
  // Without a body the character counts as resting, and onGround alone decides.
  return !body || std::fabs(body->velocity().y) < kRestingSpeed;
}

bool FoodSpawn::InstantiateFood() {
  const int p = PlayePos();
  if (p == 0) return false;
  PlatformsXY(p, false);
  float spot = 0;
  if (!ExclusiveRandom2(InstRotten, true, spot)) {
    giveBack(p);
    return false;
  }
  x = spot;
  // Remembered so that a rotten fruit is not placed on the spot of the current normal one.
  nfPos = x;
  Inst(x, y);
  return true;
}

bool FoodSpawn::InstantiateRottenFood() {
  const int p = PlayePos();
  if (p == 0) return false;
  PlatformsXY(p, true);
  float spot = 0;
  if (!ExclusiveRandom2(InstRotten, false, spot)) {
    giveBack(p);
    return false;
  }
  x = spot;
  if (rFood) rFood->xPosition = x;
  // Keeps the list of taken spots free of duplicates.
  if (std::find(InstRotten.begin(), InstRotten.end(), x) == InstRotten.end()) InstRotten.push_back(x);
  RotInst(x, y);
  return true;
}

void FoodSpawn::giveBack(int platform) {
  if (int* c = capacityOf(platform)) {
    *c += 1;
    *fullFlagOf(platform) = false;
  }
}

int FoodSpawn::PlayePos() {
  available.clear();
  float px = 0, py = 0;
  if (player) {
    const engine::Vec3 pos = player->gameObject().position();
    px = pos.x;
    py = pos.y;
  } else {
    engine::logLine("x null");
    engine::logLine("y null");
  }
  const int zone = standingZone(px, py);
  // With no player the position stays 0, 0, which fits no zone, so platforms 7, 8 and 10 are left
  // out along with the full ones.
  for (int n = 1; n <= 10; ++n)
    if (!ruledOut(zone, n) && !*fullFlagOf(n)) available.push_back(n);
  // No platform can take a fruit now: the spawn is tried again on a later grounded frame.
  if (available.empty()) return 0;
  const int chosen = available[static_cast<size_t>(random().range(0, static_cast<int>(available.size())))];
  // Inst() reads the platform back from here, so this must run before it.
  if (nFood) nFood->platform = chosen;
  return chosen;
}

void FoodSpawn::PlatformsXY(int platform, bool rotten) {
  if (rotten && rFood) rFood->platform = platform;
  xPos.clear();
  x = 0;
  y = 0;
  if (platform < 1 || platform > 10) return;
  const PlatformData& d = kPlatforms[static_cast<size_t>(platform - 1)];
  for (int i = 0; i < d.spotCount; ++i) xPos.push_back(d.spots[static_cast<size_t>(i)]);
  y = d.fruitHeight;
  int& capacity = *capacityOf(platform);
  if (capacity > 0) capacity -= 1;
  // Platform 6 starts with room 2: two spawns bring it to 0 and set its flag, and PlayePos() then
  // skips it until a unit is returned.
  if (capacity == 0) *fullFlagOf(platform) = true;
}

bool FoodSpawn::ExclusiveRandom2(const std::vector<float>& values, bool normal, float& spot) {
  def.clear();
  for (float s : xPos) {
    // Exact comparison works because spots are copied unchanged from the table. An x value alone
    // identifies a spot because no two platforms share one; a repeated x would block both places.
    if (!normal && s == nfPos) continue;
    if (std::find(values.begin(), values.end(), s) == values.end()) def.push_back(s);
  }
  if (def.empty()) return false;
  spot = def[static_cast<size_t>(random().range(0, static_cast<int>(def.size())))];
  return true;
}

void FoodSpawn::Inst(float fx, float fy) {
  enum class Tier { Common, Rare, Epic, Legendary };
  Tier candidate = Tier::Common;
  // The longest wait is tested first, so a due legendary goes ahead of a due epic or rare. The
  // range's upper bound is exclusive, giving one chance in four for legendary and epic and one in
  // three for rare.
  if (countLegendary > 40)
    candidate = random().range(1, 5) == 1 ? Tier::Legendary : Tier::Common;
  else if (countEpic >= 20)
    candidate = random().range(1, 5) == 1 ? Tier::Epic : Tier::Common;
  else if (count >= 9)
    candidate = random().range(1, 4) == 1 ? Tier::Rare : Tier::Common;

  const int platform = nFood ? nFood->platform : 0;
  // Every tier's template carries the platform, so the copy can give its room back when eaten.
  auto spawnRare = [&](const engine::Ref<engine::GameObject>& tmpl) {
    if (auto* f = tmpl->getComponent<Food>()) f->platform = platform;
    instantiate(*tmpl, {fx + 0.25f, fy + val, 0});
  };
  const bool lockedEpic = backPackLimits && backPackLimits->limit2;
  const bool lockedLegendary = backPackLimits && backPackLimits->limit3;
  Tier spawned = Tier::Common;
  // A candidate whose tier is closed, locked or without a template becomes a common fruit. The
  // three flags set here are what Food reads when the fruit is eaten.
  if (candidate == Tier::Rare && golden && goldenFood) {
    spawnRare(goldenFood);
    goldenInst = true, mRareInst = false, uRareInst = false;
    spawned = Tier::Rare;
  } else if (candidate == Tier::Epic && mRare && !lockedEpic && mRareFood) {
    spawnRare(mRareFood);
    mRareInst = true, goldenInst = false, uRareInst = false;
    spawned = Tier::Epic;
  } else if (candidate == Tier::Legendary && uRare && !lockedLegendary && uRareFood) {
    spawnRare(uRareFood);
    uRareInst = true, goldenInst = false, mRareInst = false;
    spawned = Tier::Legendary;
  } else {
    InstNormal();
  }
  // The reset comes before the increment, so a rare fruit leaves `count` at 1 and eight more
  // spawns bring it back to 9. A missed draw resets nothing, so the chance returns at the next
  // spawn.
  if (spawned == Tier::Rare) count = 0;
  if (spawned == Tier::Epic) countEpic = 0;
  if (spawned == Tier::Legendary) countLegendary = 0;
  if (golden) count += 1;
  if (mRare) countEpic += 1;
  if (uRare) countLegendary += 1;
}

void FoodSpawn::InstNormal() {
  if (food) instantiate(*food, {x, y, 0});
  goldenInst = false;
  mRareInst = false;
  uRareInst = false;
}

void FoodSpawn::RotInst(float rx, float ry) {
  if (rottenFood) instantiate(*rottenFood, {rx, ry, 0});
}

}  // namespace tandleberry
