// The engine's order of calls, time scale, templates, input and drawing, driven headless.

#include <SDL.h>
#include <SDL_scancode.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/text_layout.h"
#include "engine/ui.h"
#include "tests/support/test_engine.h"

using namespace engine;
using testing_support::engineWithScene;

namespace {

// Where the behaviours below write their lines. It is null unless a Journal is alive, and they
// write through it unchecked, so a test that uses them needs a Journal before its scene is built.
std::vector<std::string>* journal = nullptr;

// Writes each step it receives into the journal.
class Recorder : public Behaviour {
 public:
  // Put before each line, so that one journal can tell several recorders apart. Tests set it right
  // after adding the component, before the first step writes it.
  std::string label;
  void onCreate() override { journal->push_back(label + ".create"); }
  void onStart() override { journal->push_back(label + ".start"); }
  void onFrame() override { journal->push_back(label + ".frame"); }
  void onTriggerEnter(GameObject& other) override { journal->push_back(label + ".contact:" + other.tag()); }
};

// Spawns a copy of its template on its first frame and looks the copy up by tag at once.
class Spawner : public Behaviour {
 public:
  // The template to copy. It is dereferenced on the first frame, so the scene's builder has to set
  // it.
  Ref<GameObject> original;
  bool foundSameFrame = false;
  void onFrame() override {
    // The count is still 0 during the first frame, which limits the spawner to one copy.
    if (time().frameCount != 0) return;
    // This line and the one after the call bracket it: whatever the copy writes between them ran
    // inside instantiate.
    journal->push_back("spawner.spawn");
    instantiate(*original, {0, 0, 0});
    journal->push_back("spawner.spawned");
    foundSameFrame = findWithTag("Spawned") != nullptr;
  }
};

// Points the shared journal at its own lines for as long as it lives. Tests declare it before the
// engine, so it is destroyed after it and the behaviours never outlive their journal. Only one may
// be alive at a time, since the destructor resets the pointer to null.
struct Journal {
  Journal() { journal = &lines; }
  ~Journal() { journal = nullptr; }
  std::vector<std::string> lines;
  // Gives the place of the first line equal to s, or -1 when there is none; later repeats, such as
  // the frame lines, are ignored.
  int indexOf(const std::string& s) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace

TEST(EngineOrder, FirstStepsBeforeSecondStepsAndSpawnedObjectsCreatedInsideTheSpawningCall) {
  Journal j;
  Spawner* spawner = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    for (const char* name : {"a", "b"}) s.createObject(name).addComponent<Recorder>().label = name;
    GameObject& templ = s.createObject("template");
    // Inactive, the template gets no steps of its own, yet instantiate still makes an active copy
    // of it.
    templ.setActive(false);
    templ.setTag("Spawned");
    templ.addComponent<Recorder>().label = "copy";
    spawner = &s.createObject("spawner").addComponent<Spawner>();
    spawner->original = &templ;
  });
  t->frames(2);
  // Both first steps come before either second step; the template itself never runs.
  EXPECT_LT(j.indexOf("a.create"), j.indexOf("a.start"));
  EXPECT_LT(j.indexOf("b.create"), j.indexOf("a.start"));
  EXPECT_LT(j.indexOf("a.create"), j.indexOf("b.start"));
  // The template and its copy share the label, so a template that ran its first step would raise
  // this count to 2.
  EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "copy.create"), 1);
  // The copy's first step runs inside the spawning call, its second before its first frame step.
  EXPECT_EQ(j.indexOf("copy.create"), j.indexOf("spawner.spawn") + 1);
  EXPECT_LT(j.indexOf("copy.create"), j.indexOf("spawner.spawned"));
  EXPECT_LT(j.indexOf("copy.start"), j.indexOf("copy.frame"));
  EXPECT_TRUE(spawner->foundSameFrame);
}

TEST(EngineOrder, RemovalTakesEffectAtTheEndOfTheFrameAndTheObjectIsFoundUntilThen) {
  // Looks the victim up again straight after destroying it, in the same step, to show that the
  // removal is only noted at that point.
  struct Remover : Behaviour {
    bool foundAfterRemoval = false;
    void onFrame() override {
      if (time().frameCount != 0) return;
      GameObject* victim = findWithTag("Victim");
      destroy(*victim);
      foundAfterRemoval = findWithTag("Victim") == victim;
    }
  };
  Remover* remover = nullptr;
  GameObject* victim = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    victim = &s.createObject("victim");
    victim->setTag("Victim");
    remover = &s.createObject("remover").addComponent<Remover>();
  });
  // Taken while the victim is alive. Unlike the plain pointer, it can be asked after the frame
  // whether the object is gone.
  const Ref<GameObject> watched = victim;
  t->frames(1);
  EXPECT_TRUE(remover->foundAfterRemoval);
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ((*t)->scene().findWithTag("Victim"), nullptr);
}

