// Enemies, rotten fruit and chances, spells, game over with its earnings, the countdown and the
// play clock, on small headless scenes holding the hazard side of a play scene.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/gameplay/FoodSpawn.h"
#include "game/gameplay/Load.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/CameraShake.h"
#include "game/hazards/CountDown.h"
#include "game/hazards/DecreaseChance.h"
#include "game/hazards/EnemySpawn.h"
#include "game/hazards/GOMenu.h"
#include "game/hazards/Power.h"
#include "game/hazards/end.h"
#include "game/hazards/myTimer.h"
#include "game/hazards/nme.h"
#include "game/hazards/rottenFood.h"
#include "game/menus/AudioManager.h"
#include "game/profile/SaveData.h"
#include "tests/support/play_fixture.h"
#include "tests/support/test_engine.h"

using namespace engine;
using namespace tandleberry;
using testing_support::engineWithScene;

namespace {

// The enemy template looks for ground on this layer, and the landing test gives its ground box the
// same category. The two have to stay equal, or the enemy there would never count as grounded.
constexpr uint16_t kGroundLayer = 2;

// No sound file is read: the clip is only a path and a length. Ten seconds is long next to the few
// frames between starting a source and asking whether it still plays, so a false isPlaying() there
// means that something stopped it or never started it.
Clip tenSecondClip() {
  auto c = std::make_shared<AudioClip>();
  c->path = "test";
  c->seconds = 10.0;
  return c;
}

// Each call makes a new asset, so the idle and the run picture of an enemy can be told apart when
// a test compares the renderer's sprite with them.
Sprite picture(const char* name) {
  auto s = std::make_shared<SpriteAsset>();
  s->name = name;
  return s;
}

// The states carry a name and nothing else: no clip and no transition. A state name seen in a test
// therefore comes from a direct play of that state, by the game code or by the test itself.
Animator& animatorWith(GameObject& o, std::initializer_list<const char*> states) {
  auto& a = o.addComponent<Animator>();
  for (const char* name : states) {
    AnimState state;
    state.name = name;
    a.addState(state);
  }
  return a;
}

// Active, not removed objects of the given name (copies of a template carry its name).
int living(const Scene& s, const std::string& name) {
  // Templates are switched off, so although a copy shares its template's name the count holds the
  // copies alone. That is why a death effect counts 0 before a death and 1 after it.
  int n = 0;
  for (const auto& o : s.objects())
    if (!o->isDestroyed() && o->activeInHierarchy() && o->name() == name) ++n;
  return n;
}

// Gives the first match in the scene's own object order, or null when there is none, so callers
// assert that one exists before they follow the pointer. The scene keeps ownership.
GameObject* firstLiving(const Scene& s, const std::string& name) {
  for (const auto& o : s.objects())
    if (!o->isDestroyed() && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

// The tag is set before the caller adds a component, so the object can already be found by its tag
// while that component is being created.
GameObject& tagged(Scene& s, const std::string& name, const std::string& tag) {
  GameObject& o = s.createObject(name);
  o.setTag(tag);
  return o;
}

// The hazard side of a play scene: the sound manager with every source, the profile writer, the
// results controller and its texts, the score keeper, the character, the play clock, the chances
// with their marks, the fruit spawner's counters, the spells controller with its buttons, and the
// templates of an enemy, a rotten fruit and three death effects. The score keeper, the character
// and the fruit spawner are switched off: only their fields are used here.
struct Arena {
  // Must be set before build(). While it is false, load stays null, so a test that writes
  // load->enem to choose a look has to switch this on first.
  bool withLoad = false;  // the loadout also hands the results controller its death animation

  AudioManager* audio = nullptr;
  GOMenu* menu = nullptr;
  GameObject* results = nullptr;
  Text *scoreText = nullptr, *bestText = nullptr, *timeText = nullptr, *coinsText = nullptr, *gemsText = nullptr;
  // Ordered common, rare, epic, legendary, the same order in which playToResults takes its four
  // counts.
  Text* countTexts[4] = {};
  Scoree* score = nullptr;
  GameObject* player = nullptr;
  myTimer* clock = nullptr;
  Load* load = nullptr;
  DecreaseChance* chances = nullptr;
  // Each chance has a pair of pictures: losing the first one hides sks1 and shows sk1, losing the
  // second does the same with sks2 and sk2, and a healed chance swaps its pair back.
  Image *sks1 = nullptr, *sks2 = nullptr, *sk1 = nullptr, *sk2 = nullptr;
  GameObject *pois1 = nullptr, *pois2 = nullptr;
  Animator *mark1 = nullptr, *mark2 = nullptr;
  FoodSpawn* spawner = nullptr;
  Power* power = nullptr;
  Button *powerButton = nullptr, *potionButton = nullptr;
  ParticleSystem* powerEffect = nullptr;
  // Holds the spells controller's fields p1, p2, sk1 and sk11 in that order. The controller's sk1
  // is a particle system and has nothing to do with the picture sk1 above.
  ParticleSystem* healEffects[4] = {};
  GameObject *topH = nullptr, *playerH = nullptr;
  GameObject *enemyTemplate = nullptr, *rottenTemplate = nullptr;
  GameObject *plainDeath = nullptr, *greenDeath = nullptr, *heroDeath = nullptr;

  // The order of the steps matters. The results controller is given the character, so that comes
  // first; the spells controller is given the chances; and the templates write the hero's death
  // effect into the results controller. All pointers kept here are owned by the scene and are of
  // no use once it is gone.
  void build(Scene& s) {
    buildSound(s);
    tagged(s, "save", "SaveData").addComponent<SaveData>();

    GameObject& scoreKeeper = tagged(s, "score", "Score");
    score = &scoreKeeper.addComponent<Scoree>();
    score->setEnabled(false);
    player = &tagged(s, "player", "Player");
    // An uneven place, away from the origin, so that the game over test can tell that the death
    // effect was put where the character stood and not left at a default position.
    player->setLocalPosition({1.5f, -0.8f, 0});
    player->addComponent<Player>().setEnabled(false);
    clock = &tagged(s, "clock", "Timer").addComponent<myTimer>();
    if (withLoad) load = &tagged(s, "load", "load").addComponent<Load>();

    buildResults(s);
    buildChances(s);
    spawner = &tagged(s, "foodSpawn", "FoodSpawn").addComponent<FoodSpawn>();
    spawner->setEnabled(false);
    buildSpells(s);
    buildTemplates(s);
  }

  // Every source gets an object and a clip of its own, so timesPlayed() and isPlaying() can be
  // read for one sound without another disturbing them.
  void buildSound(Scene& s) {
    audio = &tagged(s, "audio", "AudioManager").addComponent<AudioManager>();
    tagged(s, "musicOn", "MusicIco").addComponent<Image>();
    tagged(s, "musicOff", "MusicIco2").addComponent<Image>();
    // Pointers to the manager's fields, so that one loop can create and assign all fourteen
    // sources. A new source field that a test will play has to be added to this list or it stays
    // unset.
    Ref<AudioSource>* sources[] = {&audio->backGround, &audio->backGround2, &audio->nmeD,      &audio->buttons,
                                   &audio->growl,      &audio->goblinLaugh, &audio->jumpVoice, &audio->toxic,
                                   &audio->heal,       &audio->attack,      &audio->chewing2,  &audio->reward,
                                   &audio->beep,       &audio->start};
    for (auto* field : sources) *field = &s.createObject("sound").addComponent<AudioSource>(tenSecondClip());
    // These four are offered by tag and not through a field. The tests later read the manager's
    // landing and nmeHit, which nothing in this fixture assigns, so the tags here must keep
    // matching what the manager looks for.
    for (const char* tag : {"JumpM", "ChewingM", "Landing", "EnemyHit"})
      tagged(s, tag, tag).addComponent<AudioSource>(tenSecondClip());
  }

  // Needs the character to exist already. The panel starts switched off, so a test can see the
  // moment at which the results open.
  void buildResults(Scene& s) {
    menu = &tagged(s, "gameOver", "GoMenuPanel").addComponent<GOMenu>();
    menu->playerGObj = player;
    results = &s.createObject("results");
    results->setActive(false);
    menu->gomenu = results;
    // Every text is a child of the panel and starts as "-". A text that still reads "-" after the
    // game was therefore never written, which is how the tests see that no gems or no earlier best
    // score were shown.
    auto text = [&](const char* name) -> Text& { return s.createObject(name, results).addComponent<Text>("-", 40); };
    menu->scoreText = scoreText = &text("score");
    menu->hScoreText = bestText = &text("best");
    menu->timeNT = timeText = &text("time");
    menu->Coins = coinsText = &text("coins");
    menu->Gems = gemsText = &text("gems");
    menu->normalNumText = countTexts[0] = &text("common");
    menu->rareNumText = countTexts[1] = &text("rare");
    menu->mRareNumText = countTexts[2] = &text("epic");
    menu->uRareNumText = countTexts[3] = &text("legendary");
  }

  // The poison effects start switched off so that losing a chance can be seen to switch them on.
  // They carry a particle system because the healing test checks that it stops emitting.
  void buildChances(Scene& s) {
    chances = &tagged(s, "chances", "deC").addComponent<DecreaseChance>();
    sks1 = &tagged(s, "sks1", "sks1").addComponent<Image>();
    sks2 = &tagged(s, "sks2", "sks2").addComponent<Image>();
    sk1 = &tagged(s, "sk1", "sk1").addComponent<Image>();
    sk2 = &tagged(s, "sk2", "sk2").addComponent<Image>();
    // The first mark has one state more, since the potion test loses the first chance and then
    // expects its mark to play "ScaleDown" as it heals.
    mark1 = &animatorWith(sk1->gameObject(), {"Still", "mark", "ScaleDown"});
    mark2 = &animatorWith(sk2->gameObject(), {"Still", "mark"});
    pois1 = &s.createObject("pois1");
    pois1->addComponent<ParticleSystem>();
    pois1->setActive(false);
    pois2 = &s.createObject("pois2");
    pois2->addComponent<ParticleSystem>();
    pois2->setActive(false);
    chances->pois1 = pois1;
    chances->pois2 = pois2;
    chances->anim = mark1;
    chances->anim2 = mark2;
  }

  // Has to run after buildChances, whose controller it hands over. The animator sits on the same
  // object as the spells controller, which is where the tests read it through power->anim.
  void buildSpells(Scene& s) {
    GameObject& o = s.createObject("spells");
    power = &o.addComponent<Power>();
    animatorWith(o, {"Idle", "startPower1", "endPower1"});
    power->decreaseC = chances;
    powerEffect = &s.createObject("powerEffect").addComponent<ParticleSystem>();
    power->ps = powerEffect;
    // Pairs the four fields with healEffects by index; each turn of the loop stores one new
    // particle system in both places.
    Ref<ParticleSystem>* heals[] = {&power->p1, &power->p2, &power->sk1, &power->sk11};
    for (int i = 0; i < 4; ++i) *heals[i] = healEffects[i] = &s.createObject("heal").addComponent<ParticleSystem>();
    topH = &s.createObject("topH");
    topH->setActive(false);
    playerH = &s.createObject("playerH");
    playerH->setActive(false);
    power->topH = topH;
    power->playerH = playerH;
    GameObject& pb = s.createObject("PowerButton");
    powerButton = &pb.addComponent<Button>();
    // The callback holds a plain pointer to the controller. That holds up because the button and
    // the controller live in the same scene. The object's name matters as well: click() finds the
    // button by it.
    powerButton->onClick.push_back([p = power] { p->startPower(); });
    power->powerButton = &pb;
    GameObject& qb = s.createObject("PotionButton");
    potionButton = &qb.addComponent<Button>();
    potionButton->onClick.push_back([p = power] { p->startPotion(); });
    power->potionButton = &qb;
  }

  // Writes into the results controller, so buildResults must have run. The effects and the two
  // templates are switched off and serve as originals to copy, so they do not act in the scene
  // themselves.
  void buildTemplates(Scene& s) {
    plainDeath = &s.createObject("plainDeath");
    greenDeath = &s.createObject("greenDeath");
    heroDeath = &s.createObject("heroDeath");
    for (GameObject* effect : {plainDeath, greenDeath, heroDeath}) effect->setActive(false);
    menu->deadP = heroDeath;

    enemyTemplate = &tagged(s, "enemy", "Enemy");
    enemyTemplate->setActive(false);
    auto& e = enemyTemplate->addComponent<nme>();
    enemyTemplate->addComponent<SpriteRenderer>();
    animatorWith(*enemyTemplate, {"Air", "Land", "Run"});
    // The feet hang half a unit below the enemy and the ground check has a radius of 0.1. An enemy
    // at height 3 therefore checks from 2.4 to 2.6, far above a ground box centred on 0.
    GameObject& feet = s.createObject("feet", enemyTemplate);
    feet.setLocalPosition({0, -0.5f, 0});
    // This field, like feetPos and playerP, points into the template's own tree. The tests count
    // on a copy acting on itself: after a death it is the copy that is pending removal, while the
    // template goes on serving as the original.
    e.Obj = enemyTemplate;
    e.feetPos = &feet;
    e.playerP = &s.createObject("dust", enemyTemplate).addComponent<ParticleSystem>();
    e.checkRadius = 0.1f;
    e.whatIsGround = kGroundLayer;
    e.speed = 2.0f;
    e.idle = picture("enemy_idle");
    e.run = picture("enemy_run");
    e.deadP = plainDeath;
    e.deadPGreen = greenDeath;

    rottenTemplate = &tagged(s, "rotten", "rotten");
    rottenTemplate->setActive(false);
    // The fruit likewise refers to its own object, and the tests expect the touched copy to
    // disappear, not the template.
    rottenTemplate->addComponent<rottenFood>().rottenF = rottenTemplate;
  }

  // The reference is good only as long as the enemy lives. A test that wants to see it removed
  // takes a Ref to its object first and asks that afterwards.
  nme& spawnEnemy(Scene& s, Vec3 at) { return *s.instantiate(*enemyTemplate, at).getComponent<nme>(); }

  // As the fruit spawner does: the place is written on the template just before the copy.
  rottenFood& spawnRotten(Scene& s, int platform, float x) {
    // The template keeps the last values written, and each copy keeps those it was made with.
    // Spawning on platform 4 and then on 5 gives two fruits with different places, although the
    // template ends up holding 5.
    auto* r = rottenTemplate->getComponent<rottenFood>();
    r->platform = platform;
    r->xPosition = x;
    return *s.instantiate(*rottenTemplate, {x, 0, 0}).getComponent<rottenFood>();
  }
};

// Reads the object's own switch and not the enabled state of the image component, because the
// pictures are swapped by switching their objects.
bool shown(const Image* image) { return image->gameObject().activeSelf(); }

// Both events are only queued, so a test has to run a frame before it looks at the effect. Two
// clicks in a row put two full presses in the queue, which is how the tests show that the second
// one is refused.
void click(Engine& e, const std::string& button) {
  e.queueButtonEvent(InputEvent::Kind::Press, button);
  e.queueButtonEvent(InputEvent::Kind::Release, button);
}

}  // namespace

// ---- Countdown and play clock ---------------------------------------------------------------

namespace {
struct CountdownScene {
  Arena arena;
  CountDown* countdown = nullptr;
  GameObject* panel = nullptr;
  Text *txt1 = nullptr, *txt2 = nullptr;
  EnemySpawn* spawner = nullptr;

  void build(Scene& s, int showCountDown, int look) {
    // Written before the scene is built, so that components which read the value while they are
    // created already find it.
    s.engine().profile().setInt("ShowCountDown", showCountDown);
    arena.withLoad = true;
    arena.build(s);
    arena.load->enem = look;
    // The plain arena's enemy has no body and stays where it is put. This scene adds one so that
    // the enemy would fall if time ran, which gives the checks for a frozen scene something to
    // catch.
    arena.enemyTemplate->addComponent<Body>();
    arena.enemyTemplate->addComponent<Collider>(Collider::box({0.5f, 0.5f}));
    panel = &s.createObject("panel");
    txt1 = &s.createObject("txt1", panel).addComponent<Text>("6", 100);
    txt2 = &s.createObject("txt2", panel).addComponent<Text>("6", 100);
    countdown = &s.createObject("countdown").addComponent<CountDown>();
    countdown->panel = panel;
    countdown->txt1 = txt1;
    countdown->txt2 = txt2;
    spawner = &tagged(s, "spawner", "EnemySp").addComponent<EnemySpawn>();
    spawner->nme = arena.enemyTemplate;
    spawner->sapwnP = &s.createObject("point1");
    spawner->sapwnP->setLocalPosition({-3, 2, 0});
    // Both points are the same object, so the first enemy's place does not depend on which one is
    // picked.
    spawner->sapwnP2 = spawner->sapwnP;
    // Longer than the play that follows the countdown in these tests, so no second enemy from the
    // spawner upsets the counts.
    spawner->setSeconds(10);
  }
};
}  // namespace

TEST(CountDown, CountsSixToOneWithFiveBeepsThenShowsGoForEighteenFramesWhileTheSceneStandsStill) {
  CountdownScene c;
  auto t = engineWithScene([&](Scene& s) { c.build(s, 1, 0); });
  Scene& scene = (*t)->scene();
  AudioManager& am = *c.arena.audio;
  GameObject* enemy = firstLiving(scene, "enemy");
  ASSERT_NE(enemy, nullptr) << "the spawner's first enemy comes at creation";
  // The enemy hangs in the air with a body and nothing beneath it. While the time scale is 0 it
  // must keep exactly this position; once play begins it must drop below it.
  const Vec3 hanging = enemy->position();
  EXPECT_TRUE(c.panel->activeSelf());
  EXPECT_EQ((*t)->time().timeScale, 0.0f);

  std::map<std::string, int> firstFrame;
  std::vector<int> beepFrames;
  int goFrames = 0, frame = 0, beeps = 0;
  // The limit of 400 frames lies above the 334 expected, so a countdown that never ends fails the
  // checks below and does not hang the test.
  while (!c.countdown->done && frame < 400) {
    t->frames(1);
    ++frame;
    const std::string& shownText = c.txt1->text;
    EXPECT_EQ(c.txt2->text, shownText);
    // emplace leaves an existing entry alone, so the map keeps the first frame on which each text
    // was seen.
    firstFrame.emplace(shownText, frame);
    if (shownText == "GO!") ++goFrames;
    if (am.beep->timesPlayed() != beeps) {
      beepFrames.push_back(frame);
      beeps = am.beep->timesPlayed();
    }
    // On the frame that ends the countdown the time scale is back at 1 and the music and the voice
    // start, so the checks for a frozen scene no longer apply to it.
    if (c.countdown->done) break;
    // Frozen: no enemy moves, no spawn wait runs, the clock stays at 0, and the first enemy is silent.
    EXPECT_EQ(enemy->position(), hanging);
    EXPECT_EQ(c.arena.clock->seconds, 0.0f);
    EXPECT_EQ(living(scene, "enemy"), 1);
    EXPECT_EQ(am.growl->timesPlayed(), 0);
    EXPECT_FALSE(am.backGround->isPlaying());
  }
  // 6.28 s on the clock at 60 frames a second: 6 for 0.28 s, then a number each second.
  const std::map<std::string, int> expected = {{"6", 1},   {"5", 17},  {"4", 77},   {"3", 137},
                                               {"2", 197}, {"1", 257}, {"GO!", 317}};
  // 0.28 s is 16.8 frames, so the 5 appears on frame 17 and each further text 60 frames later: 77,
  // 137, 197, 257 and finally "GO!" on 317. Frames 317 to 334, both included, make the 18 frames
  // of "GO!".
  EXPECT_EQ(firstFrame, expected);
  // The beeps fall on the first frames of 5, 4, 3, 2 and 1. The 6 and "GO!" have none.
  EXPECT_EQ(beepFrames, (std::vector<int>{17, 77, 137, 197, 257}));
  EXPECT_EQ(goFrames, 18);
  EXPECT_EQ(frame, 334);
  // The 1 stands from frame 257 to frame 316, which is 60 frames and so 60 starts. The count also
  // shows that "GO!" does not start the sound again.
  EXPECT_EQ(am.start->timesPlayed(), 60) << "started again on every frame of the 1";

  EXPECT_FALSE(c.panel->activeSelf());
  EXPECT_EQ((*t)->time().timeScale, 1.0f);
  // The countdown clears its own request, so a play scene built from this profile afterwards would
  // start at once, as in the next test.
  EXPECT_EQ((*t)->profile().getInt("ShowCountDown", -1), 0);
  // The first enemy was silent during the countdown and gets its voice when that ends: the growl,
  // since the chosen look is 0.
  EXPECT_EQ(am.growl->timesPlayed(), 1);
  EXPECT_EQ(am.goblinLaugh->timesPlayed(), 0);
  EXPECT_TRUE(am.backGround->isPlaying());
  EXPECT_TRUE(am.backGround2->isPlaying());

  // Play begins: the enemy falls, the clock runs, and an enemy made now starts its own voice.
  t->frames(10);
  EXPECT_LT(enemy->position().y, hanging.y);
  EXPECT_GT(c.arena.clock->seconds, 0.0f);
  c.arena.spawnEnemy(scene, {0, 2, 0});
  t->frames(1);
  EXPECT_EQ(am.growl->timesPlayed(), 2);
}

// With the stored value 0 everything is already in place when the scene has been created, before
// the first frame is run. Look 3 has the laugh and not the growl.
TEST(CountDown, WithoutTheCountdownPlayStartsAtOnceWithTheChosenLooksVoice) {
  CountdownScene c;
  auto t = engineWithScene([&](Scene& s) { c.build(s, 0, 3); });
  AudioManager& am = *c.arena.audio;
  EXPECT_TRUE(c.countdown->done);
  EXPECT_FALSE(c.panel->activeSelf());
  EXPECT_EQ((*t)->time().timeScale, 1.0f);
  EXPECT_TRUE(am.goblinLaugh->isPlaying());
  EXPECT_EQ(am.growl->timesPlayed(), 0);
  EXPECT_TRUE(am.backGround->isPlaying());
  EXPECT_TRUE(am.backGround2->isPlaying());
  t->frames(5);
  EXPECT_EQ(c.txt1->text, "6") << "the countdown never runs";
  EXPECT_EQ(am.beep->timesPlayed(), 0);
}

TEST(PlayClock, ReadsHoursAndMinutesRunTogetherAndSecondsRoundedHalfToEven) {
  struct Case {
    float hours, minutes, seconds;
    const char* text;
  };
  // Hours and minutes are written one after the other without a separator or padding, and the
  // seconds with two digits. 12 min 30 s is "0" + "12" + ":30", and one full hour is "1" + "0" +
  // ":00". Seconds exactly between two whole numbers go to the even one, so 2.5 gives 02 and 3.5
  // gives 04. A carry stops at the minutes: 59 min 59.6 s reads "060:00", with the hour still 0.
  const Case cases[] = {
      {0, 1, 5.2f, "01:05"},  {0, 0, 42.7f, "00:43"},  {0, 12, 30, "012:30"},
      {1, 0, 0, "10:00"},     {0, 0, 9.7f, "00:10"},   {0, 0, 9.4f, "00:09"},
      {0, 0, 59.6f, "01:00"}, {0, 9, 60.0f, "010:00"},  // rounding up to a whole minute carries
      {0, 0, 2.5f, "00:02"},  {0, 0, 3.5f, "00:04"},   {0, 59, 59.6f, "060:00"},
  };
  myTimer* clock = nullptr;
  auto t = engineWithScene([&](Scene& s) { clock = &s.createObject("clock").addComponent<myTimer>(); });
  for (const Case& c : cases) {
    clock->hours = c.hours;
    clock->minutes = c.minutes;
    clock->seconds = c.seconds;
    // The text is both returned and left in the field result, and the two must agree.
    EXPECT_EQ(clock->getResult(), c.text) << c.hours << " h " << c.minutes << " min " << c.seconds << " s";
    EXPECT_EQ(clock->result, c.text);
  }
}

TEST(PlayClock, RunsOnGameTimeDroppingWhatLiesAboveAMinuteAndStopsWhenSwitchedOff) {
  myTimer* clock = nullptr;
  auto t = engineWithScene([&](Scene& s) { clock = &s.createObject("clock").addComponent<myTimer>(); });
  EXPECT_TRUE(clock->GetTActive());
  // At 60 frames a second 564 frames are 9.4 s, which rounds down to 9; 18 more make 9.7 s, which
  // rounds up to 10.
  t->frames(564);  // 9.4 s
  EXPECT_EQ(clock->getResult(), "00:09");
  t->frames(18);  // 9.7 s
  EXPECT_EQ(clock->getResult(), "00:10");
  // The 582 frames already run are taken off, so the total is 3918. What lies above 60 s is lost
  // when the minute turns, but that is at most about one frame, so the clock stands near 5.3 s and
  // still reads 05.
  t->frames(3918 - 582);  // 65.3 s: the minute turned just after 60 s
  EXPECT_EQ(clock->getResult(), "01:05");
  clock->SetTActive(false);
  // Two more seconds would change the text to "01:07" if the clock were still running.
  t->frames(120);
  EXPECT_EQ(clock->getResult(), "01:05");
}

// ---- Enemies --------------------------------------------------------------------------------

TEST(EnemySpawn, ANewIntervalWaitsForTheNextSpawnAndEachWaitStartsTheFrameAfterASpawn) {
  // The spawned object is a plain one without enemy behaviour, since only the timing of the
  // spawner is looked at here.
  EnemySpawn* spawner = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& enemy = s.createObject("enemy");
    enemy.setActive(false);
    spawner = &s.createObject("spawner").addComponent<EnemySpawn>();
    spawner->nme = &enemy;
    spawner->sapwnP = &s.createObject("point1");
    spawner->sapwnP2 = &s.createObject("point2");
    spawner->setSeconds(1);
  });
  Scene& scene = (*t)->scene();
  EXPECT_EQ(living(scene, "enemy"), 1) << "one at creation";

