// The play scene: the field, the character, the spawners, the hazards, the interface and the
// sound sources, with every value the behaviours are tuned by.

#include <string>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "game/common/AppSet.h"
#include "game/common/Floater.h"
#include "game/common/OrthographicSize.h"
#include "game/common/Tags.h"
#include "game/gameplay/Food.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/gameplay/Jump.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/CameraShake.h"
#include "game/hazards/EnemySpawn.h"
#include "game/hazards/end.h"
#include "game/hazards/nme.h"
#include "game/hazards/rottenFood.h"
#include "game/menus/AudioManager.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/play_layout.h"
#include "game/scenes/play_parts.h"
#include "game/scenes/play_tuning.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/screen_parts.h"
#include "game/scenes/sound_controls.h"

namespace tandleberry {

using namespace engine;
namespace L = layout;

namespace {

AnimState scaleState(const std::string& name, float length, bool loop, std::vector<AnimKey> sx, std::vector<AnimKey> sy,
                     Ref<GameObject> target = {}) {
  AnimState s;
  s.name = name;
  s.length = length;
  s.loop = loop;
  if (!sx.empty()) s.tracks.push_back({AnimProperty::ScaleX, std::move(sx), target});
  if (!sy.empty()) s.tracks.push_back({AnimProperty::ScaleY, std::move(sy), target});
  return s;
}

ParticleSettings dustSettings(const std::string& picture, Color tint) {
  ParticleSettings p = build::particles(picture, 0.3f, tint, kOrderHero - 1);
  p.followRotation = true;  // trails behind the running character
  p.rate = 18;
  p.lifetimeMin = 0.35f;
  p.lifetimeMax = 0.6f;
  p.speedMin = 0.6f;
  p.speedMax = 1.2f;
  p.spreadDegrees = 25;
  p.gravity = {0, 0.6f};
  p.sizeStart = 0.7f;
  p.sizeEnd = 1.5f;
  p.maxParticles = 24;
  return p;
}

ParticleSettings burstSettings(const std::string& picture, float size, Color tint, float speed, int count, float rate,
                               int order) {
  ParticleSettings p = build::particles(picture, size, tint, order);
  p.spreadDegrees = 180;
  p.burst = count;
  p.rate = rate;
  p.lifetimeMin = 0.5f;
  p.lifetimeMax = 1.0f;
  p.speedMin = speed * 0.5f;
  p.speedMax = speed;
  p.sizeEnd = 0.4f;
  p.spin = 90;
  p.maxParticles = 48;
  return p;
}

// A solid, one-way platform: the character and enemies land on it from above and pass up through it.
void addPlatform(Scene& scene, int number, const L::Platform& p) {
  GameObject& o = scene.createObject("Platform" + std::to_string(number));
  o.setLocalPosition({(p.left + p.right) * 0.5f, p.top - L::kPlatformThickness * 0.5f, 0});
  auto& c = o.addComponent<Collider>(Collider::box({p.right - p.left, L::kPlatformThickness}));
  c.oneWay = true;
  c.category = L::kGround;
  c.mask = L::kPlayerLayer | L::kEnemyLayer;
}

void addWall(Scene& scene, const std::string& name, float x) {
  GameObject& o = scene.createObject(name);
  o.setLocalPosition({x, 0, 0});
  auto& c = o.addComponent<Collider>(Collider::box({1.0f, 20.0f}));
  c.category = L::kGround;
  c.mask = L::kPlayerLayer | L::kEnemyLayer;
}

void addMarker(Scene& scene, std::string_view tag, int platform, float x) {
  const L::Platform& p = L::kPlatforms[static_cast<size_t>(platform - 1)];
  GameObject& o = scene.createObject(std::string(tag) + "_P" + std::to_string(platform));
  o.setTag(tag);
  o.setLocalPosition({x, p.top + 0.3f, 0});
  auto& c = o.addComponent<Collider>(Collider::box({0.16f, 0.6f}, {}, true));
  c.category = L::kMarker;
  c.mask = L::kEnemySensor;
}

GameObject& effectTemplate(Scene& scene, const std::string& name, const std::string& picture, Vec2 size, int frames,
                           float fps) {
  GameObject& o = scene.createObject(name);
  o.setActive(false);
  o.setLocalPosition(kParked);
  auto& r = o.addComponent<SpriteRenderer>(sprite(picture, size, frames, fps), kOrderEffects);
  r.loopCycle = false;
  return o;
}

GameObject& soundObject(Scene& scene, GameObject& parent, const std::string& name, const std::string& clip,
                        bool loop = false, float volume = 1.0f, std::string_view tag = {}) {
  GameObject& o = scene.createObject(name, &parent);
  if (!tag.empty()) o.setTag(tag);
  o.addComponent<AudioSource>(scene.engine().audio().clip(clip), loop, volume);
  return o;
}

// The camera, the field's picture and the jungle beyond its sides.
void addView(Scene& scene) {
  GameObject& camera = build::camera(scene, {0, L::kRinkCentreY, -10}, L::kRinkHeight * 0.5f);
  camera.getComponent<Camera>()->background = Color::rgb255(15, 40, 30);
  camera.addComponent<AppSet>();
  GameObject& rink = build::spriteObject(scene, "rink", sprite("rink", {L::kRinkWidth, L::kRinkHeight}),
                                         {0, L::kRinkCentreY, 0}, kOrderField);
  camera.addComponent<OrthographicSize>().rink = rink.getComponent<SpriteRenderer>();
  // Screens wider than the picture see dim jungle beyond its sides instead of a flat colour.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& beyond = build::spriteObject(scene, side < 0 ? "JungleLeft" : "JungleRight",
                                             sprite("bg_menu", {L::kRinkWidth, L::kRinkHeight}),
                                             {side * L::kRinkWidth, L::kRinkCentreY, 0}, kOrderField - 1);
    beyond.getComponent<SpriteRenderer>()->color = Color{0.42f, 0.5f, 0.45f, 1};
    beyond.getComponent<SpriteRenderer>()->flipX = true;
  }
  // Screens less wide than it (4:3, and up to square) see the canopy above it and the earth
  // below, each carrying on from the picture's edge, with the trunks at the sides.
  constexpr float kBandHeight = 4.0f;
  for (float side : {1.0f, -1.0f}) {
    build::spriteObject(scene, side > 0 ? "CanopyAbove" : "EarthBelow",
                        sprite(side > 0 ? "rink_above" : "rink_below", {L::kRinkWidth, kBandHeight}),
                        {0, L::kRinkCentreY + side * (L::kRinkHeight + kBandHeight) * 0.5f, 0}, kOrderField);
  }
  camera.addComponent<CameraShake>();
}