TEST(EngineOrder, ContactsOfThePhysicsStepComeBeforeFrameSteps) {
  Journal j;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& area = s.createObject("area");
    area.setTag("Area");
    // The box reaches from -1 to 1 on both axes, and the ball of radius 0.2 sits at (0, 0.5), so
    // the two overlap from the first physics step.
    area.addComponent<Collider>(Collider::box({2, 2}, {}, true));
    area.addComponent<Recorder>().label = "area";
    GameObject& ball = s.createObject("ball");
    ball.setTag("Ball");
    ball.setLocalPosition({0, 0.5f, 0});
    // Without gravity the ball stays where it was put, so the contact doesn't depend on a fall.
    ball.addComponent<Body>().setGravityScale(0);
    ball.addComponent<Collider>(Collider::circle(0.2f));
  });
  t->frames(1);
  const int contact = j.indexOf("area.contact:Ball");
  // A missing line gives -1, which would pass the comparison below, so its presence is settled
  // first.
  ASSERT_GE(contact, 0);
  EXPECT_LT(contact, j.indexOf("area.frame"));
}

TEST(EngineTime, TimeScaleZeroFreezesWaitsAndTheFixedClockWhileFrameStepsRun) {
  struct Waiter : Behaviour {
    int frames = 0;
    bool waited = false;
    // The routine begins in the second step, runs to its first wait and is taken up again later by
    // the scene.
    void onStart() override { startRoutine(run()); }
    void onFrame() override { ++frames; }
    Routine run() {
      co_await wait(0.5f);
      waited = true;
    }
  };
  Waiter* w = nullptr;
  auto t = engineWithScene([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
  (*t)->time().timeScale = 0;
  t->frames(120);
  // 120 frames are two seconds of real time, four times the wait, and still none of it may count
  // towards the routine.
  EXPECT_EQ(w->frames, 120);
  EXPECT_FALSE(w->waited);
  EXPECT_EQ((*t)->time().fixedTime, 0.0);
  EXPECT_EQ((*t)->time().time, 0.0);
  (*t)->time().timeScale = 1;
  // 29 frames are 0.483 s and two more make 0.517 s. The checks stay a frame clear of 0.5 s on
  // each side, where rounding could decide.
  t->frames(29);
  EXPECT_FALSE(w->waited);
  t->frames(2);
  EXPECT_TRUE(w->waited);
  // Only the 31 frames run at scale 1 are counted; the 120 frozen ones added nothing.
  EXPECT_NEAR((*t)->time().fixedTime, 31.0 / 60.0, 1e-6);
}

namespace {
class Fruit : public Behaviour {
 public:
  // A plain value; the test changes it after the scene is built to show that a copy takes the
  // template's present state and not the one it was built with.
  int platform = 0;
  // The four references cover the cases a copy has to tell apart: the template's root, a child, a
  // component on a child, and an object that isn't part of the template.
  Ref<GameObject> self;  // the fruit's own root
  Ref<GameObject> leaf;  // a child of the fruit
  Ref<SpriteRenderer> leafPicture;
  Ref<GameObject> outside;  // an object outside the template
};
}  // namespace

TEST(EngineTemplates, CopiesCarryWrittenValuesAndPointIntoThemselves) {
  GameObject* templ = nullptr;
  GameObject* world = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    world = &s.createObject("world");
    templ = &s.createObject("fruit");
    templ->setActive(false);
    GameObject& leaf = s.createObject("leaf", templ);
    auto& pic = leaf.addComponent<SpriteRenderer>();
    auto& f = templ->addComponent<Fruit>();
    f.self = templ;
    f.leaf = &leaf;
    f.leafPicture = &pic;
    f.outside = world;
  });
  Scene& s = (*t)->scene();
  templ->getComponent<Fruit>()->platform = 7;  // written just before the copy is made
  GameObject& copy = s.instantiate(*templ, {1, 2, 0});
  auto* f = copy.getComponent<Fruit>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->platform, 7);
  // References into the template are turned to the matching parts of the copy. Left as they were,
  // the copy would act on the inactive template.
  EXPECT_EQ(f->self.get(), &copy);
  // Asserted, because the checks below index the first child.
  ASSERT_EQ(copy.children().size(), 1u);
  EXPECT_EQ(f->leaf.get(), copy.children()[0]);
  EXPECT_EQ(f->leafPicture.get(), copy.children()[0]->getComponent<SpriteRenderer>());
  // Nothing in the copy corresponds to this object, so the reference is kept unchanged.
  EXPECT_EQ(f->outside.get(), world);
  // The copy is switched on although its template is off, and making it leaves the template off.
  EXPECT_TRUE(copy.activeSelf());
  EXPECT_FALSE(templ->activeSelf());
  EXPECT_EQ(copy.position(), (Vec3{1, 2, 0}));
}

TEST(EngineInput, TwoButtonsHeldAtOnceAndAPressSlidingOffReleases) {
  std::vector<std::string> events;
  auto t = engineWithScene([&](Scene& s) {
    for (const char* name : {"Left", "Jump"}) {
      GameObject& o = s.createObject(name);
      // The first pair places the centre as fractions of the screen, counted from the bottom left:
      // 0.1 × 1280 is 128 across, and 0.1 × 720 is 72 up, which is 648 from the top, as the
      // pointer calls count it.
      o.addComponent<UiRect>(Vec2{std::string(name) == "Left" ? 0.1f : 0.9f, 0.1f}, Vec2{200, 200});
      auto& b = o.addComponent<Button>();
      // A copy of the name for the callbacks to keep, since they run long after this loop.
      const std::string n = name;
      b.onPress.push_back([&events, n] { events.push_back(n + " down"); });
      b.onRelease.push_back([&events, n] { events.push_back(n + " up"); });
      b.onClick.push_back([&events, n] { events.push_back(n + " click"); });
    }
  });
  Engine& e = **t;
  // 1280×720: Left's centre is at (128, 648), Jump's at (1152, 648).
  e.pointerDown(1, 128, 648);
  e.pointerDown(2, 1152, 648);
  t->frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Left down", "Jump down"}));
  e.pointerMove(1, 600, 300);  // slides off Left: released without a click
  t->frames(1);
  e.pointerUp(2, 1152, 648);  // Jump let go over itself: released and clicked
  t->frames(1);
  // A button let go over itself reports the release before the click. The finger that slid off
  // gets the release alone, and the other finger's hold isn't touched by it.
  EXPECT_EQ(events, (std::vector<std::string>{"Left down", "Jump down", "Left up", "Jump up", "Jump click"}));
}