  std::vector<int> spawnFrames;
  // The counter also moves inside the loop, on the extra frame run after a spawn, so it stays
  // equal to the number of frames run. Both recorded spawn frames are therefore true frame
  // numbers.
  for (int frame = 1; frame <= 400; ++frame) {
    const int before = living(scene, "enemy");
    t->frames(1);
    // The wait begun on frame 1 is under way here. If the new interval were applied to it, the
    // first spawn would come long after frame 61.
    if (frame == 30) spawner->setSeconds(3);  // half-way through the first wait
    if (living(scene, "enemy") != before) {
      spawnFrames.push_back(frame);
      EXPECT_FALSE(spawner->wait);
      t->frames(1);
      ++frame;
      EXPECT_TRUE(spawner->wait) << "the next wait starts on the next frame";
      EXPECT_EQ(living(scene, "enemy"), before + 1);
    }
  }
  // The spawns fall near frames 61 and 242. A third would come around frame 423, beyond the 400
  // frames run, so exactly two are expected.
  ASSERT_EQ(spawnFrames.size(), 2u);
  EXPECT_EQ(spawnFrames[0], 61) << "the first wait keeps its 1 s";
  // One frame passes before the new wait starts and 3 s are 180 frames, which together give 181.
  EXPECT_NEAR(spawnFrames[1] - spawnFrames[0], 181, 1) << "3 s after the frame following the first spawn";
  EXPECT_EQ(spawner->GetSeconds(), 3.0f);
}