// The platforms, the walls and the fall-out area below the bottom row, where the pit between
// platforms 9 and 10 leads.
void addSolids(Scene& scene) {
  for (size_t i = 0; i < L::kPlatforms.size(); ++i) addPlatform(scene, static_cast<int>(i) + 1, L::kPlatforms[i]);
  addWall(scene, "WallLeft", -L::kWallX - 0.5f);
  addWall(scene, "WallRight", L::kWallX + 0.5f);

  GameObject& fall = scene.createObject("FallOut");
  fall.setTag(tags::kEnd);
  fall.setLocalPosition({0, -3.6f, 0});
  auto& fc = fall.addComponent<Collider>(Collider::box({16.0f, 0.8f}, {}, true));
  fc.category = L::kHazard;
  fc.mask = L::kPlayerLayer | L::kEnemySensor;
  fall.addComponent<end>();
}

// Turn markers: enemies turn back at the walls, choose at random in the middle of the wide
// platforms, and walk off the other edges to the platform below.
void addTurnMarkers(Scene& scene) {
  constexpr float kNearWallX = 5.7f;  // just short of the walls
  for (int p : {1, 6, 9}) addMarker(scene, tags::kRDec1, p, -kNearWallX);
  for (int p : {2, 8, 10}) addMarker(scene, tags::kLDec1, p, kNearWallX);
  // Where the new enemies land, so each picks its way.
  addMarker(scene, tags::kDec, 1, L::kEnemySpawns[0].x);
  addMarker(scene, tags::kDec, 2, L::kEnemySpawns[1].x);
  addMarker(scene, tags::kDec, 3, -0.17f);
  addMarker(scene, tags::kDec, 4, -2.8f);
  addMarker(scene, tags::kDec, 5, 2.63f);
  addMarker(scene, tags::kDec, 9, -3.4f);
  addMarker(scene, tags::kDec, 10, 3.4f);
}