TEST(EngineDrawing, HeadlessScreenshotShowsTheScene) {
  auto t = engineWithScene([&](Scene& s) {
    s.createObject("camera").addComponent<Camera>().orthographicSize = 4;
    GameObject& box = s.createObject("box");
    box.addComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{600, 400});
    box.addComponent<Image>().color = Color::rgb255(229, 57, 53);
    GameObject& label = s.createObject("label");
    label.addComponent<UiRect>(Vec2{0.5f, 0.9f}, Vec2{800, 120});
    label.addComponent<Text>("¡Sí! ¿Qué? ∞", 64);
  });
  // A frame is run before there is a renderer; the target and the matching screen size are set
  // only for the drawing that follows.
  t->frames(1);
  (*t)->setRenderer(Renderer::offscreen(320, 180));
  (*t)->setScreenSize(320, 180);
  (*t)->draw();
  const std::string png = t->dir + "/shot.png";
  ASSERT_TRUE((*t)->renderer()->savePng(png));
  // Read back the centre pixel from the renderer's target: the red box.
  SDL_Rect centre{160, 90, 1, 1};
  // One pixel of four bytes, which is also the row length passed to the read below.
  Uint32 pixel = 0;
  ASSERT_EQ(SDL_RenderReadPixels((*t)->renderer()->sdl(), &centre, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
  // In ARGB8888 red takes bits 16 to 23 and blue the lowest eight, so these are the first and last
  // parts of the box's colour, 229 and 53.
  EXPECT_EQ((pixel >> 16) & 0xFF, 229u);
  EXPECT_EQ(pixel & 0xFF, 53u);
  EXPECT_GT(std::filesystem::file_size(png), 500u);
}

TEST(EngineInput, APanelOverTheGameTakesPressesAndKeysAndAPictureInsideAButtonPassesThemOn) {
  int spell = 0, again = 0;
  GameObject* shade = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& b = s.createObject("Spell");
    b.addComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{200, 200});
    b.addComponent<Button>().onClick.push_back([&] { ++spell; });
    shade = &s.createObject("Shade");
    // Far larger than the 1280×720 screen and on a higher layer than the spell button, so every
    // point of that button lies under it.
    shade->addComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{4000, 3000}).layer = 5;
    shade->addComponent<Image>().color = Color{0, 0, 0, 0.5f};
    GameObject& a = s.createObject("Again", shade);
    // One layer above the shade, so that the shade doesn't take this button's presses too.
    a.addComponent<UiRect>(Vec2{0.5f, 0.2f}, Vec2{300, 100}).layer = 6;
    a.addComponent<Button>().onClick.push_back([&] { ++again; });
    // A picture with no button of its own, drawn over its parent's centre; a press on it must
    // reach the parent.
    GameObject& icon = s.createObject("AgainIcon", &a);
    icon.addComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{80, 80}).layer = 6;
    icon.addComponent<Image>();
  });
  Engine& e = **t;
  // Both pointer events are handed in before a single frame, so a press and release this quick
  // must still count as a click.
  auto click = [&](float x, float y) {
    e.pointerDown(0, x, y);
    e.pointerUp(0, x, y);
    t->frames(1);
  };
  // Keys press their buttons only where a finger could: not through the shade.
  e.bindKey(SDL_SCANCODE_Q, "Spell");
  e.bindKey(SDL_SCANCODE_RETURN, "Again");
  // The key goes down and up in frames of its own, unlike the click above.
  auto key = [&](int scancode) {
    e.keyDown(scancode);
    t->frames(1);
    e.keyUp(scancode);
    t->frames(1);
  };
  click(640, 360);  // the spell button lies under the shade
  key(SDL_SCANCODE_Q);
  // The pointer and the key were both stopped by the shade; a binding doesn't get round what
  // covers its button.
  EXPECT_EQ(spell, 0);
  key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(again, 1);
  again = 0;
  // The Again button's rectangle is centred on the lower fifth of the shade.
  const Rect r = e.scene().findByName("Again")->getComponent<UiRect>()->rect(Canvas::forScreen(1280, 720));
  const float scale = Canvas::forScreen(1280, 720).scale;
  click(r.centre().x * scale, 720 - r.centre().y * scale);  // over the icon inside the button
  EXPECT_EQ(again, 1);
  // With the shade off, the same point and the same key reach the spell button again.
  shade->setActive(false);
  click(640, 360);
  EXPECT_EQ(spell, 1);
  key(SDL_SCANCODE_Q);
  EXPECT_EQ(spell, 2);
}