TEST(EnemySpawn, BothSpawnPointsAreUsedAboutEqually) {
  EnemySpawn* spawner = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& enemy = s.createObject("enemy");
    enemy.setActive(false);
    spawner = &s.createObject("spawner").addComponent<EnemySpawn>();
    spawner->nme = &enemy;
    spawner->sapwnP = &s.createObject("left");
    spawner->sapwnP->setLocalPosition({-3, 2.5f, 0});
    spawner->sapwnP2 = &s.createObject("right");
    spawner->sapwnP2->setLocalPosition({3, 2.5f, 0});
    // Without a wait the spawner still spends one frame on the spawn and one on starting the next
    // wait. 1000 frames thus give roughly 500 enemies, which is why the test can ask for more than
    // 400.
    spawner->setSeconds(0);
  });
  t->frames(1000);
  int left = 0, right = 0;
  for (const auto& o : (*t)->scene().objects()) {
    // The template has the same name but is switched off, so it is left out.
    if (o->name() != "enemy" || !o->activeSelf()) continue;
    EXPECT_EQ(o->position().y, 2.5f);
    EXPECT_EQ(o->position().z, 0.0f);
    (o->position().x < 0 ? left : right) += 1;
  }
  --left;  // the one made at creation, always at the first point
  ASSERT_GT(left + right, 400);
  // With about 500 enemies an even split is 250 a side and the bound is 200. That leaves room for
  // chance and still catches a choice that clearly favours one point.
  EXPECT_GT(left, (left + right) * 2 / 5);
  EXPECT_GT(right, (left + right) * 2 / 5);
}