// Decorations that bob in the air.
void addDecorations(Scene& scene) {
  const struct {
    const char* picture;
    Vec2 size;
    Vec3 at;
    float amplitude, frequency;
  } decorations[] = {
      {"deco_butterfly", {0.45f, 0.35f}, {-3.2f, 2.6f, 0}, 0.18f, 0.6f},
      {"deco_butterfly", {0.45f, 0.35f}, {4.6f, 0.9f, 0}, 0.14f, 0.8f},
      {"deco_firefly", {0.25f, 0.25f}, {0.4f, 1.9f, 0}, 0.22f, 1.1f},
      {"deco_firefly", {0.25f, 0.25f}, {-5.2f, -0.4f, 0}, 0.16f, 0.9f},
      {"deco_leaf", {0.4f, 0.3f}, {2.9f, 2.7f, 0}, 0.12f, 0.5f},
      {"deco_parrot", {0.6f, 0.6f}, {-6.55f, 1.2f, 0}, 0.05f, 0.7f},
  };
  int n = 0;
  for (const auto& d : decorations) {
    GameObject& o = build::spriteObject(scene, "Decoration" + std::to_string(++n), sprite(d.picture, d.size), d.at,
                                        kOrderDecoration);
    auto& f = o.addComponent<Floater>();
    f.amplitude = d.amplitude;
    f.frequency = d.frequency;
  }
}

void buildField(Scene& scene) {
  addView(scene);
  addSolids(scene);
  addTurnMarkers(scene);
  addDecorations(scene);
}

void buildAudio(Scene& scene, Built& b) {
  auto& am = addSoundManager(scene);
  GameObject& o = am.gameObject();
  b.audio = &am;
  auto src = [&](const std::string& name, const std::string& clip, bool loop = false, float volume = 1.0f,
                 std::string_view tag = {}) {
    return soundObject(scene, o, name, clip, loop, volume, tag).getComponent<AudioSource>();
  };
  src("JumpSound", "jump", false, 0.8f, tags::kJumpM);
  src("ChewingSound", "chewing", false, 1.0f, tags::kChewingM);
  src("LandingSound", "landing", false, 0.7f, tags::kLanding);
  src("EnemyHitSound", "enemy_hit", false, 1.0f, tags::kEnemyHit);
  // The drums and bass stream as they play; the flute and marimba are decoded whole so both start
  // on the same sample and loop together, at one volume.
  constexpr float kMusicVolume = 0.55f;
  GameObject& music1 = scene.createObject("Music1", &o);
  am.backGround = &music1.addComponent<AudioSource>(scene.engine().audio().stream("music_play_a"), true, kMusicVolume);
  am.backGround2 = src("Music2", "music_play_b", true, kMusicVolume);
  am.nmeD = src("EnemyDeath", "enemy_death");
  am.buttons = src("ButtonClick", "button", false, 0.8f);
  am.growl = src("Growl", "growl", true, 0.5f);
  am.goblinLaugh = src("GoblinLaugh", "goblin_laugh", true, 0.5f);
  am.jumpVoice = src("JumpVoice", "jump_voice", false, 0.7f);
  am.toxic = src("Toxic", "toxic");
  am.heal = src("Heal", "heal");
  am.attack = src("Attack", "attack");
  am.chewing2 = src("Chewing2", "chewing2");
  am.reward = src("Reward", "reward");
  am.beep = src("Beep", "beep");
  am.start = src("Start", "start");
}