TEST(EngineTweens, AMoveArrivesOnGameTimeAndCallsBackOnce) {
  GameObject* coin = nullptr;
  auto t = engineWithScene([&](Scene& s) { coin = &s.createObject("coin"); });
  int arrived = 0;
  Scene& s = (*t)->scene();
  s.tweens().moveTo(*coin, {3, 0, 0}, 0.5f, Ease::OutQuad, [&] { ++arrived; });
  (*t)->time().timeScale = 0;
  t->frames(60);
  // An exact comparison: at scale 0 the move gets no time at all, so not even a rounding
  // difference may appear.
  EXPECT_EQ(coin->position().x, 0.0f);  // game time stands still, so does the move
  (*t)->time().timeScale = 1;
  // 15 frames are 0.25 s, half the time. Easing out by a square gives 1 - 0.5² = 0.75 of the way,
  // so x is near 2.25, between the two bounds.
  t->frames(15);
  EXPECT_GT(coin->position().x, 1.5f);  // eased out: past half way at half the time
  EXPECT_LT(coin->position().x, 3.0f);
  EXPECT_EQ(arrived, 0);
  // 45 frames of moving are 0.75 s, well past the end of the 0.5 s move, so a callback repeated
  // after arrival would show in the count.
  t->frames(30);
  // Compared exactly: the move ends on its target itself and not on a value near it.
  EXPECT_EQ(coin->position(), (Vec3{3, 0, 0}));
  EXPECT_EQ(arrived, 1);
  // A finished move is dropped from the running ones instead of being kept at its end.
  EXPECT_EQ(s.tweens().running(), 0u);
}

TEST(EngineAnimation, TriggersFlagsAndStatesDriveTheMachine) {
  Animator* anim = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& o = s.createObject("hero");
    anim = &o.addComponent<Animator>();
    AnimState idle{"Idle", 1, true, {}, nullptr};
    // Lasts a quarter of a second, doesn't loop, and stretches the height from 1 to 2 over its
    // whole length.
    AnimState hop{"Hop", 0.25f, false, {{AnimProperty::ScaleY, {{0, 1}, {0.25f, 2}}, {}}}, nullptr};
    AnimState run{"Run", 1, true, {}, nullptr};
    anim->addState(idle);
    anim->addState(hop);
    anim->addState(run);
    anim->addTransition(AnimTransition::onTrigger("", "Hop", "hop"));
    anim->addTransition(AnimTransition::onEnd("Hop", "Idle"));
    anim->addTransition(AnimTransition::onFlag("Idle", "Run", "running", true));
  });
  anim->setTrigger("hop");
  t->frames(1);
  EXPECT_EQ(anim->currentStateName(), "Hop");
  // Taking the transition clears the trigger; if it stayed set, it could start the hop again.
  EXPECT_FALSE(anim->isTriggerSet("hop"));  // used up
  // With the frame above, 21 frames are 0.35 s, more than the hop's 0.25 s, so the transition on
  // its end has been taken.
  t->frames(20);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  // Idle moves nothing, so the height stays where the hop left it and isn't put back to 1.
  EXPECT_FLOAT_EQ(anim->gameObject().localScale().y, 2.0f);  // the motion ended at its last key
  anim->setBool("running", true);
  t->frames(1);
  EXPECT_EQ(anim->currentStateName(), "Run");
  // play changes the state inside the call, with no transition and no frame needed.
  anim->play("Hop");
  EXPECT_EQ(anim->currentStateName(), "Hop");
}

TEST(EngineEffects, ParticlesAndSoundsReportWhatTheyDo) {
  ParticleSystem* dust = nullptr;
  AudioSource* beep = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& o = s.createObject("dust");
    ParticleSettings p;
    p.sprite = sprite("fx_dust", {0.3f, 0.3f});
    // 60 a second for 0.5 s without looping: still emitting after 10 frames (0.17 s), finished
    // after 40 (0.67 s).
    p.rate = 60;
    p.looping = false;
    p.duration = 0.5f;
    dust = &o.addComponent<ParticleSystem>(p);
    beep = &s.createObject("beep").addComponent<AudioSource>(s.engine().audio().clip("beep"));
  });
  dust->play();
  EXPECT_TRUE(dust->isEmitting());
  t->frames(10);
  EXPECT_GT(dust->aliveCount(), 0);
  t->frames(30);
  EXPECT_FALSE(dust->isEmitting());  // a one-shot emission ends after its duration
  // Switching the object off removes the living particles at once; no frame is run before the
  // count is read.
  dust->gameObject().setActive(false);
  EXPECT_EQ(dust->aliveCount(), 0);
  // A clip plays for its own length, device or not; muting keeps it playing silently.
  beep->play();
  beep->setMute(true);
  EXPECT_TRUE(beep->isPlaying());
  t->frames(30);  // half a second: longer than the beep
  EXPECT_FALSE(beep->isPlaying());
  // The clip ran out by itself, and muting it half way neither stopped nor restarted it, so it
  // counts as one play.
  EXPECT_EQ(beep->timesPlayed(), 1);
}

