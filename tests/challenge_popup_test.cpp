// The challenge popup of the play scene: its timeline, its texts, and each challenge met once.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/animator.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/menus/ChallengeCompleted.h"
#include "tests/support/test_engine.h"

using namespace engine;
using tandleberry::ChallengeCompleted;
using testing_support::engineWithScene;

namespace {

// Drives the challenge popup on a hand-built scene and checks its panels, texts, animator state
// and stored progress. Popup.build creates the objects and wires them into the component, then the
// tests call ShowPanel and step the engine frame by frame to follow the timeline. The value "done"
// under the challenge's key is what makes a later call show nothing. The pointers belong to the
// scene, so they are good only while the test's engine lives.
struct Popup {
  ChallengeCompleted* cc = nullptr;
  GameObject* panel = nullptr;
  GameObject* strip = nullptr;
  Text* text = nullptr;
  Text* title = nullptr;
  Image* check = nullptr;
  Animator* anim = nullptr;

  void build(Scene& s, std::optional<std::string> language) {
    if (language) s.engine().profile().setString("_language", *language);
    panel = &s.createObject("panel");
    strip = &s.createObject("strip");
    // The three details are children of the panel but are checked by their own active flag, so
    // they can count as hidden while the panel is shown.
    text = &s.createObject("text", panel).addComponent<Text>("", 30);
    title = &s.createObject("title", panel).addComponent<Text>("Challenge completed!", 30);
    check = &s.createObject("check", panel).addComponent<Image>();
    anim = &panel->addComponent<Animator>();
    // The states carry nothing but a name, which is enough for the tests to read back which one
    // the popup switched to.
    for (const char* name : {"Still", "invoke2", "invokeEnd"}) {
      AnimState state;
      state.name = name;
      anim->addState(state);
    }
    // The component sits on an object of its own, so hiding the panel does not deactivate the
    // object that carries it.
    cc = &s.createObject("popup").addComponent<ChallengeCompleted>();
    cc->wPanel = panel;
    cc->wPanel2 = strip;
    cc->rText = text;
    cc->Text2 = title;
    cc->check = check;
    cc->anim = anim;
  }
  bool panelsShown() const { return panel->activeSelf() && strip->activeSelf(); }
  // Not the opposite of panelsShown: with one panel active and the other not, both return false,
  // so a half-open popup fails either check.
  bool panelsHidden() const { return !panel->activeSelf() && !strip->activeSelf(); }
  bool detailsShown() const {
    return text->gameObject().activeSelf() && title->gameObject().activeSelf() && check->gameObject().activeSelf();
  }
  bool detailsHidden() const {
    return !text->gameObject().activeSelf() && !title->gameObject().activeSelf() && !check->gameObject().activeSelf();
  }
};

}  // namespace

TEST(ChallengePopup, ShowsItsTextForThreeSecondsThenClosesAtThreeAndAHalfAndIsShownOnce) {
  Popup p;
  auto t = engineWithScene([&](Scene& s) { p.build(s, std::nullopt); });
  EXPECT_TRUE(p.panelsHidden()) << "hidden at creation";

  p.cc->ShowPanel("reto1");
  // Stored as soon as the popup opens, before any frame has run, so a game that ends during the
  // popup still counts the challenge as met.
  EXPECT_EQ((*t)->profile().getString("reto1"), "done");
  EXPECT_EQ(p.text->text, "Collect 50 common fruits in a game");
  EXPECT_TRUE(p.panelsShown());
  EXPECT_TRUE(p.detailsHidden());
  EXPECT_EQ(p.anim->currentStateName(), "invoke2");

  // Frames at 60 per second: 0.3 s is frame 18, 3 s frame 180, 3.5 s frame 210.
  t->frames(16);
  EXPECT_TRUE(p.detailsHidden());
  // Frame 20 in total, just past the 0.3 s mark. Each check stands a few frames to one side of its
  // mark, so a frame of rounding does not matter.
  t->frames(4);
  EXPECT_TRUE(p.detailsShown());
  // Frame 175, five before the details close.
  t->frames(155);
  EXPECT_TRUE(p.detailsShown());
  EXPECT_EQ(p.anim->currentStateName(), "invoke2");
  // Frame 185: the details are gone and the closing animation runs, but the panels stay for
  // another half second.
  t->frames(10);
  EXPECT_TRUE(p.detailsHidden());
  EXPECT_EQ(p.anim->currentStateName(), "invokeEnd");
  EXPECT_TRUE(p.panelsShown());
  t->frames(20);
  EXPECT_TRUE(p.panelsShown());
  // Frame 215, past 3.5 s; the check before it was at frame 205.
  t->frames(10);
  EXPECT_TRUE(p.panelsHidden());
  EXPECT_EQ((*t)->scene().runningRoutines(), 0u);

  // Met once: the same challenge again in this or a later game shows nothing.
  p.text->text = "";
  // The text was cleared first because the old one would otherwise look the same as a fresh write.
  p.cc->ShowPanel("reto1");
  EXPECT_TRUE(p.panelsHidden());
  EXPECT_EQ(p.text->text, "");
  EXPECT_EQ((*t)->scene().runningRoutines(), 0u);
}

TEST(ChallengePopup, WritesSpanishTextsForSpAndEnglishOtherwise) {
  struct Case {
    std::optional<std::string> language;
    std::string key;
    std::string text;
  };
  // "reto6" appears in both languages to show that the setting alone changes the text. "fr" and a
  // missing setting both fall back to English.
  const Case cases[] = {
      {"sp", "reto3", "Consigue una puntuación de 100 en una partida"},
      {"sp", "reto6", "Recoge 5 frutas épicas en una partida"},
      {"en", "reto6", "Collect 5 epic fruits in a game"},
      {"fr", "reto8", "Collect 3 legendary fruits in a game"},
      {std::nullopt, "reto7", "Make a score of 200 in a game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language.value_or("(missing)") + " " + c.key);
    Popup p;
    auto t = engineWithScene([&](Scene& s) { p.build(s, c.language); });
    p.cc->ShowPanel(c.key);
    EXPECT_EQ(p.text->text, c.text);
  }
}

TEST(ChallengePopup, AChallengeMetInAnEarlierGameShowsNothing) {
  Popup p;
  auto t = engineWithScene([&](Scene& s) {
    // Stored before the popup exists, so unlike the repeat in the first test, the answer must come
    // from the profile and not from anything the component remembers.
    s.engine().profile().setString("reto5", "done");
    p.build(s, std::nullopt);
  });
  p.cc->ShowPanel("reto5");
  EXPECT_TRUE(p.panelsHidden());
  EXPECT_EQ(p.text->text, "");
}