// The character's squash and stretch: breathing while it stands, a bounce while it runs, and the
// shapes of the take-off, the jump and a hard landing.
void addHeroAnimator(GameObject& hero) {
  auto& anim = hero.addComponent<Animator>();
  anim.addState(scaleState("Idle", 1.6f, true, {{0, 1}, {0.8f, 1.02f}, {1.6f, 1}}, {{0, 1}, {0.8f, 0.98f}, {1.6f, 1}}));
  anim.addState(scaleState("Run", 0.3f, true, {{0, 1}}, {{0, 1}, {0.15f, 1.03f}, {0.3f, 1}}));
  anim.addState(scaleState("TakeOf", 0.12f, false, {{0, 1.1f}, {0.12f, 0.92f}}, {{0, 0.85f}, {0.12f, 1.12f}}));
  anim.addState(scaleState("Jump", 0.3f, false, {{0, 0.92f}, {0.3f, 0.97f}}, {{0, 1.12f}, {0.3f, 1.04f}}));
  anim.addState(scaleState("Land", 0.2f, false, {{0, 1.12f}, {0.2f, 1}}, {{0, 0.86f}, {0.2f, 1}}));
  anim.setDefaultState("Idle");
  anim.addTransition(AnimTransition::onFlag("Idle", "Run", "isRunning", true));
  anim.addTransition(AnimTransition::onFlag("Run", "Idle", "isRunning", false));
  anim.addTransition(AnimTransition::onTrigger("", "TakeOf", "takeOf"));
  anim.addTransition(AnimTransition::onEnd("TakeOf", "Jump"));
  anim.addTransition(AnimTransition::onFlag("Jump", "Idle", "isJumping", false));
  anim.addTransition(AnimTransition::onFlag("Land", "Idle", "isJumping", false, true));
}

// The character: its body and box, its picture and shapes, and the run it is tuned by.
Player& addHero(Scene& scene, Built& b) {
  GameObject& hero = scene.createObject("Player");
  b.player = &hero;
  hero.setTag(tags::kPlayer);
  hero.setLocalPosition({0.0f, -1.0f, 0});  // drops onto platform 7 when play begins
  auto& body = hero.addComponent<Body>();
  body.mass = tuning::kHeroMass;
  auto& col = hero.addComponent<Collider>(Collider::box({L::kHeroWidth, L::kHeroHeight}));
  col.category = L::kPlayerLayer;
  col.mask = L::kGround | L::kItem | L::kEnemySensor | L::kHazard;
  auto& spr = hero.addComponent<SpriteRenderer>(sprite("hero_default_idle", kHeroPictureSize), kOrderHero);
  spr.offset = {0, 0.1f};
  addHeroAnimator(hero);

  auto& player = hero.addComponent<Player>();
  b.hero = &player;
  player.speed = tuning::kHeroSpeed;
  player.spr = &spr;
  player.idle = sprite("hero_default_idle", kHeroPictureSize);
  player.run = sprite("hero_default_run", kHeroPictureSize, kRunFrames, kHeroRunFramesPerSecond);
  player.pColor = Color::rgb255(255, 214, 120);
  player.nColor = Color::white();
  return player;
}

// The probe below the character's feet that tests for ground and jumps.
Jump& addJumpProbe(Scene& scene, Built& b, GameObject& hero) {
  GameObject& probe = scene.createObject("JumpProbe", &hero);
  probe.setLocalPosition({0, -0.2f, 0});
  auto& jump = probe.addComponent<Jump>();
  b.jump = &jump;
  jump.groundLayer = L::kGround;
  jump.groundLength = 0.2f;
  jump.colliderOffset = {L::kHeroWidth * 0.5f, 0, 0};  // the rays at the body's two edges
  jump.jumpForce = tuning::kJumpForce;
  return jump;
}

// Worn on the back (the right side while the character faces left), behind the body.
void addBackPack(Scene& scene, GameObject& hero, Player& player) {
  GameObject& pack = build::spriteObject(scene, "BackPack", sprite("backpack_default_idle", kBackPackPictureSize),
                                         {0.29f, 0.02f, 0}, kOrderHero - 1, &hero);
  player.inGameBackPack = &pack;
  player.BackPackIdle = sprite("backpack_default_idle", kBackPackPictureSize);
  player.BackPackRun = sprite("backpack_default_run", kBackPackPictureSize);
}