TEST(EngineInput, ADropdownPressedPicksTheNextEntryAndTellsItsListeners) {
  Dropdown* picker = nullptr;
  std::vector<int> picked;
  auto t = engineWithScene([&](Scene& s) {
    GameObject& o = s.createObject("LanguagePicker");
    o.addComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{300, 100});
    auto& caption = o.addComponent<Text>("", 40);
    picker = &o.addComponent<Dropdown>();
    picker->options = {"English", "Español"};
    picker->caption = &caption;
    // Sets the entry and its caption without calling the listeners, so building the screen doesn't
    // look like a choice made by the player.
    picker->setValueWithoutNotify(0);
    picker->onValueChanged.push_back([&](int v) { picked.push_back(v); });
  });
  EXPECT_EQ(picker->caption->text, "English");
  // With two entries, the first press goes from 0 to 1 and the second wraps round to 0.
  for (int i = 0; i < 2; ++i) {
    (*t)->pointerDown(0, 640, 360);
    (*t)->pointerUp(0, 640, 360);
    t->frames(1);
  }
  EXPECT_EQ(picked, (std::vector<int>{1, 0}));
  EXPECT_EQ(picker->caption->text, "English");
  picker->pick(1);
  EXPECT_EQ(picker->caption->text, "Español");
}

TEST(EngineSound, WithADeviceBothPlayTracksDecodeAndStartTogether) {
  // The dummy driver is a real mixer device that plays into nothing.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The driver has to be named in the environment before this line, because the device is opened
  // while the object is made.
  AudioSystem audio(true);
  ASSERT_TRUE(audio.hasDevice());
  Clip a = audio.clip("music_play_a");
  Clip b = audio.clip("music_play_b");
  Clip beep = audio.clip("beep");
  // A clip that can't be decoded has nothing ready to play, so this is settled before the lengths
  // are compared.
  ASSERT_NE(a->ready(), nullptr);
  ASSERT_NE(b->ready(), nullptr);
  // The two tracks loop side by side; with unequal lengths they would drift apart a little more on
  // each round.
  EXPECT_DOUBLE_EQ(a->seconds, b->seconds);
  EXPECT_GT(a->seconds, 10.0);
  EXPECT_GE(audio.play(*a, true, 0.5f), 0);
  EXPECT_GE(audio.play(*b, true, 0.5f), 0);
  EXPECT_NEAR(beep->seconds, 0.12, 0.03);
}

TEST(EngineAssets, FoundBesideTheExecutableInstalledFirstThenInTheSourceTree) {
  namespace fs = std::filesystem;
  const testing_support::TemporaryFolder scratch;
  const fs::path root = scratch.path;
  // Each case: the folders made (relative to root), the executable's folder as SDL gives it, and the
  // asset folder that must be found ("" for none).
  const struct {
    // Each letter prefix is a small tree of its own, so folders left by earlier rows can't be
    // found by later ones. The two src rows share one tree on purpose and differ in the
    // executable's folder.
    std::vector<std::string> made;
    std::string executable;
    std::string found;
  } cases[] = {
      {{"usr/share/tandleberry/sprites"}, "usr/bin/", "usr/share/tandleberry"},
      {{"src/assets/sprites"}, "src/build/", "src/assets"},
      {{"src/assets/sprites"}, "src/build-asan", "src/assets"},
      {{"p/share/tandleberry/sprites", "p/assets/sprites"}, "p/bin/", "p/share/tandleberry"},
      {{"q/share/tandleberry/sounds", "q/assets/fonts"}, "q/bin/", ""},  // neither holds sprites/
      {{"r/bin/assets/sprites"}, "r/bin/", ""},                          // inside the executable's folder
  };
  for (const auto& c : cases) {
    // create_directories makes the parents as well and accepts folders that exist already, which
    // the second src row relies on.
    for (const auto& m : c.made) fs::create_directories(root / m);
    const AssetSearch search = findAssetDirectory((root / c.executable).string());
    // An empty entry is compared as it is; joined to the root it would become a real path and
    // never match a failed search.
    EXPECT_EQ(search.found, c.found.empty() ? "" : (root / c.found).string()) << c.executable;
    if (c.found.empty()) {
      // Normalising q/bin/.. leaves q/ with its closing slash, so the folder names can be appended
      // directly. The list also fixes the order: the installed place is tried before the source
      // tree.
      const std::string parent = (root / c.executable / "..").lexically_normal().string();
      EXPECT_EQ(search.tried, (std::vector<std::string>{parent + "share/tandleberry", parent + "assets"}))
          << c.executable;
    }
  }
}

TEST(EngineAssets, TheTestsFindTheSourceTreesAssetsFromTheirBuildFolder) {
  // Asks whether both paths lead to the same folder, so a different spelling, such as one with ..
  // in it, doesn't matter.
  EXPECT_TRUE(std::filesystem::equivalent(assetDirectory(), std::filesystem::path(TANDLEBERRY_SOURCE_DIR) / "assets"))
      << assetDirectory();
}

TEST(EngineOrder, RemovingAnObjectRemovesItsChildrenAndEndsItsTimedSequences) {
  struct Waiter : Behaviour {
    // The count lives in the test, because the behaviour is gone by the time it is read.
    int* steps = nullptr;
    void onStart() override { startRoutine(run()); }
    Routine run() {
      ++*steps;
      co_await wait(0.5f);
      ++*steps;  // never reached once the object is gone
    }
  };
  int steps = 0;
  GameObject* parent = nullptr;
  auto t = engineWithScene([&](Scene& s) {
    parent = &s.createObject("parent");
    GameObject& child = s.createObject("child", parent);
    child.setTag("Child");
    GameObject& grandchild = s.createObject("grandchild", &child);
    grandchild.setTag("Grandchild");
    grandchild.addComponent<Waiter>().steps = &steps;
  });
  // Two frames are far less than the 0.5 s wait, so the routine has counted once and is still
  // suspended when its object is removed.
  t->frames(2);
  Scene& s = (*t)->scene();
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(s.runningRoutines(), 1u);
  const Ref<GameObject> child = s.findWithTag("Child");
  const Ref<GameObject> grandchild = s.findWithTag("Grandchild");
  // Only the top object is named; the child and the grandchild, which owns the routine, have to
  // follow from it.
  s.destroy(*parent);
  t->frames(1);
  EXPECT_TRUE(child.expired());
  EXPECT_TRUE(grandchild.expired());
  EXPECT_EQ(s.findWithTag("Grandchild"), nullptr);
  EXPECT_EQ(s.runningRoutines(), 0u);
  // One second more, past the moment at which the wait would have ended.
  t->frames(60);
  EXPECT_EQ(steps, 1);
}