TEST(Enemy, MarkersSetItsDirectionAndFacing) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) { a.build(s); });
  Scene& scene = (*t)->scene();
  nme& e = a.spawnEnemy(scene, {0, 0, 0});
  t->frames(1);
  EXPECT_FALSE(e.left || e.right) << "a new enemy stands still";
  EXPECT_EQ(e.gameObject().localEulerAngles().y, 180.0f);

  // The direction is held in two flags, left and right, and None stands for both being false, as
  // on a newly made enemy.
  enum Dir { None, Left, Right };
  struct Case {
    Dir before;
    const char* tag;
    Dir after;
  };
  // Both markers are tried from standing still, from the opposite direction and from the same one.
  // The last two rows use tags that are no markers and must leave the direction alone.
  const Case cases[] = {{None, "LDec1", Left},  {Right, "LDec1", Left}, {Left, "LDec1", Left},
                        {None, "RDec1", Right}, {Left, "RDec1", Right}, {Right, "RDec1", Right},
                        {Left, "Floor", Left},  {Right, "Enemy", Right}};
  auto set = [&](Dir d) {
    e.left = d == Left;
    e.right = d == Right;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    set(c.before);
    // The touch is made by calling the handler directly, so neither the enemy nor the marker needs
    // a collider.
    e.onTriggerEnter(tagged(scene, "marker", c.tag));
    EXPECT_EQ(e.left, c.after == Left);
    EXPECT_EQ(e.right, c.after == Right);
    // The flags were set by hand without turning the enemy, so its angle may still belong to the
    // previous case. The facing is checked only where the marker had to change the direction,
    // because only then is the enemy turned anew.
    if (c.before != c.after) {
      EXPECT_EQ(e.gameObject().localEulerAngles().y, c.after == Left ? 0.0f : 180.0f);
    }
  }

  // "Dec": left or right with equal chance, whatever the direction was.
  GameObject& dec = tagged(scene, "dec", "Dec");
  int lefts = 0;
  const int touches = 400;
  // The starting direction alternates, so a marker that merely kept or merely reversed it would
  // give an exact half. The check that one flag and not both is set runs on every touch, along
  // with the matching angle.
  for (int i = 0; i < touches; ++i) {
    set(i % 2 ? Left : Right);
    e.onTriggerEnter(dec);
    ASSERT_NE(e.left, e.right);
    EXPECT_EQ(e.gameObject().localEulerAngles().y, e.left ? 0.0f : 180.0f);
    lefts += e.left;
  }
  // An even chance gives about 200 lefts in 400 touches, and anything from 161 to 239 passes.
  EXPECT_GT(lefts, touches * 2 / 5);
  EXPECT_LT(lefts, touches * 3 / 5);
}

TEST(Enemy, FallsLandsOnceAndShowsItsRunPictureOnlyWhenRunning) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) {
    a.build(s);
    GameObject& ground = s.createObject("ground");
    auto& box = ground.addComponent<Collider>(Collider::box({10, 0.5f}));
    // Without this category the box would not count as ground for the enemy's foot check.
    box.category = kGroundLayer;
  });
  Scene& scene = (*t)->scene();
  AudioManager& am = *a.audio;
  // This enemy has no body, so it hangs at height 3 until the test moves it. The landing then
  // happens on a known frame.
  nme& e = a.spawnEnemy(scene, {0, 3, 0});
  auto* renderer = e.gameObject().getComponent<SpriteRenderer>();
  t->frames(1);
  EXPECT_EQ(renderer->sprite, e.idle);
  EXPECT_FALSE(e.isGrounded);
  EXPECT_TRUE(e.wasFalling);
  EXPECT_TRUE(e.anim->isTriggerSet("takeOf"));
  // Started by hand, since an effect that never ran could not be seen to stop.
  e.playerP->play();
  t->frames(1);
  EXPECT_FALSE(e.playerP->isEmitting()) << "the ground effect stops in the air";

  e.gameObject().setPosition({0, 0.7f, 0});  // feet on the ground
  t->frames(1);
  // At height 0.7 the feet are at 0.2 and the check reaches from 0.1 to 0.3, which meets the box
  // centred on 0.
  EXPECT_TRUE(e.isGrounded);
  EXPECT_TRUE(e.anim->getBool("isLanding"));
  EXPECT_EQ(am.landing->timesPlayed(), 1);
  EXPECT_EQ(renderer->sprite, e.idle);
  EXPECT_FALSE(e.wasFalling);
  t->frames(5);
  // Five more frames on the ground must not play the landing sound again; it belongs to the change
  // from falling to grounded.
  EXPECT_EQ(am.landing->timesPlayed(), 1);
  EXPECT_EQ(renderer->sprite, e.idle) << "not running yet";

  // The fixture's states have no transitions, so the test enters "Run" itself. The picture follows
  // the animator's state and not the ground contact, which is why it was still the idle one a
  // frame earlier.
  e.anim->play("Run");
  t->frames(1);
  EXPECT_EQ(renderer->sprite, e.run);
  EXPECT_FALSE(e.anim->getBool("isLanding"));

  e.right = true;
  const float x = e.gameObject().position().x;
  // 60 frames are one second, so at speed 2 the enemy moves 2 units.
  t->frames(60);
  EXPECT_NEAR(e.gameObject().position().x, x + e.speed * 1.0f, 1e-3);
}