// The poisoned look, standing and running, and the bubbles rising while it lasts.
void addPoisonEffects(Scene& scene, GameObject& hero, Player& player) {
  GameObject& damageR = build::spriteObject(scene, "PoisonedStanding", sprite("fx_poisoned_idle", kHeroPictureSize),
                                            {0, 0.1f, 0}, kOrderHero + 2, &hero);
  damageR.setActive(false);
  GameObject& damageRR = build::spriteObject(scene, "PoisonedRunning", sprite("fx_poisoned_run", kHeroPictureSize),
                                             {0, 0.1f, 0}, kOrderHero + 2, &hero);
  damageRR.setActive(false);
  player.damageR = &damageR;
  player.damageRR = &damageRR;
  GameObject& poisoned = scene.createObject("PoisonBubbles", &hero);
  poisoned.setLocalPosition({0, 0.2f, 0});
  poisoned.addComponent<ParticleSystem>(
      burstSettings("fx_poison_bubble", 0.2f, Color::white(), 0.8f, 6, 14, kOrderHero + 3));
  poisoned.setActive(false);
  player.Poisoned = &poisoned;
}

// The two run dusts (the galactic look sparkles) and the power's glow around the character.
void addRunDustAndGlow(Scene& scene, Built& b, GameObject& hero) {
  GameObject& g1 = scene.createObject("RunDust", &hero);
  g1.setLocalPosition({0, -0.28f, 0});
  g1.addComponent<ParticleSystem>(dustSettings("fx_dust", Color::rgb255(221, 184, 146, 220)));
  GameObject& g2 = scene.createObject("RunSparkle", &hero);
  g2.setLocalPosition({0, -0.25f, 0});
  g2.addComponent<ParticleSystem>(dustSettings("fx_sparkle", Color::white()));
  b.ground1 = &g1;
  b.ground2 = &g2;
  GameObject& glow = scene.createObject("PowerGlow", &hero);
  glow.setLocalPosition({0, 0.1f, 0});
  auto glowSettings = burstSettings("fx_glow", 0.4f, Color{1, 1, 1, 0.8f}, 0.5f, 0, 16, kOrderHero - 2);
  glowSettings.emitBox = {0.5f, 0.6f};
  glow.addComponent<ParticleSystem>(glowSettings);
  b.glow = &glow;
}

// The jump dust and the two death animations.
void addHeroEffectTemplates(Scene& scene, Built& b, Jump& jump) {
  GameObject& dust = effectTemplate(scene, "JumpDust", "fx_jumpdust", {0.9f, 0.4f}, 4, 12);
  dust.getComponent<SpriteRenderer>()->offset = {0, -0.12f};
  jump.dust = &dust;
  b.deadAnim1 = &effectTemplate(scene, "DeadAnim1", "fx_hero_death", {1.0f, 1.0f}, 6, 9);
  b.deadAnim2 = &effectTemplate(scene, "DeadAnim2", "fx_hero_death_galactic", {1.0f, 1.0f}, 6, 9);
}

void buildPlayer(Scene& scene, Built& b) {
  Player& player = addHero(scene, b);
  GameObject& hero = player.gameObject();
  Jump& jump = addJumpProbe(scene, b, hero);
  player.jump = &jump;
  addBackPack(scene, hero, player);
  addPoisonEffects(scene, hero, player);
  addRunDustAndGlow(scene, b, hero);
  addHeroEffectTemplates(scene, b, jump);
}

GameObject& fruitTemplate(Scene& scene, const std::string& name, const std::string& picture, float size) {
  GameObject& o = scene.createObject(name);
  o.setActive(false);
  o.setTag(tags::kFood);
  o.setLocalPosition(kParked);
  auto& r = o.addComponent<SpriteRenderer>(sprite(picture, {size, size}), kOrderFruit);
  r.offset = {0, -0.17f};
  auto& c = o.addComponent<Collider>(Collider::circle(0.24f, {0, -0.15f}, true));
  c.category = L::kItem;
  c.mask = L::kPlayerLayer;
  auto& bob = o.addComponent<Animator>();
  AnimState s = scaleState("Bob", 1.2f, true, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}, {{0, 1}, {0.6f, 0.95f}, {1.2f, 1}});
  bob.addState(s);
  return o;
}