TEST(EngineInput, AHeldButtonIsLetGoWhenTheSceneChanges) {
  // Both scenes have a button of the same name bound to the same key; what was held in the first
  // is not held in the second, and the key presses the new button afresh.
  struct Counts {
    int presses = 0, releases = 0;
  };
  Counts first, second;
  // Makes a builder for each scene that differs only in its counter. The counter is held by
  // reference, so it must outlive the engine, which is declared after it.
  auto scene = [](Counts& c) {
    return [&c](Scene& s) {
      GameObject& b = s.createObject("Hold");
      b.addComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{200, 200});
      auto& button = b.addComponent<Button>();
      button.onPress.push_back([&c] { ++c.presses; });
      button.onRelease.push_back([&c] { ++c.releases; });
      s.engine().bindKey(SDL_SCANCODE_SPACE, "Hold");
    };
  };
  testing_support::TestEngine t({{"first", scene(first)}, {"second", scene(second)}});
  t->start(0);
  t->pointerDown(0, 640, 360);
  t->keyDown(SDL_SCANCODE_SPACE);
  t.frames(1);
  EXPECT_EQ(first.presses, 1);  // held by the finger and the key at once
  // Nothing is let go by the test before the change, so the first scene's button is still held by
  // both the finger and the key when it goes.
  t->loadScene(1);
  t.frames(1);
  // The finger went down on the old button. Lifting it over the new one in the same place must not
  // release something that was never pressed.
  t->pointerUp(0, 640, 360);
  t.frames(1);
  EXPECT_EQ(second.releases, 0) << "nothing was held in the new scene";
  // The key's release went to the old scene (it was let go while the new one loaded): pressed again
  // it presses the new button.
  t->keyDown(SDL_SCANCODE_SPACE);
  t.frames(1);
  EXPECT_EQ(second.presses, 1);
}

TEST(EngineScenes, AnObjectKeptAcrossScenesMovesOnWithItsTagAndStepsWhileTheRestGoes) {
  Journal j;
  auto first = [](Scene& s) {
    GameObject& keeper = s.createObject("Keeper");
    keeper.setTag("Kept");
    keeper.addComponent<Recorder>().label = "keeper";
    // Marks the object while its scene is being built; only what is marked is carried over when
    // the scene changes.
    keeper.keepAcrossScenes();
    s.createObject("Plain").addComponent<Recorder>().label = "plain";
  };
  auto second = [](Scene& s) { s.createObject("Fresh"); };
  testing_support::TestEngine t({{"first", first}, {"second", second}});
  t->start(0);
  t.frames(1);
  EXPECT_TRUE(t->scene().findByName("Keeper")->keptAcrossScenes());
  EXPECT_FALSE(t->scene().findByName("Plain")->keptAcrossScenes());
  t->loadScene(1);  // at the end of the next frame
  t.frames(1);
  // Drops what was written before and during the change, so the comparison below sees only the two
  // frames in the new scene.
  j.lines.clear();
  t.frames(2);
  // Fetched after the change, since the scene looked at above is no longer the current one.
  const Scene& now = t->scene();
  EXPECT_EQ(now.findByName("Plain"), nullptr);
  EXPECT_NE(now.findByName("Fresh"), nullptr);
  const GameObject* keeper = now.findWithTag("Kept");
  ASSERT_NE(keeper, nullptr) << "found by its tag in the new scene";
  EXPECT_EQ(keeper->name(), "Keeper");
  EXPECT_TRUE(keeper->keptAcrossScenes());
  EXPECT_EQ(j.lines, (std::vector<std::string>{"keeper.frame", "keeper.frame"}))
      << "it goes on stepping, without being created or started again";
}

TEST(EngineTime, ALongFrameRunsAtMostEightPhysicsStepsAndDropsTheRest) {
  auto t = engineWithScene([](Scene& s) { s.createObject("nothing"); });
  Engine& e = **t;
  // An ordinary frame first, so that the difference measured below belongs to the long frame
  // alone.
  e.runFrame(Time::kFixedDelta);
  const double before = e.time().fixedTime;
  // Two seconds would need 120 steps of 1/60 s; the engine runs 8 of them, about 0.133 s.
  e.runFrame(2.0f);  // the machine stalled for two seconds
  EXPECT_NEAR(e.time().fixedTime - before, 8 * Time::kFixedDelta, 1e-9);
  // The time not simulated is thrown away. Kept in the accumulator, it would make the next frames
  // run extra steps as well and prolong the stall.
  EXPECT_EQ(e.time().fixedAccumulator, 0.0);
}