TEST(Enemy, ItsVoiceStartsAtCreationOnlyWhenNoCountdownRuns) {
  struct Case {
    int showCountDown, look;
    int growls, laughs;
  };
  // Looks 0 and 1 growl, 2 and 3 laugh. When the stored value asks for a countdown a new enemy
  // stays silent; this scene holds no countdown that would start the voice later, so both counts
  // remain 0.
  const Case cases[] = {{0, 0, 1, 0}, {0, 1, 1, 0}, {0, 2, 0, 1}, {0, 3, 0, 1}, {1, 0, 0, 0}, {1, 2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ShowCountDown " + std::to_string(c.showCountDown) + ", look " + std::to_string(c.look));
    Arena a;
    a.withLoad = true;
    auto t = engineWithScene([&](Scene& s) {
      s.engine().profile().setInt("ShowCountDown", c.showCountDown);
      a.build(s);
      a.load->enem = c.look;
    });
    a.spawnEnemy((*t)->scene(), {0, 0, 0});
    t->frames(1);
    EXPECT_EQ(a.audio->growl->timesPlayed(), c.growls);
    EXPECT_EQ(a.audio->goblinLaugh->timesPlayed(), c.laughs);
  }
}

TEST(Enemy, DiesInTheFallOutAreaOrTheStrikeAreaWithItsLooksEffectAndVoice) {
  struct Case {
    int look;
    const char* tag;
    const char* effect;
    bool growlStops;
  };
  // Looks 0 and 1 leave the plain effect and silence the growl, 2 and 3 leave the green one and
  // silence the laugh. Both kinds of area are tried with each pair.
  const Case cases[] = {{0, "End", "plainDeath", true},
                        {1, "Power1", "plainDeath", true},
                        {2, "End", "greenDeath", false},
                        {3, "Power1", "greenDeath", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("look " + std::to_string(c.look) + " in " + c.tag);
    Arena a;
    a.withLoad = true;
    auto t = engineWithScene([&](Scene& s) {
      a.build(s);
      a.load->enem = c.look;
    });
    Scene& scene = (*t)->scene();
    AudioManager& am = *a.audio;
    nme& e = a.spawnEnemy(scene, {2, -1, 0});
    t->frames(1);
    // Both voices are started by hand, so the checks see that the enemy's own voice is stopped and
    // that the other one goes on.
    am.growl->play();
    am.goblinLaugh->play();
    GameObject& area = tagged(scene, "area", c.tag);
    e.onTriggerEnter(area);
    // Both areas touched before the removal: still one death.
    e.onTriggerEnter(tagged(scene, "area2", std::string(c.tag) == "End" ? "Power1" : "End"));
    EXPECT_EQ(am.growl->isPlaying(), !c.growlStops);
    EXPECT_EQ(am.goblinLaugh->isPlaying(), c.growlStops);
    EXPECT_EQ(am.nmeD->timesPlayed(), 1);
    EXPECT_TRUE(e.gameObject().isPendingRemoval());
    ASSERT_EQ(living(scene, c.effect), 1);
    EXPECT_EQ(firstLiving(scene, c.effect)->position(), (Vec3{2, -1, 0}));
    EXPECT_EQ(living(scene, "plainDeath") + living(scene, "greenDeath"), 1);
    // The reference e must not be used once the next frame has removed the enemy. The Ref is taken
    // while it still exists and can be asked afterwards.
    const Ref<GameObject> enemy = &e.gameObject();
    t->frames(1);
    EXPECT_TRUE(enemy.expired()) << "removed and freed at the end of the frame";
    // Together with the frame before, 88 frames or 1.47 s have passed and the effect is still
    // there. Four more make 92 frames or 1.53 s, so its end is caught close to 1.5 s.
    t->frames(87);
    EXPECT_EQ(living(scene, c.effect), 1);
    t->frames(4);
    EXPECT_EQ(living(scene, c.effect), 0) << "removed 1.5 s after the death";
  }
}

TEST(Enemy, TouchingTheCharacterEndsTheGameThenHitsAndWalksOn) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) { a.build(s); });
  Scene& scene = (*t)->scene();
  nme& e = a.spawnEnemy(scene, {0, 0, 0});
  t->frames(1);
  e.right = true;
  e.onTriggerEnter(*a.player);
  // The shake flag serves in these tests as the sign that the results controller was told of the
  // end of the game.
  EXPECT_TRUE(a.menu->shake) << "GameOver was called";
  EXPECT_TRUE(a.player->isPendingRemoval());
  EXPECT_EQ(a.audio->nmeHit->timesPlayed(), 1);
  EXPECT_TRUE(e.right);
  const float x = e.gameObject().position().x;
  // The enemy that made the touch is not removed by it and keeps its direction, so it walks on
  // after the character is gone.
  t->frames(10);
  EXPECT_FALSE(e.gameObject().isDestroyed());
  EXPECT_GT(e.gameObject().position().x, x);
}

TEST(FallOutArea, EndsTheGameForTheCharacterAndKillsEnemiesThatFallIn) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) {
    a.build(s);
    GameObject& area = tagged(s, "fallOut", "End");
    area.setLocalPosition({0, -5, 0});
    // The area is a trigger, so bodies fall into it and are reported instead of landing on it.
    area.addComponent<Collider>(Collider::box({20, 1}, {}, true));
    area.addComponent<end>();
    a.enemyTemplate->addComponent<Body>();
    a.enemyTemplate->addComponent<Collider>(Collider::box({0.5f, 0.5f}));
    a.player->setLocalPosition({-2, -1, 0});
    a.player->addComponent<Body>();
    a.player->addComponent<Collider>(Collider::circle(0.3f));
  });
  Scene& scene = (*t)->scene();
  // The enemy starts at -3.5 and the character at -1, above an area centred on -5. The enemy
  // arrives first, which lets the test check in between that its fall has not ended the game.
  const Ref<GameObject> enemy = &a.spawnEnemy(scene, {3, -3.5f, 0}).gameObject();
  // Shared by both loops: the enemy has up to 120 frames to disappear, and the character's fall
  // has to end the game before the total reaches about 240.
  int frames = 0;
  while (enemy && frames++ < 120) t->frames(1);
  EXPECT_TRUE(enemy.expired());
  EXPECT_EQ(living(scene, "plainDeath"), 1);
  EXPECT_FALSE(a.menu->shake) << "an enemy in the area does not end the game";
  while (!a.menu->shake && frames++ < 240) t->frames(1);
  EXPECT_TRUE(a.menu->shake);
}

// ---- Rotten fruit and chances ---------------------------------------------------------------

TEST(RottenFruit, EachTouchCostsAChanceAndGivesThePlaceBackAndTheSecondEndsTheGame) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) { a.build(s); });
  Scene& scene = (*t)->scene();
  AudioManager& am = *a.audio;
  FoodSpawn& fs = *a.spawner;
  EXPECT_EQ(a.chances->chances, 2);
  EXPECT_FALSE(shown(a.sk1));
  EXPECT_FALSE(shown(a.sk2));

  fs.p4 = 0;
  fs.bp4 = true;
  // The taken places are kept as x positions. The first fruit's place is listed twice on purpose:
  // after its touch only 1.66 may be left, so giving a place back removes all equal entries.
  fs.InstRotten = {-3.665f, 1.66f, -3.665f};
  rottenFood& first = a.spawnRotten(scene, 4, -3.665f);
  rottenFood& second = a.spawnRotten(scene, 5, 1.66f);
  t->frames(1);

  first.onTriggerEnter(tagged(scene, "enemy", "Enemy"));
  EXPECT_EQ(a.chances->chances, 2) << "only the character is poisoned";

  first.onTriggerEnter(*a.player);
  first.onTriggerEnter(*a.player);  // a second contact before the removal changes nothing
  EXPECT_EQ(am.toxic->timesPlayed(), 1);
  EXPECT_EQ(a.chances->chances, 1);
  EXPECT_FALSE(shown(a.sks1));
  EXPECT_TRUE(shown(a.sk1));
  EXPECT_TRUE(a.pois1->activeSelf());
  EXPECT_EQ(a.mark1->currentStateName(), "mark");
  EXPECT_TRUE(shown(a.sks2));
  EXPECT_FALSE(shown(a.sk2));
  EXPECT_FALSE(a.chances->GetEatenR());
  // Giving the place back raises the free count of platform 4 from 0 to 1 and clears its full
  // flag. The second contact above must not raise it again.
  EXPECT_EQ(fs.p4, 1);
  EXPECT_FALSE(fs.bp4);
  EXPECT_EQ(fs.InstRotten, std::vector<float>{1.66f});
  EXPECT_FALSE(a.menu->shake);
  EXPECT_EQ(am.nmeHit->timesPlayed(), 0);
  const Ref<GameObject> used = &first.gameObject();
  t->frames(1);
  EXPECT_TRUE(used.expired());

  // The counter of platform 5 was not set by this test, so its value is noted first and the change
  // is compared.
  const int p5 = fs.p5;
  second.onTriggerEnter(*a.player);
  EXPECT_EQ(am.toxic->timesPlayed(), 2);
  EXPECT_EQ(a.chances->chances, 0);
  EXPECT_FALSE(shown(a.sks2));
  EXPECT_TRUE(shown(a.sk2));
  EXPECT_TRUE(a.pois2->activeSelf());
  EXPECT_EQ(a.mark2->currentStateName(), "mark");
  // The hit sound was silent at the first loss and plays when the last chance goes, together with
  // the end of the game.
  EXPECT_EQ(am.nmeHit->timesPlayed(), 1);
  EXPECT_TRUE(a.menu->shake) << "GameOver was called";
  EXPECT_EQ(fs.p5, p5 + 1);
  EXPECT_TRUE(fs.InstRotten.empty());
}

TEST(RottenFruit, LeftAloneItRotsOnTheFrameItIs31SecondsOldAndGivesItsPlaceBackOnce) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) { a.build(s); });
  FoodSpawn& fs = *a.spawner;
  fs.p9 = 3;
  fs.bp9 = true;
  fs.InstRotten = {-5.63f};
  rottenFood& r = a.spawnRotten((*t)->scene(), 9, -5.63f);
  // 31 s are 1860 frames. The fruit must still be there after 1850 and be gone after 1870, so its
  // age is checked to within ten frames either way.
  t->frames(1850);  // 30.8 s
  const Ref<GameObject> rotten = &r.gameObject();
  EXPECT_TRUE(rotten);
  EXPECT_EQ(fs.p9, 3);
  t->frames(20);  // 31.2 s
  EXPECT_TRUE(rotten.expired());
  EXPECT_EQ(fs.p9, 4);
  EXPECT_FALSE(fs.bp9);
  EXPECT_TRUE(fs.InstRotten.empty());
  // One more second shows that the count of free places is not raised again after the fruit has
  // gone.
  t->frames(60);
  EXPECT_EQ(fs.p9, 4);
}