void buildFruit(Scene& scene, Built& b) {
  GameObject& common = fruitTemplate(scene, "food", "fruit_common", 0.55f);
  GameObject& rare = fruitTemplate(scene, "goldenFood", "fruit_rare", 0.6f);
  GameObject& epic = fruitTemplate(scene, "mRareFood", "fruit_epic", 0.6f);
  GameObject& legendary = fruitTemplate(scene, "uRareFood", "fruit_legendary", 0.65f);
  // Each fruit names itself in the field of its own tier.
  common.addComponent<Food>().food = &common;
  rare.addComponent<Food>().goldenFood = &rare;
  epic.addComponent<Food>().mRareFood = &epic;
  legendary.addComponent<Food>().uRareFood = &legendary;

  GameObject& rotten = scene.createObject("rottenFood");
  rotten.setActive(false);
  rotten.setTag(tags::kRotten);
  rotten.setLocalPosition(kParked);
  auto& rr = rotten.addComponent<SpriteRenderer>(sprite("fruit_rotten", {0.55f, 0.55f}), kOrderFruit);
  rr.offset = {0, -0.17f};
  auto& rc = rotten.addComponent<Collider>(Collider::circle(0.22f, {0, -0.15f}, true));
  rc.category = L::kItem;
  rc.mask = L::kPlayerLayer;
  GameObject& stink = scene.createObject("Stink", &rotten);
  stink.setLocalPosition({0, 0.05f, 0});
  stink
      .addComponent<ParticleSystem>(
          burstSettings("fx_poison_bubble", 0.16f, Color{1, 1, 1, 0.8f}, 0.3f, 0, 3, kOrderFruit + 1))
      .settings.playOnCreate = true;
  auto& rf = rotten.addComponent<rottenFood>();
  rf.rottenF = &rotten;

  GameObject& spawner = scene.createObject("FoodSpawn");
  spawner.setTag(tags::kFoodSpawn);
  auto& fs = spawner.addComponent<FoodSpawn>();
  fs.food = &common;
  fs.goldenFood = &rare;
  fs.mRareFood = &epic;
  fs.uRareFood = &legendary;
  fs.rottenFood = &rotten;
  fs.nFood = common.getComponent<Food>();
  fs.rFood = &rf;
  fs.player = b.hero;
  fs.jump = b.jump;
}

// The enemy's shapes: stretched in the air as it drops in, squashed on landing, a bounce as it walks.
void addEnemyAnimator(GameObject& e) {
  auto& anim = e.addComponent<Animator>();
  anim.addState(scaleState("Air", 0.4f, true, {{0, 0.95f}, {0.2f, 0.92f}, {0.4f, 0.95f}},
                           {{0, 1.06f}, {0.2f, 1.1f}, {0.4f, 1.06f}}));
  anim.addState(scaleState("Landing", 0.18f, false, {{0, 1.15f}, {0.18f, 1}}, {{0, 0.82f}, {0.18f, 1}}));
  anim.addState(scaleState("Run", 0.5f, true, {{0, 1}}, {{0, 1}, {0.25f, 1.04f}, {0.5f, 1}}));
  anim.setDefaultState("Air");
  anim.addTransition(AnimTransition::onTrigger("", "Air", "takeOf"));
  anim.addTransition(AnimTransition::onFlag("Air", "Landing", "isLanding", true));
  anim.addTransition(AnimTransition::onEnd("Landing", "Run"));
}