TEST(EngineAssets, TheSamePictureAtAnotherFrameRateIsAnotherSprite) {
  const Sprite slow = sprite("hero_default_run", {0.8f, 0.8f}, 4, 8);
  const Sprite fast = sprite("hero_default_run", {0.8f, 0.8f}, 4, 16);
  EXPECT_FLOAT_EQ(slow->framesPerSecond, 8);
  EXPECT_FLOAT_EQ(fast->framesPerSecond, 16);
  // Sprites are shared handles: equal arguments give the same object, and the frame rate is among
  // the arguments compared. Otherwise whichever rate was asked for first would apply to both.
  EXPECT_EQ(sprite("hero_default_run", {0.8f, 0.8f}, 4, 8), slow) << "and the same one is shared";
}

TEST(EnginePhysics, AColliderTakesItsParentsScale) {
  auto t = engineWithScene([](Scene& s) {
    GameObject& parent = s.createObject("parent");
    parent.setLocalScale({2, 2, 1});
    GameObject& wall = s.createObject("wall", &parent);
    wall.addComponent<Collider>(Collider::box({1, 1}));  // 2 x 2 in the world
  });
  t->frames(1);
  // The ray starts at x = -3 and runs right for 5 units. The doubled wall has its left face at -1;
  // with the parent's scale ignored, the hit would be at -0.5.
  const auto hit = (*t)->scene().physics().raycast({-3, 0}, {1, 0}, 5, 0xFFFF);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, -1.0f, 0.02f);
}