TEST(RottenFruit, APlatformOutsideOneToTenFreesOnlyItsPlace) {
  struct Case {
    int platform;
    bool counted;  // platform 1..10: its counter rises and its flag clears
  };
  // 1 and 10 are the ends of the valid range; 0, 11 and -3 lie outside it.
  for (const Case c : {Case{1, true}, Case{10, true}, Case{0, false}, Case{11, false}, Case{-3, false}}) {
    SCOPED_TRACE(c.platform);
    Arena a;
    auto t = engineWithScene([&](Scene& s) { a.build(s); });
    FoodSpawn& fs = *a.spawner;
    for (int p = 1; p <= 10; ++p) {
      *fs.capacityOf(p) = 0;
      *fs.fullFlagOf(p) = true;
    }
    // All ten platforms were first marked full with no free place, so a change to a wrong one
    // would show. The fruit's x position stands in the list twice and both entries must go, also
    // when its platform number is out of range.
    fs.InstRotten = {2.693f, 5.63f, 2.693f};
    rottenFood& r = a.spawnRotten((*t)->scene(), c.platform, 2.693f);
    t->frames(1);
    r.sumP();
    for (int p = 1; p <= 10; ++p) {
      const bool freed = c.counted && p == c.platform;
      EXPECT_EQ(*fs.capacityOf(p), freed ? 1 : 0) << "platform " << p;
      EXPECT_EQ(*fs.fullFlagOf(p), !freed) << "platform " << p;
    }
    EXPECT_EQ(fs.InstRotten, std::vector<float>{5.63f});
  }
}

TEST(TimeScaleZero, FreezesEnemiesSpawnWaitsRottingAndTheClock) {
  Arena a;
  EnemySpawn* spawner = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    a.build(s);
    GameObject& plain = s.createObject("spawned");
    plain.setActive(false);
    spawner = &s.createObject("spawner").addComponent<EnemySpawn>();
    spawner->nme = &plain;
    spawner->sapwnP = spawner->sapwnP2 = &s.createObject("point");
    spawner->setSeconds(0.5f);
  });
  Scene& scene = (*t)->scene();
  nme& e = a.spawnEnemy(scene, {0, 0, 0});
  e.right = true;
  rottenFood& r = a.spawnRotten(scene, 3, 0.424f);
  t->frames(20);

  (*t)->time().timeScale = 0;
  // One frame is run at the new scale before the values are noted, so that they belong to the
  // frozen scene.
  t->frames(1);
  const float x = e.gameObject().position().x;
  const float age = r.secondsDes;
  const float clock = a.clock->seconds;
  const int spawned = living(scene, "spawned");
  // 600 frames would be 10 s of game time, enough for many spawn waits of 0.5 s, so anything not
  // bound to the game time would show.
  t->frames(600);
  EXPECT_EQ(e.gameObject().position().x, x);
  EXPECT_EQ(r.secondsDes, age);
  EXPECT_EQ(a.clock->seconds, clock);
  EXPECT_EQ(living(scene, "spawned"), spawned);

  (*t)->time().timeScale = 1;
  t->frames(60);
  EXPECT_GT(e.gameObject().position().x, x);
  EXPECT_GT(r.secondsDes, age);
  EXPECT_GT(a.clock->seconds, clock);
  EXPECT_GT(living(scene, "spawned"), spawned);
}

// ---- Spells ---------------------------------------------------------------------------------

TEST(Spells, ButtonsAreUsableOnlyWhileTheSpellIsBought) {
  struct Case {
    const char* stored;  // nullptr: missing
    bool sceneUsable;
    bool usable;
  };
  // A missing entry counts as not bought, even if the scene left the button usable. A value that
  // is neither "bought" nor "notBought" leaves the button as the scene set it, which is why
  // "something" appears with both settings.
  const Case cases[] = {{nullptr, true, false},
                        {"bought", false, true},
                        {"notBought", true, false},
                        {"something", true, true},
                        {"something", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    Arena a;
    auto t = engineWithScene([&](Scene& s) {
      if (c.stored) {
        s.engine().profile().setString("PowerBought", c.stored);
        s.engine().profile().setString("PotionBought", c.stored);
      }
      a.build(s);
      a.powerButton->interactable = c.sceneUsable;
      a.potionButton->interactable = c.sceneUsable;
    });
    EXPECT_EQ(a.powerButton->interactable, c.usable);
    EXPECT_EQ(a.potionButton->interactable, c.usable);
    EXPECT_FALSE(a.power->anim->enabled());
    for (ParticleSystem* p : a.healEffects) EXPECT_FALSE(p->isEmitting());
  }
}

TEST(Spells, ThePowerRunsThreeSecondsOncePerGameAndTakesAUse) {
  struct Case {
    int count;
    const char* character;
    bool starts;
    int countAfter;
    const char* boughtAfter;
    bool effectAfterEnd;
  };
  // Using the last one turns the stored state to "notBought"; with one left it stays "bought".
  // With the "galactic" character the effect goes on emitting after the power ends. With a count
  // of 0 nothing starts and nothing is stored, but the button is used up all the same.
  const Case cases[] = {{1, "default", true, 0, "notBought", false},
                        {2, "galactic", true, 1, "bought", true},
                        {0, "default", false, 0, "bought", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " " + c.character);
    Arena a;
    auto t = engineWithScene([&](Scene& s) {
      auto& p = s.engine().profile();
      p.setInt("PowerCount", c.count);
      p.setString("PowerBought", "bought");
      p.setString("CharacterSelected", c.character);
      a.build(s);
    });
    Power& power = *a.power;
    click(**t, "PowerButton");
    click(**t, "PowerButton");  // the button takes one press per game
    t->frames(1);
    auto& profile = (*t)->profile();
    EXPECT_EQ(profile.getInt("PowerCount"), c.countAfter);
    EXPECT_EQ(profile.getString("PowerBought"), c.boughtAfter);
    EXPECT_FALSE(a.powerButton->interactable);
    EXPECT_EQ(power.started, c.starts);
    EXPECT_EQ(a.audio->attack->timesPlayed(), c.starts ? 1 : 0);
    EXPECT_EQ(power.anim->enabled(), c.starts);
    if (!c.starts) continue;
    EXPECT_EQ(power.anim->currentStateName(), "startPower1");
    EXPECT_TRUE(a.powerEffect->isEmitting());
    // With the frame of the press this makes 177 frames, just under 3 s. Six more bring the total
    // to 183, just past it, so the end must fall between the two checks.
    t->frames(176);  // 2.95 s after the press
    EXPECT_TRUE(power.started);
    EXPECT_EQ(power.anim->currentStateName(), "startPower1");
    t->frames(6);
    EXPECT_FALSE(power.started);
    EXPECT_EQ(power.timer, 0.0f);
    EXPECT_EQ(power.anim->currentStateName(), "endPower1");
    EXPECT_EQ(a.powerEffect->isEmitting(), c.effectAfterEnd);
  }
}

TEST(Spells, ThePotionWinsBackALostChanceAndTakesAUse) {
  struct Case {
    int count;
    int chancesAfter;
    int countAfter;
    const char* boughtAfter;
  };
  // A chance is lost first, so a potion that works brings the count from 1 back to 2. With none in
  // store it stays at 1 and no healing sound plays, yet the button is no longer usable.
  const Case cases[] = {{2, 2, 1, "bought"}, {1, 2, 0, "notBought"}, {0, 1, 0, "bought"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Arena a;
    auto t = engineWithScene([&](Scene& s) {
      s.engine().profile().setInt("PotionCount", c.count);
      s.engine().profile().setString("PotionBought", "bought");
      a.build(s);
    });
    a.chances->Infected();
    click(**t, "PotionButton");
    click(**t, "PotionButton");
    t->frames(1);
    EXPECT_EQ(a.chances->chances, c.chancesAfter);
    EXPECT_EQ((*t)->profile().getInt("PotionCount"), c.countAfter);
    EXPECT_EQ((*t)->profile().getString("PotionBought"), c.boughtAfter);
    EXPECT_EQ(a.audio->heal->timesPlayed(), c.count > 0 ? 1 : 0);
    EXPECT_FALSE(a.potionButton->interactable);
  }
}

// Having no chance to win back is treated differently from having no potion: here the button stays
// usable and the count is kept, so the potion can still be used after a later loss.
TEST(Spells, ThePotionPressedWithNoChanceLostChangesNothing) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) {
    s.engine().profile().setInt("PotionCount", 1);
    s.engine().profile().setString("PotionBought", "bought");
    a.build(s);
  });
  click(**t, "PotionButton");
  t->frames(1);
  EXPECT_EQ(a.chances->chances, 2);
  EXPECT_EQ((*t)->profile().getInt("PotionCount"), 1);
  EXPECT_TRUE(a.potionButton->interactable) << "usable later in the game";
  EXPECT_FALSE(a.power->healing);
  EXPECT_EQ(a.audio->heal->timesPlayed(), 0);
}