// The enemy the spawner copies: a solid box that stands on the ground and a slightly smaller
// sensor that meets the character, the turn markers and the hazards.
GameObject& enemyTemplate(Scene& scene) {
  GameObject& e = scene.createObject("nme");
  e.setActive(false);
  e.setTag(tags::kEnemy);
  e.setLocalPosition(kParked);
  auto& body = e.addComponent<Body>();
  body.mass = tuning::kEnemyMass;
  auto& solid = e.addComponent<Collider>(Collider::box({L::kEnemyWidth, L::kEnemyHeight}));
  solid.category = L::kEnemyLayer;
  solid.mask = L::kGround;
  auto& sensor = e.addComponent<Collider>(Collider::box({L::kEnemyWidth * 0.9f, L::kEnemyHeight * 0.9f}, {}, true));
  sensor.category = L::kEnemySensor;
  sensor.mask = L::kPlayerLayer | L::kMarker | L::kHazard;
  auto& spr = e.addComponent<SpriteRenderer>(sprite("enemy_0_idle", kEnemyPictureSize), kOrderEnemy);
  spr.offset = {0, 0.1f};
  addEnemyAnimator(e);
  return e;
}

// The enemy's walk: where its feet test for ground, the dust it kicks up, its pictures and the
// two ways it dies.
void addEnemyWalker(Scene& scene, GameObject& e) {
  GameObject& feet = scene.createObject("Feet", &e);
  feet.setLocalPosition({0, -0.3f, 0});
  GameObject& walkDust = scene.createObject("WalkDust", &e);
  walkDust.setLocalPosition({0, -0.3f, 0});
  auto& wd = walkDust.addComponent<ParticleSystem>(dustSettings("fx_dust", Color::rgb255(176, 137, 104, 160)));
  wd.settings.followRotation = false;
  wd.settings.direction = {0, 1};
  wd.settings.spreadDegrees = 70;
  wd.settings.rate = 6;

  auto& n = e.addComponent<nme>();
  n.Obj = &e;
  n.playerP = &wd;
  n.feetPos = &feet;
  n.checkRadius = 0.1f;
  n.whatIsGround = L::kGround;
  n.speed = tuning::kEnemySpeed;
  n.idle = sprite("enemy_0_idle", kEnemyPictureSize);
  n.run = sprite("enemy_0_run", kEnemyPictureSize, kRunFrames, kEnemyRunFramesPerSecond);
  GameObject& dead = effectTemplate(scene, "EnemyDeath", "fx_enemy_death", {1.0f, 1.0f}, 5, 8);
  GameObject& deadGreen = effectTemplate(scene, "EnemyDeathGreen", "fx_enemy_death_green", {1.0f, 1.0f}, 5, 8);
  n.deadP = &dead;
  n.deadPGreen = &deadGreen;
}

// The spawner and the two points over platforms 1 and 2 where enemies drop in.
void addEnemySpawner(Scene& scene, GameObject& e) {
  GameObject& spawner = scene.createObject("EnemySpawn");
  spawner.setTag(tags::kEnemySp);
  auto& es = spawner.addComponent<EnemySpawn>();
  es.nme = &e;
  GameObject& s1 = scene.createObject("SpawnPoint1");
  s1.setLocalPosition({L::kEnemySpawns[0].x, L::kEnemySpawns[0].y, 0});
  GameObject& s2 = scene.createObject("SpawnPoint2");
  s2.setLocalPosition({L::kEnemySpawns[1].x, L::kEnemySpawns[1].y, 0});
  es.sapwnP = &s1;
  es.sapwnP2 = &s2;
}

void buildEnemies(Scene& scene, Built& b) {
  GameObject& e = enemyTemplate(scene);
  b.enemyTemplate = &e;
  addEnemyWalker(scene, e);
  addEnemySpawner(scene, e);
}

}  // namespace

void buildPlayScene(Scene& scene) {
  Built b;
  // The language table for the results panel and the popups, also when play is started directly.
  screen::addLanguageLoader(scene);
  // The score keeper comes first, so its second step has unlocked the rare tier by the time the
  // spawner places the first fruit, and that first spawn counts toward the first rare one.
  GameObject& scoreKeeper = scene.createObject("Score");
  scoreKeeper.setTag(tags::kScore);
  scoreKeeper.addComponent<Scoree>();
  buildField(scene);
  buildAudio(scene, b);
  buildPlayer(scene, b);
  buildFruit(scene, b);
  buildEnemies(scene, b);
  buildPlayInterface(scene, b);
  // The advertising controller: an interstitial asked for now, shown at every third game over.
  screen::adController(scene, false, false, -1);
}

}  // namespace tandleberry