TEST(EngineText, RichTextMarksColourTheirRunsAndAnythingElseIsShownAsWritten) {
  // Colours are packed as red, green, blue and alpha from the highest byte down. The marks give
  // only the first three, and the text comes out opaque.
  const uint32_t base = 0x2B1B12FF, red = 0xFF0000FF, green = 0x00FF00FF;
  // Marks nest, and closing one returns to the colour around it. A closing mark with nothing open,
  // a colour that isn't written in hex digits and an unknown tag stay in the text in the base
  // colour; a mark left open colours everything to the end.
  const struct {
    const char* text;
    const char* plain;
    std::vector<uint32_t> colours;  // of each byte of the plain text
  } cases[] = {
      {"a<color=#FF0000>b</color>c", "abc", {base, red, base}},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d", "abcd", {red, green, red, base}},
      {"a</color>b", "a</color>b", std::vector<uint32_t>(10, base)},
      {"<color=red>x", "<color=red>x", std::vector<uint32_t>(12, base)},
      {"<b>x</b>", "<b>x</b>", std::vector<uint32_t>(8, base)},
      {"<color=#FF0000>open", "open", std::vector<uint32_t>(4, red)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const RichRuns runs = parseRichText(c.text, base);
    EXPECT_EQ(runs.plain, c.plain);
    // There is one colour for each byte shown, so a mark kept as text needs them too: a</color>b
    // is 1 + 8 + 1 = 10 bytes.
    EXPECT_EQ(runs.colours, c.colours);
  }
}

TEST(EngineText, ARichTextKeepsItsColoursWhereItWrapsAtSpaces) {
  ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
  Fonts fonts;
  TextRequest r;
  r.text = "aaaa   bbbb <color=#FF0000>cccc</color>";  // three words, one a line; the spaces go at the breaks
  r.pixels = 40;
  // The smallest size equals the wanted one, so the text can't shrink to fit and has to wrap.
  r.minPixels = 40;
  r.boxWidth = 140;
  r.boxHeight = 400;
  r.rich = true;
  r.baseColour = 0x0000FFFF;
  const TextPixels pixels = renderText(fonts, r);
  ASSERT_NE(pixels.fill, nullptr);
  // Converted to a known layout of four bytes a pixel, so that the loop below can read colours
  // whatever format the text was drawn in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(pixels.fill, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(s, nullptr);
  const int lineHeight = s->h / 3;
  ASSERT_GT(lineHeight, 30) << "three lines";
  int red[3] = {}, blue[3] = {};
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // The pitch is the length of a row in bytes and may include padding; divided by 4 it gives
      // the row's length in pixels.
      const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
      // Leaves out the background and the soft edges of the letters, so only solid pixels are
      // counted.
      if ((p >> 24) < 200) continue;
      // The height may not divide evenly: with 125 rows a line is 41, and row 123 would fall into
      // a fourth line. It is counted with the last one.
      const int line = std::min(2, y / lineHeight);
      if (((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 60) ++red[line];
      if ((p & 0xFF) > 200 && ((p >> 16) & 0xFF) < 60) ++blue[line];
    }
  // Both the converted copy and the drawn surface belong to the test, which frees each of them.
  SDL_FreeSurface(s);
  SDL_FreeSurface(pixels.fill);
  EXPECT_GT(blue[0], 50);
  EXPECT_GT(blue[1], 50);
  EXPECT_EQ(red[0] + red[1], 0);
  EXPECT_GT(red[2], 50);
  // If the run's start were counted without the spaces dropped at the breaks, part of the red word
  // would take the base colour here.
  EXPECT_EQ(blue[2], 0) << "the coloured word starts where its line does";
}

TEST(EngineInput, KeyRolloverPressesAStillHeldKeysButtonAfresh) {
  // Left held, Right tapped: letting go of Right lets go of Left's button and presses it again, so
  // a run that any release stops goes on left. Two keys on one button count as one hold each.
  std::vector<std::string> log;
  auto t = engineWithScene([&](Scene& s) {
    float x = -300;
    for (const char* name : {"MoveLeft", "MoveRight", "Jump"}) {
      GameObject& b = s.createObject(name);
      // Sets the buttons 300 units apart, more than their width of 200, so that a pointer is over
      // one of them at most.
      b.setLocalPosition({x, 0, 0});
      x += 300;
      b.addComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{200, 200});
      auto& button = b.addComponent<Button>();
      const std::string n = name;
      button.onPress.push_back([&log, n] { log.push_back("press " + n); });
      button.onRelease.push_back([&log, n] { log.push_back("release " + n); });
    }
    s.engine().bindKey(SDL_SCANCODE_LEFT, "MoveLeft");
    s.engine().bindKey(SDL_SCANCODE_A, "MoveLeft");
    s.engine().bindKey(SDL_SCANCODE_RIGHT, "MoveRight");
  });
  Engine& e = **t;
  // Sends one key change and runs a frame after it, so that each change is dealt with before the
  // next.
  auto step = [&](bool down, int key) {
    down ? e.keyDown(key) : e.keyUp(key);
    t->frames(1);
  };
  step(true, SDL_SCANCODE_LEFT);
  step(true, SDL_SCANCODE_RIGHT);
  step(false, SDL_SCANCODE_RIGHT);
  EXPECT_EQ(log, (std::vector<std::string>{"press MoveLeft", "press MoveRight", "release MoveRight", "release MoveLeft",
                                           "press MoveLeft"}));
  auto* left = e.scene().findByName("MoveLeft")->getComponent<Button>();
  EXPECT_TRUE(left->isHeld());

  // Left and A both hold the left button: the rollover lets go of both holds and takes both again.
  log.clear();
  // The button is held already, so the second key adds a hold without a press; the log below
  // starts with MoveRight.
  step(true, SDL_SCANCODE_A);
  step(true, SDL_SCANCODE_RIGHT);
  step(false, SDL_SCANCODE_RIGHT);
  // Both holds are given up and taken again, but the button reports one release and one press, not
  // one for each key.
  EXPECT_EQ(log,
            (std::vector<std::string>{"press MoveRight", "release MoveRight", "release MoveLeft", "press MoveLeft"}));
  // Takes away one of the two holds; the button is let go only when the last one ends.
  step(false, SDL_SCANCODE_A);
  EXPECT_TRUE(left->isHeld()) << "Left is still down";
  step(false, SDL_SCANCODE_LEFT);
  EXPECT_FALSE(left->isHeld());

  // The mouse keeps the buttons' own behaviour: no rollover for a finger.
  log.clear();
  const float scale = Canvas::forScreen(1280, 720).scale;
  // 300 canvas units left of the centre, turned into pixels by the scale.
  e.pointerDown(0, 640 - 300 * scale, 360);  // on MoveLeft
  t->frames(1);
  step(true, SDL_SCANCODE_RIGHT);
  step(false, SDL_SCANCODE_RIGHT);
  // The same tap of Right as before, but the log ends with its own release: the hold of a pointer
  // isn't taken afresh.
  EXPECT_EQ(log, (std::vector<std::string>{"press MoveLeft", "press MoveRight", "release MoveRight"}));
}

namespace {
// On its overlay's first frame: opens another overlay, and closes its own and the one above it.
class OverlayHandOver : public Behaviour {
 public:
  // The numbers openOverlay returned for this overlay and the one above. They exist only after the
  // calls, so the test fills them in before the first frame.
  int own = 0, above = 0;
  SceneBuilder next;
  void onFrame() override {
    // Written before the check on the frame count, so a step after the overlay had closed would
    // show in the journal.
    journal->push_back("a.frame");
    if (time().frameCount != 0) return;
    scene().engine().openOverlay(next, false);
    // Closes the overlay whose step is still running; the rest of this step, with the next close,
    // must still work.
    scene().engine().closeOverlay(own);
    scene().engine().closeOverlay(above);
  }
};
}  // namespace

TEST(EngineOverlays, AnOverlayOpenedDuringAFrameStepsFromTheNextAndOneClosedStepsNoMore) {
  Journal j;
  auto t = engineWithScene([](Scene& s) { s.createObject("scene").addComponent<Recorder>().label = "scene"; });
  Engine& e = **t;
  OverlayHandOver* a = nullptr;
  const int first = e.openOverlay(
      [&](Scene& layer) {
        a = &layer.createObject("a").addComponent<OverlayHandOver>();
        a->next = [](Scene& next) { next.createObject("b").addComponent<Recorder>().label = "b"; };
      },
      false);
  a->own = first;
  a->above = e.openOverlay([](Scene& layer) { layer.createObject("c").addComponent<Recorder>().label = "c"; }, false);
  // Drops the lines written while the scene and the first overlays were made, leaving only those
  // of the three frames.
  j.lines.clear();
  t->frames(3);
  // Overlays that are not modal leave the scene running; b is made at once but steps from the next
  // frame, and c, closed before its turn came, never steps.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"scene.frame", "a.frame", "b.create", "b.start", "scene.frame",
                                               "b.frame", "scene.frame", "b.frame"}));
  // A closed overlay's number leads to nothing, and of the three opened only b is still shown.
  EXPECT_EQ(e.overlay(first), nullptr);
  EXPECT_EQ(e.shownOverlays().size(), 1u);
}