TEST(Spells, WhileThePotionHealsRottenFruitIsHarmlessAndTheMarkClears169SecondsAfterThePress) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) {
    s.engine().profile().setInt("PotionCount", 2);
    s.engine().profile().setString("PotionBought", "bought");
    a.build(s);
  });
  Scene& scene = (*t)->scene();
  rottenFood& r = a.spawnRotten(scene, 3, -1.72f);
  t->frames(1);
  a.chances->Infected();
  // The poison effect is started by hand so that the healing can be seen to stop it.
  auto* poison = a.pois1->getComponent<ParticleSystem>();
  poison->play();

  click(**t, "PotionButton");
  t->frames(1);  // the press
  EXPECT_EQ(a.chances->chances, 2);
  EXPECT_TRUE(a.power->healing);
  for (ParticleSystem* p : a.healEffects) EXPECT_TRUE(p->isEmitting());
  EXPECT_TRUE(a.topH->activeSelf());
  EXPECT_TRUE(a.playerH->activeSelf());
  EXPECT_FALSE(poison->isEmitting());
  EXPECT_TRUE(shown(a.sk1));

  // The fruit stays in place during the healing and is neither counted nor used up, so the same
  // fruit can poison the character once the healing is over, as checked at the end.
  r.onTriggerEnter(*a.player);
  EXPECT_EQ(a.chances->chances, 2);
  EXPECT_EQ(a.audio->toxic->timesPlayed(), 0);
  EXPECT_FALSE(r.gameObject().isPendingRemoval()) << "the fruit stays";

  t->frames(87);  // 1.45 s after the press
  for (ParticleSystem* p : a.healEffects) EXPECT_TRUE(p->isEmitting());
  // The effects stop at about 1.5 s and the mark begins to shrink, but the healing flag stays set
  // until the mark has cleared. The character is protected for that whole time.
  t->frames(5);  // 1.53 s
  for (ParticleSystem* p : a.healEffects) EXPECT_FALSE(p->isEmitting());
  EXPECT_EQ(a.mark1->currentStateName(), "ScaleDown");
  EXPECT_FALSE(a.topH->activeSelf());
  EXPECT_FALSE(a.playerH->activeSelf());
  EXPECT_TRUE(a.power->healing);
  t->frames(8);  // 1.67 s
  EXPECT_TRUE(a.power->healing);
  EXPECT_TRUE(shown(a.sk1));
  // 1.69 s is a little over 101 frames after the press. The checks stand at 100 and 103 frames,
  // one on each side of it.
  t->frames(3);  // 1.72 s
  EXPECT_FALSE(a.power->healing);
  EXPECT_TRUE(shown(a.sks1));
  EXPECT_FALSE(shown(a.sk1));
  EXPECT_FALSE(a.pois1->activeSelf());

  r.onTriggerEnter(*a.player);
  EXPECT_EQ(a.chances->chances, 1) << "after the healing the fruit counts again";
  EXPECT_TRUE(r.gameObject().isPendingRemoval());
}

// ---- Game over and results ------------------------------------------------------------------

namespace {
// Keeps the arena's pointers and the engine that owns the scene together, so a test can go on
// reading both after playToResults has returned.
struct GameResult {
  Arena arena;
  std::unique_ptr<testing_support::TestEngine> t;
};

// A game ends with `score` after some play; the results are shown 2 s later.
void playToResults(GameResult& g, const std::function<void(ProfileStore&)>& prepare, int points,
                   std::array<int, 4> counts) {
  // The profile is filled before the scene is built, so that components find the stored values
  // when they are created.
  g.t = engineWithScene([&](Scene& s) {
    prepare(s.engine().profile());
    g.arena.build(s);
  });
  Arena& a = g.arena;
  a.score->SetScore(points);
  a.menu->asNormal = counts[0];
  a.menu->asRare = counts[1];
  a.menu->asMRare = counts[2];
  a.menu->asURare = counts[3];
  g.t->frames(60);
  a.menu->GameOver();
  // 125 frames are 2.08 s, just past the 2 s wait. With the 60 frames played before, the clock has
  // run for about 3 s when the results open, hence the "00:03" in the tests.
  g.t->frames(125);
}
}  // namespace

TEST(GameOver, ShowsTheGameOnThePanelAndPaysCoinsForTheScoreAndGemsForLegendaryFruit) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) {
    auto& p = s.engine().profile();
    p.setInt("Coins", 100);
    p.setInt("Gems", 5);
    p.setInt("HighScore", 50);
    p.setString("Timer", "03:00");
    a.build(s);
  });
  Scene& scene = (*t)->scene();
  auto& profile = (*t)->profile();
  // A score of 27 pays 27 coins, so 100 becomes 127; one legendary fruit pays one gem, so 5
  // becomes 6. The panel shows the earnings of this game, 27 and 1, and not the new totals.
  a.score->SetScore(27);
  a.menu->asNormal = 10;
  a.menu->asRare = 3;
  a.menu->asURare = 1;
  t->frames(60);

  a.menu->GameOver();
  EXPECT_TRUE(a.player->isPendingRemoval());
  ASSERT_EQ(living(scene, "heroDeath"), 1);
  EXPECT_EQ(firstLiving(scene, "heroDeath")->position(), (Vec3{1.5f, -0.8f, 0}));
  EXPECT_TRUE(a.menu->shake);
  EXPECT_EQ(profile.getInt("ShowGoAd"), 1);
  // The character is only marked for removal at this point, so a Ref can still be taken to see it
  // go at the end of the frame.
  const Ref<GameObject> character = a.player;
  t->frames(1);
  EXPECT_TRUE(character.expired());
  EXPECT_EQ(living(scene, "heroDeath"), 1) << "the death animation stays";

  // 118 frames since the call are 1.97 s: the panel is still closed and nothing has been paid.
  // Four frames later both must have happened.
  t->frames(117);  // 1.97 s after the call
  EXPECT_FALSE(a.results->activeSelf());
  EXPECT_EQ(profile.getInt("Coins"), 100);
  t->frames(4);
  ASSERT_TRUE(a.results->activeSelf());
  EXPECT_EQ(a.scoreText->text, "27");
  EXPECT_EQ(a.countTexts[0]->text, "10");
  EXPECT_EQ(a.countTexts[1]->text, "3");
  EXPECT_EQ(a.countTexts[2]->text, "0");
  EXPECT_EQ(a.countTexts[3]->text, "1");
  EXPECT_EQ(a.coinsText->text, "27");
  EXPECT_EQ(a.gemsText->text, "1");
  EXPECT_EQ(profile.getInt("Coins"), 127);
  EXPECT_EQ(profile.getInt("Gems"), 6);
  // 27 does not beat the stored 50, so the best score and the play time recorded with it both
  // stay.
  EXPECT_EQ(a.bestText->text, "50");
  EXPECT_EQ(profile.getInt("HighScore"), 50);
  EXPECT_EQ(profile.getString("Timer"), "03:00");
  EXPECT_FALSE(a.clock->GetTActive());
  EXPECT_EQ(a.timeText->text, "00:03") << "the clock counts the 2 s before the results";
  EXPECT_EQ((*t)->time().timeScale, 0.0f);
}

TEST(GameOver, TheBestScoreAndItsPlayTimeAreRecordedOnlyWhenBeaten) {
  struct Case {
    const char* name;
    int storedBest;  // -1: missing
    int points;
    int bestAfter;
    bool timerWritten;
    const char* bestShown;
  };
  // When beaten, the panel shows the best score from before this game, 20, while 27 is stored. A
  // tie does not count as beaten. In a first game no earlier best exists and the text is left at
  // "-"; with 0 points the key is still created but no time is recorded.
  const Case cases[] = {{"beaten", 20, 27, 27, true, "20"},
                        {"tied", 27, 27, 27, false, "27"},
                        {"first game, 0", -1, 0, 0, false, "-"},
                        {"first game, 5", -1, 5, 5, true, "-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameResult g;
    playToResults(g,
                  [&](ProfileStore& p) {
                    if (c.storedBest >= 0) p.setInt("HighScore", c.storedBest);
                    // A starting value that the game cannot reach by itself here, since the clock
                    // stands at 3 s by then, so a written time can be told from an untouched one.
                    p.setString("Timer", "00:00");
                  },
                  c.points, {c.points, 0, 0, 0});
    auto& profile = (*g.t)->profile();
    ASSERT_TRUE(g.arena.results->activeSelf());
    EXPECT_TRUE(profile.hasKey("HighScore"));
    EXPECT_EQ(profile.getInt("HighScore"), c.bestAfter);
    EXPECT_EQ(profile.getString("Timer"), c.timerWritten ? "00:03" : "00:00");
    EXPECT_EQ(g.arena.bestText->text, c.bestShown);
  }
}

TEST(GameOver, GemsAreWrittenInEveryCaseAndShownOnlyWhenEarned) {
  struct Case {
    int storedGems;  // -1: missing
    int legendary;
    int gemsAfter;
    const char* shown;
  };
  // The text shows what this game earned and the profile holds the sum: 7 stored and 3 earned give
  // 10, with "3" on the panel. With nothing earned the text stays "-", but the key is written even
  // if it was missing.
  for (const Case c : {Case{-1, 0, 0, "-"}, Case{7, 0, 7, "-"}, Case{-1, 2, 2, "2"}, Case{7, 3, 10, "3"}}) {
    SCOPED_TRACE(std::to_string(c.storedGems) + " + " + std::to_string(c.legendary));
    GameResult g;
    playToResults(g,
                  [&](ProfileStore& p) {
                    if (c.storedGems >= 0) p.setInt("Gems", c.storedGems);
                  },
                  8 * c.legendary, {0, 0, 0, c.legendary});
    auto& profile = (*g.t)->profile();
    EXPECT_TRUE(profile.hasKey("Gems"));
    EXPECT_EQ(profile.getInt("Gems"), c.gemsAfter);
    EXPECT_EQ(g.arena.gemsText->text, c.shown);
    // The score was set to 8 for each legendary fruit, and the coins follow the score alone, not
    // the number of fruits.
    EXPECT_EQ(profile.getInt("Coins"), 8 * c.legendary);
  }
}

TEST(GameOver, SeveralCallsInOneGameShowTheResultsOnceAndPayOnce) {
  Arena a;
  auto t = engineWithScene([&](Scene& s) {
    s.engine().profile().setInt("Coins", 10);
    a.build(s);
  });
  Scene& scene = (*t)->scene();
  auto& profile = (*t)->profile();
  a.score->SetScore(12);
  t->frames(10);
  // Two enemies, or an enemy and the fall-out area, in the same frame.
  a.menu->GameOver();
  a.menu->GameOver();
  EXPECT_EQ(living(scene, "heroDeath"), 1);
  EXPECT_EQ(profile.getInt("ShowGoAd"), 1);
  t->frames(30);
  // Comes half a second into the 2 s wait. If it started the wait again, the results would open
  // 150 frames after the first call, but they are checked at 130.
  a.menu->GameOver();  // a rotten fruit during the dying
  t->frames(100);
  ASSERT_TRUE(a.results->activeSelf());
  EXPECT_EQ(profile.getInt("Coins"), 22);
  EXPECT_EQ(profile.getInt("HighScore"), 12);

  // Even with the scene running again, nothing pays a second time.
  a.menu->GameOver();
  (*t)->time().timeScale = 1;
  // 150 frames are 2.5 s, longer than the wait before the results, so a second payment set off by
  // the last call would have happened by now.
  t->frames(150);
  EXPECT_EQ(profile.getInt("Coins"), 22);
  EXPECT_EQ(profile.getInt("ShowGoAd"), 1);
  EXPECT_EQ(living(scene, "heroDeath"), 1);
}

TEST(GameOver, PacesInterstitialsAndTheRateUsPrompt) {
  struct Case {
    int showGoAd;
    const char* rated;
    int rateUs;
    int showGoAdAfter;
    int rateUsAfter;
  };
  // The first count runs 0, 1, 2 and back to 0, and a larger stored value such as 3 also goes to
  // 0. The second is not raised by a game over: below 20 it is kept, from 20 on it returns to 0,
  // and with "rated" set to "true" it is left alone even at 25.
  const Case cases[] = {{2, "", 5, 0, 5},  {0, "", 5, 1, 5},  {1, "", 19, 2, 19},
                        {0, "", 20, 1, 0}, {3, "", 34, 0, 0}, {0, "true", 25, 1, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.showGoAd) + " " + c.rated + " " + std::to_string(c.rateUs));
    Arena a;
    auto t = engineWithScene([&](Scene& s) {
      auto& p = s.engine().profile();
      p.setInt("ShowGoAd", c.showGoAd);
      p.setString("rated", c.rated);
      p.setInt("rateUs", c.rateUs);
      a.build(s);
    });
    a.menu->GameOver();
    EXPECT_EQ((*t)->profile().getInt("ShowGoAd"), c.showGoAdAfter);
    EXPECT_EQ((*t)->profile().getInt("rateUs"), c.rateUsAfter);
  }
}

