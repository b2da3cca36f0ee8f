// The play scene's interface and its controllers: movement and jump buttons, score, backpack room,
// chances, spells, music toggle, countdown, clock, results panel and the challenge popup.

#include <SDL_scancode.h>

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "game/common/Tags.h"
#include "game/gameplay/BackPackLimits.h"
#include "game/gameplay/Jump.h"
#include "game/gameplay/Load.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/CountDown.h"
#include "game/hazards/DecreaseChance.h"
#include "game/hazards/GOMenu.h"
#include "game/hazards/Power.h"
#include "game/hazards/myTimer.h"
#include "game/hazards/nme.h"
#include "game/menus/AudioManager.h"
#include "game/menus/ChallengeCompleted.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/palette.h"
#include "game/scenes/pause_panel.h"
#include "game/scenes/play_layout.h"
#include "game/scenes/play_parts.h"
#include "game/scenes/screen_parts.h"
#include "game/scenes/sound_controls.h"

namespace tandleberry {

using namespace engine;
namespace L = layout;

namespace {

using palette::kGold;
using palette::kInk;
using palette::kLight;
using palette::kWood;

// A pop-in for marks and popups grows past its size and settles: the peak at kPopInPeakAt, its size
// again at kPopInSeconds.
constexpr float kPopInPeakAt = 0.2f;
constexpr float kPopInSeconds = 0.3f;
static_assert(kPopInSeconds == ChallengeCompleted::kPopInSeconds, "the popup shows its words once it has popped in");

// The power's strike band: parked high above the field, it sweeps from the top row down past the
// bottom one, fading in and out, within the power's 3 s.
constexpr float kStrikeParkedY = 20;
constexpr float kStrikeTopY = 2.7f;
constexpr float kStrikeBottomY = -2.9f;
constexpr float kStrikeSweepSeconds = 2.7f;
constexpr float kStrikeFadeInSeconds = 0.15f;
constexpr float kStrikeFadeOutAt = 2.6f;
constexpr float kStrikeSeconds = 2.9f;
constexpr Vec2 kStrikeSize{12.5f, 0.9f};

// The chance marks stand in a row along the top bar from the first one's place; the potion's
// sparkles show over the first, the mark a potion clears.
constexpr Vec2 kFirstChanceMark{400, -62};
constexpr float kChanceMarkSpacing = 95;

// A spell button the profile holds none of is greyed out.
constexpr Color kSpellDisabledTint{0.35f, 0.35f, 0.35f, 0.6f};
const Color kNewBestRed = Color::rgb255(198, 40, 40);  // the results panel's "New best!"

AnimState keyed(const std::string& name, float length, bool loop, std::vector<AnimTrack> tracks) {
  AnimState s;
  s.name = name;
  s.length = length;
  s.loop = loop;
  s.tracks = std::move(tracks);
  return s;
}

// Sparkles drawn with the interface, sizes and speeds in reference pixels.
ParticleSettings uiSparkle(const std::string& picture, float size, Color tint, int rate) {
  ParticleSettings p = build::particles(picture, size, tint, 0);
  p.screenSpace = true;
  p.spreadDegrees = 50;
  p.rate = static_cast<float>(rate);
  p.lifetimeMin = 0.5f;
  p.lifetimeMax = 0.9f;
  p.speedMin = 30;
  p.speedMax = 70;
  p.emitBox = {50, 30};
  p.sizeEnd = 0.5f;
  p.maxParticles = 32;
  return p;
}

// Sparkles rising around the character.
ParticleSettings heroSparkle(const std::string& picture, float size, int rate, int order) {
  ParticleSettings p = build::particles(picture, size, Color::white(), order);
  p.spreadDegrees = 35;
  p.rate = static_cast<float>(rate);
  p.lifetimeMin = 0.5f;
  p.lifetimeMax = 0.9f;
  p.speedMin = 0.5f;
  p.speedMax = 1.1f;
  p.emitBox = {0.6f, 0.4f};
  p.sizeEnd = 0.3f;
  p.maxParticles = 40;
  return p;
}

// Grows a mark or a popup in, past its size, and settles it.
AnimState popIn(const std::string& name, Ref<GameObject> target = {}) {
  return keyed(name, kPopInSeconds, false,
               {{AnimProperty::ScaleX, {{0, 0.2f}, {kPopInPeakAt, 1.2f}, {kPopInSeconds, 1.0f}}, target},
                {AnimProperty::ScaleY, {{0, 0.2f}, {kPopInPeakAt, 1.2f}, {kPopInSeconds, 1.0f}}, target}});
}

AnimState shrinkAway(const std::string& name, float length, Ref<GameObject> target = {}) {
  return keyed(name, length, false,
               {{AnimProperty::ScaleX, {{0, 1.0f}, {length, 0.0f}}, target},
                {AnimProperty::ScaleY, {{0, 1.0f}, {length, 0.0f}}, target}});
}

// Movement and jump: large enough for thumbs, in the calm strip below the field.
void buildControls(Scene& scene, Built& b) {
  Engine& engine = scene.engine();
  auto& left = build::button(scene, "MoveLeft", nullptr, build::kBottomLeft, {135, 100}, {175, 175},
                             sprite("ui_btn_left", {200, 200}));
  auto& right = build::button(scene, "MoveRight", nullptr, build::kBottomLeft, {335, 100}, {175, 175},
                              sprite("ui_btn_right", {200, 200}));
  auto& jumpButton = build::button(scene, "Jump", nullptr, build::kBottomRight, {-140, 105}, {185, 185},
                                   sprite("ui_btn_jump", {220, 220}));
  // The character tints the movement buttons itself (lit while it runs); the jump button shows the
  // same tint while held.
  for (Button* bt : {&left, &right}) bt->pressedTint = Color::white();
  jumpButton.pressedTint = b.hero->pColor;
  b.hero->leftB = left.gameObject().getComponent<Image>();
  b.hero->rightB = right.gameObject().getComponent<Image>();
  // The character goes at game over while a finger may still hold these buttons.
  const Ref<Player> hero = b.hero;
  const Ref<Jump> jump = b.jump;
  left.onPress.push_back([hero] {
    if (hero) hero->AllowMovement(true);
  });
  left.onRelease.push_back([hero] {
    if (hero) hero->DontAllowMovement();
  });
  right.onPress.push_back([hero] {
    if (hero) hero->AllowMovement(false);
  });
  right.onRelease.push_back([hero] {
    if (hero) hero->DontAllowMovement();
  });
  jumpButton.onPress.push_back([jump] {
    if (jump) jump->Down();
  });
  jumpButton.onRelease.push_back([jump] {
    if (jump) jump->Up();
  });
  engine.bindKey(SDL_SCANCODE_LEFT, "MoveLeft");
  engine.bindKey(SDL_SCANCODE_A, "MoveLeft");
  engine.bindKey(SDL_SCANCODE_RIGHT, "MoveRight");
  engine.bindKey(SDL_SCANCODE_D, "MoveRight");
  engine.bindKey(SDL_SCANCODE_SPACE, "Jump");
  engine.bindKey(SDL_SCANCODE_UP, "Jump");
  engine.bindKey(SDL_SCANCODE_W, "Jump");
}

// The pause button at the foot of the field, between the ground's two halves; Escape and P press
// it too. The pause panel it opens stops the game until any key or a tap.
void buildPause(Scene& scene) {
  Engine* engine = &scene.engine();
  auto& pause =
      build::button(scene, "Pause", nullptr, build::kBottom, {0, 95}, {110, 110}, sprite("ui_pause", {110, 110}));
  pause.onClick.push_back([engine] { openPausePanel(*engine); });
  engine->bindKey(SDL_SCANCODE_P, "Pause");  // Escape: with the results panel's keys
}

// Score, top left.
void buildScore(Scene& scene) {
  build::image(scene, "ScoreBadge", nullptr, build::kTopLeft, {185, -62}, {300, 103},
               sprite("ui_score_badge", {320, 110}));
  Text& scoreText = screen::boardText(scene, "ScoreText", nullptr, build::kTopLeft, {185, -60}, {240, 90}, "0", 60);
  scene.findWithTag(tags::kScore)->getComponent<Scoree>()->scoreText = &scoreText;
}

// Chances: two leaves while held, a rotten mark for each one lost.
DecreaseChance& buildChances(Scene& scene) {
  GameObject& chances = scene.createObject("Chances");
  chances.setTag(tags::kDeC);
  auto& dc = chances.addComponent<DecreaseChance>();
  for (int i = 0; i < 2; ++i) {
    const float x = kFirstChanceMark.x + kChanceMarkSpacing * static_cast<float>(i);
    const float y = kFirstChanceMark.y;
    const std::string n = std::to_string(i + 1);
    Image& full = build::image(scene, "ChanceHeld" + n, nullptr, build::kTopLeft, {x, y}, {80, 80},
                               sprite("ui_chance_full", {90, 90}));
    full.gameObject().setTag(i == 0 ? tags::kSks1 : tags::kSks2);
    Image& lost = build::image(scene, "ChanceLost" + n, nullptr, build::kTopLeft, {x, y}, {86, 86},
                               sprite("ui_chance_lost", {90, 90}), 1);
    lost.gameObject().setTag(i == 0 ? tags::kSk1 : tags::kSk2);
    auto& markAnim = lost.gameObject().addComponent<Animator>();
    markAnim.addState(keyed("Still", 0.1f, false, {}));
    markAnim.addState(popIn("mark"));
    markAnim.addState(shrinkAway("ScaleDown", Power::kSettlingSeconds));
    GameObject& poison = build::ui(scene, "ChancePoison" + n, nullptr, build::kTopLeft, {x, y}, {86, 86}, 2);
    poison.addComponent<ParticleSystem>(uiSparkle("fx_mark_poison", 22, Color::white(), 10)).settings.playOnCreate =
        true;
    poison.setActive(false);
    if (i == 0) {
      dc.pois1 = &poison;
      dc.anim = &markAnim;
    } else {
      dc.pois2 = &poison;
      dc.anim2 = &markAnim;
    }
  }
  return dc;
}

// Backpack room for the three rarer tiers, top centre.
std::array<Text*, 3> buildBackpackRoom(Scene& scene) {
  const char* tierIcons[] = {"ui_tier_rare", "ui_tier_epic", "ui_tier_legendary"};
  std::array<Text*, 3> roomTexts{};
  for (int i = 0; i < 3; ++i) {
    const float x = -230.0f + 230.0f * static_cast<float>(i);
    build::image(scene, std::string("RoomIcon") + std::to_string(i + 1), nullptr, build::kTop, {x - 40, -60}, {72, 72},
                 sprite(tierIcons[i], {80, 80}));
    roomTexts[i] = &build::text(scene, "fTxt" + std::to_string(i + 1), nullptr, build::kTop, {x + 38, -60}, {100, 72},
                                "0", 48, kLight);
  }
  return roomTexts;
}

// The pictures of every look the loadout can put on the character, the enemies and the backpack.
void addLookPictures(Load& load) {
  const struct {
    const char* look;
    Sprite* idle;
    Sprite* run;
  } looks[] = {{"default", &load.defaultIdle, &load.defaultRun},
               {"shat1", &load.hat1Idle, &load.hat1Run},
               {"shat2", &load.hat2Idle, &load.hat2Run},
               {"banded", &load.bandedIdle, &load.bandedRun},
               {"galactic", &load.galacticIdle, &load.galacticRun}};
  for (const auto& l : looks) {
    *l.idle = sprite(std::string("hero_") + l.look + "_idle", kHeroPictureSize);
    *l.run = sprite(std::string("hero_") + l.look + "_run", kHeroPictureSize, kRunFrames, kHeroRunFramesPerSecond);
  }
  Sprite* enemyLooks[4][2] = {{&load.nmeDefIdle, &load.nmeDefRun},
                              {&load.nme1Idle, &load.nme1Run},
                              {&load.nme2Idle, &load.nme2Run},
                              {&load.nme3Idle, &load.nme3Run}};
  for (int i = 0; i < 4; ++i) {
    *enemyLooks[i][0] = sprite("enemy_" + std::to_string(i) + "_idle", kEnemyPictureSize);
    *enemyLooks[i][1] =
        sprite("enemy_" + std::to_string(i) + "_run", kEnemyPictureSize, kRunFrames, kEnemyRunFramesPerSecond);
  }
  Sprite* packs[8][2] = {{&load.backpDefIdle, &load.backpDefRun}, {&load.backp1Idle, &load.backp1Run},
                         {&load.backp2Idle, &load.backp2Run},     {&load.backp3Idle, &load.backp3Run},
                         {&load.backp4Idle, &load.backp4Run},     {&load.backp5Idle, &load.backp5Run},
                         {&load.backp6Idle, &load.backp6Run},     {&load.backp7Idle, &load.backp7Run}};
  for (int i = 0; i < 8; ++i) {
    const std::string id = i == 0 ? "default" : std::to_string(i);
    *packs[i][0] = sprite("backpack_" + id + "_idle", kBackPackPictureSize);
    *packs[i][1] = sprite("backpack_" + id + "_run", kBackPackPictureSize);
  }
}

// The loadout and the backpack's room.
Load& buildLoadout(Scene& scene, Built& b, const std::array<Text*, 3>& roomTexts) {
  GameObject& limits = scene.createObject("BackPackLimits");
  limits.addComponent<BackPackLimits>();
  GameObject& loadObject = scene.createObject("Load");
  loadObject.setTag(tags::kLoad);
  auto& load = loadObject.addComponent<Load>();
  load.player = b.hero;
  addLookPictures(load);
  load.enemy = b.enemyTemplate->getComponent<nme>();
  load.fTxt1 = roomTexts[0];
  load.fTxt2 = roomTexts[1];
  load.fTxt3 = roomTexts[2];
  load.ground1 = b.ground1;
  load.ground2 = b.ground2;
  load.DeadAnim1 = b.deadAnim1;
  load.DeadAnim2 = b.deadAnim2;
  return load;
}

// The power's controller and its strike band, which kills the enemies it sweeps over.
Power& addPowerStrike(Scene& scene) {
  GameObject& spells = scene.createObject("Power");
  auto& power = spells.addComponent<Power>();
  GameObject& strike = scene.createObject("Power1", &spells);
  strike.setTag(tags::kPower1);
  strike.setLocalPosition({0, kStrikeParkedY, 0});
  strike.setAlpha(0);
  auto& strikeArea = strike.addComponent<Collider>(Collider::box(kStrikeSize, {}, true));
  strikeArea.category = L::kHazard;
  strikeArea.mask = L::kEnemySensor;
  strike.addComponent<SpriteRenderer>(sprite("fx_power_wave", kStrikeSize), kOrderPowerStrike);
  const AnimTrack parked = {AnimProperty::PositionY, {{0, kStrikeParkedY}}, &strike};
  const AnimTrack unseen = {AnimProperty::Alpha, {{0, 0}}, &strike};
  auto& powerAnim = spells.addComponent<Animator>();
  powerAnim.addState(keyed("Idle", 0.1f, false, {parked, unseen}));
  powerAnim.addState(
      keyed("startPower1", kStrikeSeconds, false,
            {{AnimProperty::PositionY, {{0, kStrikeTopY}, {kStrikeSweepSeconds, kStrikeBottomY}}, &strike},
             {AnimProperty::Alpha,
              {{0, 0}, {kStrikeFadeInSeconds, 1}, {kStrikeFadeOutAt, 1}, {kStrikeSeconds, 0}},
              &strike}}));
  powerAnim.addState(keyed("endPower1", 0.1f, false, {parked, unseen}));
  return power;
}

// The power and potion buttons, and their keys.
void addSpellButtons(Scene& scene, Power& power) {
  auto& powerButton = build::button(scene, "PowerButton", nullptr, build::kTopRight, {-330, -72}, {130, 130},
                                    sprite("ui_spell_power", {150, 150}));
  auto& potionButton = build::button(scene, "PotionButton", nullptr, build::kTopRight, {-480, -72}, {130, 130},
                                     sprite("ui_spell_potion", {150, 150}));
  powerButton.disabledTint = kSpellDisabledTint;
  potionButton.disabledTint = kSpellDisabledTint;
  Power* spellsController = &power;
  powerButton.onClick.push_back([spellsController] { spellsController->startPower(); });
  potionButton.onClick.push_back([spellsController] { spellsController->startPotion(); });
  power.powerButton = &powerButton.gameObject();
  power.potionButton = &potionButton.gameObject();
  scene.engine().bindKey(SDL_SCANCODE_Q, "PowerButton");
  scene.engine().bindKey(SDL_SCANCODE_E, "PotionButton");
}

// Healing: sparkles around the character and over the cleared mark, a halo and a light above.
void addHealEffects(Scene& scene, Built& b, Power& power) {
  GameObject& heal1 = scene.createObject("HealSparkles", b.player);
  heal1.addComponent<ParticleSystem>(heroSparkle("fx_heal_plus", 0.25f, 14, kOrderHero + 2));
  GameObject& heal2 = scene.createObject("HealGlow", b.player);
  heal2.addComponent<ParticleSystem>(heroSparkle("fx_glow", 0.35f, 8, kOrderHero - 1));
  GameObject& healMark1 = build::ui(scene, "HealMark", nullptr, build::kTopLeft, kFirstChanceMark, {90, 90}, 3);
  healMark1.addComponent<ParticleSystem>(uiSparkle("fx_heal_plus", 26, Color::white(), 14));
  GameObject& healMark2 = build::ui(scene, "HealMarkGlow", nullptr, build::kTopLeft, kFirstChanceMark, {90, 90}, 3);
  healMark2.addComponent<ParticleSystem>(uiSparkle("fx_glow", 40, Color{1, 1, 1, 0.7f}, 6));
  power.p1 = heal1.getComponent<ParticleSystem>();
  power.p2 = heal2.getComponent<ParticleSystem>();
  power.sk1 = healMark1.getComponent<ParticleSystem>();
  power.sk11 = healMark2.getComponent<ParticleSystem>();
  GameObject& ring = build::spriteObject(scene, "HealRing", sprite("fx_heal_ring", {1.2f, 1.2f}), {0, 0.1f, 0},
                                         kOrderHero + 2, b.player);
  ring.setActive(false);
  power.playerH = &ring;
  Image& topLight = build::image(scene, "HealLight", nullptr, build::kTop, {0, -150}, {700, 350},
                                 sprite("fx_heal_top", {1.0f, 0.5f}), -1);
  topLight.raycastTarget = false;
  topLight.gameObject().setActive(false);
  power.topH = &topLight.gameObject();
}

// Spells, top right: the power sweeps a strike band down the whole field in under 3 s; the potion
// heals a lost chance.
void buildSpells(Scene& scene, Built& b, Load& load, DecreaseChance& dc) {
  Power& power = addPowerStrike(scene);
  load.pow = &power;
  power.ps = b.glow->getComponent<ParticleSystem>();
  power.decreaseC = &dc;
  addSpellButtons(scene, power);
  addHealEffects(scene, b, power);
}

// Clock.
void buildClock(Scene& scene) {
  GameObject& clock = scene.createObject("Timer");
  clock.setTag(tags::kTimer);
  clock.addComponent<myTimer>();
}

// Countdown.
void buildCountdown(Scene& scene) {
  GameObject& panel = build::ui(scene, "CountDownPanel", nullptr, build::kCentre, {0, 40}, {420, 420}, 10);
  panel.addComponent<Image>(sprite("ui_countdown_bg", {420, 420})).raycastTarget = false;
  Text& shadow = build::text(scene, "CountDownShadow", &panel, build::kCentre, {8, -8}, {420, 300}, "6", 190,
                             Color{0, 0, 0, 0.45f}, 10);
  shadow.outline = 0;
  Text& number = build::text(scene, "CountDownNumber", &panel, build::kCentre, {0, 0}, {420, 300}, "6", 190, kGold, 10);
  number.outline = 8;
  GameObject& countdown = scene.createObject("CountDown");
  auto& cd = countdown.addComponent<CountDown>();
  cd.txt1 = &number;
  cd.txt2 = &shadow;
  cd.panel = &panel;
}

// Challenge popup: low in the middle, over the earth below the bottom row of platforms and between
// the movement and jump buttons, so it never hides the field while play goes on. The check mark
// stands on the board's left end, the challenge's words to its right.
void buildChallengePopup(Scene& scene) {
  const Vec2 boardSize{900, 200};
  const Vec2 boardAt{0, 108};
  GameObject& shadow =
      build::ui(scene, "ChallengeStrip", nullptr, build::kBottom, {boardAt.x + 10, boardAt.y - 10}, boardSize, 20);
  auto& shadowImage = shadow.addComponent<Image>(sprite("ui_panel_small", {800, 220}), Color{0, 0, 0, 0.3f});
  shadowImage.preserveAspect = false;
  shadowImage.raycastTarget = false;  // the popup never keeps the player from playing
  GameObject& board = build::ui(scene, "ChallengeBoard", nullptr, build::kBottom, boardAt, boardSize, 21);
  auto& boardImage = board.addComponent<Image>(sprite("ui_panel_small", {800, 220}));
  boardImage.preserveAspect = false;
  boardImage.raycastTarget = false;
  // ui_panel_small's light middle spans x 62..738 and y 70..158 of its 800 × 220: here about
  // 760 × 80 round (0, −4), with its top plank round y +56. The check mark hangs off the left end.
  Text& challengeTitle = screen::label(scene, "ChallengeTitle", &board, build::kCentre, {0, 62}, {600, 52},
                                       "CHALLENGE_COMPLETED", 38, kGold, 21);
  Text& challengeText =
      screen::boardText(scene, "ChallengeText", &board, build::kCentre, {12, -6}, {720, 78}, "", 32, kInk, 21);
  challengeText.minFontSize = 20;
  Image& check = build::image(scene, "ChallengeCheck", &board, build::kCentre, {-455, 6}, {112, 112},
                              sprite("ui_check", {120, 120}), 21);
  check.raycastTarget = false;
  GameObject& popupObject = scene.createObject("ChallengeCompleted");
  auto& popup = popupObject.addComponent<ChallengeCompleted>();
  popup.wPanel = &board;
  popup.wPanel2 = &shadow;
  popup.rText = &challengeText;
  popup.Text2 = &challengeTitle;
  popup.check = &check;
  auto& popupAnim = board.addComponent<Animator>();
  popupAnim.addState(keyed("Still", 0.1f, false, {}));
  popupAnim.addState(popIn("invoke2"));
  popupAnim.addState(shrinkAway("invokeEnd", ChallengeCompleted::kShrinkSeconds));
  popup.anim = &popupAnim;
}

// The results panel's controller.
GOMenu& addResultsController(Scene& scene, Built& b) {
  GameObject& results = scene.createObject("GoMenuPanel");
  results.setTag(tags::kGoMenuPanel);
  auto& go = results.addComponent<GOMenu>();
  go.playerGObj = b.player;
  return go;
}

// The dimmed screen and the board on it that the controller shows at game over.
GameObject& addResultsBoard(Scene& scene, GOMenu& go) {
  GameObject& shade = build::ui(scene, "ResultsShade", nullptr, build::kCentre, {0, 0}, screen::kShadeSize, 30);
  shade.addComponent<Image>().color = Color{0, 0, 0, 0.5f};
  GameObject& sheet = build::ui(scene, "ResultsPanel", &shade, build::kCentre, {0, 10}, screen::kPanelArt, 31);
  sheet.addComponent<Image>(sprite("ui_panel", screen::kPanelArt));
  shade.setActive(false);
  go.gomenu = &shade;
  screen::label(scene, "ResultsTitle", &sheet, build::kTop, {0, -95}, {900, 90}, "RESULTS_TITLE", 72, kGold, 31);
  return sheet;
}

// A row of the results: its name from the language table, right-aligned, and the value the panel
// writes. Kept inside the board's light middle (from 450 left of its centre): a longer word shrinks.
Text& resultRow(Scene& scene, GameObject& sheet, const std::string& name, const std::string& key, float y,
                const std::string& value) {
  constexpr float kRowX = -230;
  Text& l = screen::boardLabel(scene, name + "Label", &sheet, build::kCentre, {kRowX - 125, y}, {190, 60}, key, 38,
                               kWood, 31);
  l.align = Text::Align::Right;
  Text& v = screen::boardText(scene, name, &sheet, build::kCentre, {kRowX + 100, y}, {200, 60}, value, 44, kInk, 31);
  v.align = Text::Align::Left;
  return v;
}

// The game's score, the best score, the clock, and the coins and gems earned.
void addResultRows(Scene& scene, GameObject& sheet, GOMenu& go) {
  go.scoreText = &resultRow(scene, sheet, "ResultScore", "RESULTS_SCORE", 150, "0");
  go.hScoreText = &resultRow(scene, sheet, "ResultBest", "RESULTS_BEST", 80, "0");
  go.timeNT = &resultRow(scene, sheet, "ResultTime", "RESULTS_TIME", 10, "00:00");
  go.Coins = &resultRow(scene, sheet, "ResultCoins", "RESULTS_COINS", -60, "0");
  go.Gems = &resultRow(scene, sheet, "ResultGems", "RESULTS_GEMS", -130, "0");
  // Beside the score, when it beats the best before it.
  GameObject& mark = build::ui(scene, "NewBest", &sheet, build::kCentre, {40, 150}, {250, 64}, 31);
  build::image(scene, "NewBestStar", &mark, build::kCentre, {-100, 2}, {52, 52}, sprite("ui_icon_star", {96, 96}), 31);
  Text& words = screen::boardLabel(scene, "NewBestText", &mark, build::kCentre, {28, 0}, {200, 60}, "RESULTS_NEW_BEST",
                                   38, kNewBestRed, 31);
  words.align = Text::Align::Left;
  words.minFontSize = 24;
  mark.setActive(false);
  go.newBest = &mark;
  build::image(scene, "ResultCoinIcon", &sheet, build::kCentre, {40, -60}, {56, 56}, sprite("ui_coin", {80, 80}), 31);
  build::image(scene, "ResultGemIcon", &sheet, build::kCentre, {40, -130}, {56, 56}, sprite("ui_gem", {80, 80}), 31);
}

// The fruit of each tier collected in the game, in a column on the board's right.
void addFruitCounts(Scene& scene, GameObject& sheet, GOMenu& go) {
  const char* fruitIcons[] = {"fruit_common", "fruit_rare", "fruit_epic", "fruit_legendary"};
  Text* counts[4] = {};
  for (int i = 0; i < 4; ++i) {
    const float y = 150.0f - 70.0f * static_cast<float>(i);
    build::image(scene, std::string("ResultFruit") + std::to_string(i), &sheet, build::kCentre, {220, y}, {60, 60},
                 sprite(fruitIcons[i], {0.6f, 0.6f}), 31);
    counts[i] = &screen::boardText(scene, std::string("ResultFruitCount") + std::to_string(i), &sheet, build::kCentre,
                                   {340, y}, {140, 60}, "0", 44, kInk, 31);
    counts[i]->align = Text::Align::Left;
  }
  go.normalNumText = counts[0];
  go.rareNumText = counts[1];
  go.mRareNumText = counts[2];
  go.uRareNumText = counts[3];
}

// Play again and back to the main menu, and their keys.
void addResultButtons(Scene& scene, GameObject& sheet, GOMenu& go) {
  const screen::ButtonLook look{{380, 126}, 44, ""};
  auto& again =
      screen::woodButton(scene, "PlayAgain", &sheet, build::kBottom, {-220, 120}, look, "RESULTS_PLAY_AGAIN", 32);
  auto& menu = screen::woodButton(scene, "MainMenu", &sheet, build::kBottom, {220, 120}, look, "RESULTS_MENU", 32);
  GOMenu* controller = &go;
  again.onClick.push_back([controller] { controller->PlayAgain(); });
  menu.onClick.push_back([controller] { controller->BackToMainMenu(); });
  // With the rate-us prompt up over the panel, the keys answer it with Later first. Escape goes
  // back to the main menu from the panel, and pauses while the game is played.
  scene.engine().bindKeyToFirstShown(SDL_SCANCODE_RETURN, {"RateLater", "PlayAgain"});
  scene.engine().bindKeyToFirstShown(SDL_SCANCODE_ESCAPE, {"RateLater", "MainMenu", "Pause"});
}

// Results panel.
void buildResults(Scene& scene, Built& b) {
  GOMenu& go = addResultsController(scene, b);
  GameObject& sheet = addResultsBoard(scene, go);
  addResultRows(scene, sheet, go);
  addFruitCounts(scene, sheet, go);
  addResultButtons(scene, sheet, go);
}

}  // namespace

void buildPlayInterface(Scene& scene, Built& b) {
  buildControls(scene, b);
  buildPause(scene);
  buildScore(scene);
  DecreaseChance& chances = buildChances(scene);
  Load& load = buildLoadout(scene, b, buildBackpackRoom(scene));
  buildSpells(scene, b, load, chances);
  // Music toggle, top right corner.
  addMusicToggle(scene, *b.audio);
  buildClock(scene);
  buildCountdown(scene);
  buildChallengePopup(scene);
  buildResults(scene, b);
  // Offered at game over now and then, over the results panel.
  screen::rateUsPrompt(scene, 40);
}

}  // namespace tandleberry