TEST(GameOver, PlayAgainReloadsPlayRunningAndTheMenuButtonLeavesItFrozen) {
  Arena first, second;
  // The play scene is built again on reload. The counter sends the second build to its own arena,
  // so that the new scene's pointers do not overwrite the old ones.
  int builds = 0;
  testing_support::TestEngine t(
      {{"menu", [](Scene&) {}}, {"play", [&](Scene& s) { (builds++ == 0 ? first : second).build(s); }}});
  t->start(1);
  t->profile().setInt("rateUs", 3);
  t->time().timeScale = 0;  // the results are showing
  first.menu->PlayAgain();
  EXPECT_EQ(t->time().timeScale, 1.0f);
  t.frames(1);
  EXPECT_EQ(t->activeSceneIndex(), 1);
  EXPECT_EQ(builds, 2) << "a new play scene";
  // Leaving the results is what raises this count, by one for each of the two buttons: 3, then 4,
  // then 5.
  EXPECT_EQ(t->profile().getInt("rateUs"), 4);

  t->time().timeScale = 0;
  second.menu->BackToMainMenu();
  t.frames(1);
  EXPECT_EQ(t->activeSceneIndex(), 0);
  // The menu scene here is empty, so the scale stays as the button left it.
  EXPECT_EQ(t->time().timeScale, 0.0f) << "the main menu sets it at its creation";
  EXPECT_EQ(t->profile().getInt("rateUs"), 5);
}

TEST(CameraShake, ShakesAQuarterSecondOnceTheGameEndsAndComesBackExactly) {
  Arena a;
  CameraShake* shake = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& cam = tagged(s, "camera", "MainCamera");
    cam.setLocalPosition({0, -0.2f, -10});
    cam.addComponent<Camera>();
    a.build(s);
    // Added after the arena is built, so the results controller already exists when the shake
    // component is created.
    shake = &cam.addComponent<CameraShake>();
  });
  GameObject& cam = shake->gameObject();
  const Vec3 rest{0, -0.2f, -10};
  EXPECT_EQ(shake->originalPos, rest);
  t->frames(30);
  EXPECT_EQ(cam.localPosition(), rest);

  a.menu->GameOver();
  int moved = 0;
  for (int i = 0; i < 40; ++i) {
    t->frames(1);
    const Vec3 d = cam.localPosition() - rest;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The shake may move the camera at most 0.7 from its resting place in any direction; the small
    // extra covers rounding.
    EXPECT_LE(distance, 0.7f + 1e-4f);
    moved += cam.localPosition() != rest;
  }
  // A quarter of a second is 15 frames, and rounding of the running time may add one more.
  EXPECT_GE(moved, 15);
  EXPECT_LE(moved, 16);
  // Compared exactly: the camera is set back to the noted position, so no small offset may remain
  // after a shake.
  EXPECT_EQ(cam.localPosition(), rest);
  EXPECT_EQ(shake->shakeDuration, 0.0f);
}

TEST(Spells, BothButtonsAreUnusableFromGameOverOnSoNoBoughtSpellIsSpentOnALostGame) {
  // This fixture sets up the play scene itself, not the arena, so the test covers the buttons as
  // they are wired there.
  testing_support::PlayFixture play([](ProfileStore& p) {
    p.setInt("PowerCount", 1);
    p.setString("PowerBought", "bought");
    p.setInt("PotionCount", 1);
    p.setString("PotionBought", "bought");
  });
  play.frames(60);
  // With no chance lost the potion would be refused for that reason alone, and its unchanged count
  // would say nothing about the end of the game.
  play.find<DecreaseChance>().Infected();  // a chance lost: the potion would take effect
  play.frames(1);
  play.find<GOMenu>().GameOver();
  for (int when : {1, 125}) {  // between the game over and the results, then on the results panel
    play.frames(when);
    for (const char* spell : {"PowerButton", "PotionButton"}) {
      EXPECT_FALSE(play.scene().findByName(spell)->getComponent<Button>()->interactable) << spell;
      // Press and release are sent in separate frames, as a real tap would be, and the stored
      // counts must be unchanged after each round.
      play.press(spell);
      play.frames(1);
      play.release(spell);
      play.frames(1);
    }
    EXPECT_EQ(play.profile().getInt("PowerCount"), 1);
    EXPECT_EQ(play.profile().getInt("PotionCount"), 1);
    EXPECT_EQ(play.profile().getString("PowerBought"), "bought");
    EXPECT_EQ(play.profile().getString("PotionBought"), "bought");
  }
}

TEST(StoredIntegers, EveryWriterHoldsTheValueAtThe32BitLimitsInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* key;
    int32_t stored;
    int32_t after;  // once a game scoring 115 with one legendary fruit ends
  };
  // 2147483600 is 47 below the upper limit, so adding 115 would pass it and the value is held
  // there. From the lower limit the additions are exact: 115 coins, 1 gem. The rows for "rateUs"
  // depend on PlayAgain, which adds the 1.
  const Case atGameOver[] = {
      {"Coins", 2147483600, kMax},  {"Coins", kMax, kMax},    {"Coins", kMin, kMin + 115},
      {"Gems", kMax, kMax},         {"Gems", kMin, kMin + 1}, {"ShowGoAd", kMax, 0},       // passes 2: back to 0
      {"ShowGoAd", kMin, kMin + 1}, {"rateUs", kMax, kMax},   {"rateUs", kMin, kMin + 1},  // play again adds 1
  };
  for (const Case& c : atGameOver) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    GameResult g;
    playToResults(g,
                  [&](ProfileStore& p) {
                    p.setInt(c.key, c.stored);
                    p.setString("rated", "true");  // no prompt resets "rateUs" at the game over
                  },
                  115, {0, 0, 0, 1});
    g.arena.menu->PlayAgain();
    EXPECT_EQ((*g.t)->profile().getInt(c.key), c.after);
  }
  // The spell counts, as the buttons use them.
  for (const int32_t stored : {kMax, kMin}) {
    testing_support::PlayFixture play([&](ProfileStore& p) {
      p.setInt("PowerCount", stored);
      p.setString("PowerBought", "bought");
    });
    play.frames(30);
    play.find<Power>().startPower();
    // The largest count gives up one use as usual. The smallest is negative and so counts as
    // having none: the power does not start and nothing is subtracted, which would otherwise pass
    // the lower limit.
    EXPECT_EQ(play.profile().getInt("PowerCount"), stored == kMax ? kMax - 1 : kMin);
  }
}
