// How the play scene answers a player beyond its rules: the pause, the jump button's pressed look,
// the results panel's mark for a new best. (Key rollover is in gameplay_test.cpp and
// engine_test.cpp.)

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Scoree.h"
#include "game/hazards/GOMenu.h"
#include "game/scenes/turn_hint.h"
#include "tests/support/play_fixture.h"

using testing_support::PlayFixture;

namespace {

// Down and up each get a frame of their own, so the game runs once with the key held and once with
// it released; two frames have passed on return.
void key(PlayFixture& play, int scancode) {
  play.engine().keyDown(scancode);
  play.frames(1);
  play.engine().keyUp(scancode);
  play.frames(1);
}

// Suspension alone doesn't prove a pause, since the turn hint suspends the engine too, so the
// title must also be found and active. A missing title gives false.
bool pausedShown(PlayFixture& play) {
  const engine::GameObject* title = play.engine().inputScene().findByName("PausedTitle");
  return play.engine().suspended() && title && title->activeInHierarchy();
}

}  // namespace

TEST(Pause, EscapeOrPStopsTheGameAndAnyKeyOrTapGoesOn) {
  // Escape pauses in the first row and ends the pause in the second. The tap row never reads its
  // endKey of 0.
  const struct {
    int pauseKey;
    bool endByTap;
    int endKey;
  } cases[] = {{SDL_SCANCODE_ESCAPE, false, SDL_SCANCODE_K},
               {SDL_SCANCODE_P, false, SDL_SCANCODE_ESCAPE},
               {SDL_SCANCODE_ESCAPE, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pauseKey);
    PlayFixture play;
    play.frames(240);  // past the countdown, enemies walking
    auto& hero = play.get<tandleberry::Player>("Player");
    // Right is never released, so the later growth in x shows that the held key outlasts the pause
    // without a second press.
    play.engine().keyDown(SDL_SCANCODE_RIGHT);
    play.frames(10);
    key(play, c.pauseKey);
    ASSERT_TRUE(pausedShown(play));
    // Read after the pause has taken hold, so the checks below can ask for exact equality over 180
    // frames.
    const double gameTime = play.engine().time().time;
    const engine::Vec3 at = hero.gameObject().position();
    play.frames(180);
    EXPECT_EQ(play.engine().time().time, gameTime) << "no game time passes";
    EXPECT_EQ(hero.gameObject().position().x, at.x) << "the character stands still, its key still down";
    if (c.endByTap) {
      play.engine().pointerDown(0, 100, 100);
      play.engine().pointerUp(0, 100, 100);
      play.frames(2);
    } else {
      key(play, c.endKey);
    }
    EXPECT_FALSE(play.engine().suspended());
    play.frames(10);
    EXPECT_GT(play.engine().time().time, gameTime);
    EXPECT_GT(hero.gameObject().position().x, at.x) << "the run goes on";
  }
}

TEST(JumpButton, ShowsThePressedTintWhileHeld) {
  PlayFixture play;
  play.frames(240);
  auto& hero = play.get<tandleberry::Player>("Player");
  // The resting colour comes from the button's normalTint, but the pressed one is compared with
  // the player's pColor.
  auto* jump = play.scene().findByName("Jump")->getComponent<engine::Button>();
  EXPECT_EQ(jump->currentTint(), jump->normalTint);
  play.press("Jump");
  play.frames(1);
  EXPECT_EQ(jump->currentTint(), hero.pColor);
  play.release("Jump");
  play.frames(1);
  EXPECT_EQ(jump->currentTint(), jump->normalTint);
}

TEST(ResultsPanel, MarksAScoreThatBeatsTheBestBeforeIt) {
  // With nothing stored the best counts as 0, and only a strictly higher score is marked: 2 is, 0
  // isn't; against a best of 5, 6 is marked and 5 isn't.
  const struct {
    std::optional<int> bestBefore;
    int score;
    bool marked;
  } cases[] = {{std::nullopt, 2, true}, {std::nullopt, 0, false}, {5, 5, false}, {5, 6, true}, {9, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    PlayFixture play([&](engine::ProfileStore& p) {
      // An empty bestBefore leaves the key unset instead of storing 0, which covers a first game.
      if (c.bestBefore) p.setInt("HighScore", *c.bestBefore);
    });
    play.frames(60);
    play.find<tandleberry::Scoree>().SetScore(c.score);
    play.find<tandleberry::GOMenu>().GameOver();
    play.frames(130);
    ASSERT_TRUE(play.scene().findByName("ResultsShade")->activeInHierarchy());
    // The best shown is still the one before this game.
    EXPECT_EQ(play.scene().findByName("ResultBest")->getComponent<engine::Text>()->text,
              std::to_string(c.bestBefore.value_or(0)));
    EXPECT_EQ(play.scene().findByName("NewBest")->activeInHierarchy(), c.marked);
  }
}

TEST(TurnHint, AnUprightWindowWaitsUnderTheHintUntilItIsWideAgain) {
  PlayFixture play;
  play.frames(30);
  tandleberry::TurnHint hint;
  // The hint shows only when height exceeds width: 900x1000 brings it up, the square 1000x1000
  // doesn't. One hint object goes through all rows in order, so both its appearance and its
  // removal are tested.
  const struct {
    int width, height;
    bool shown;
  } sizes[] = {{1280, 720, false}, {720, 1280, true}, {900, 1000, true}, {1000, 1000, false}, {1024, 768, false}};
  for (const auto& s : sizes) {
    play.engine().setScreenSize(s.width, s.height);
    hint.update(play.engine());
    play.frames(1);
    EXPECT_EQ(hint.shown(), s.shown) << s.width << "x" << s.height;
    EXPECT_EQ(play.engine().suspended(), s.shown);
    const engine::GameObject* text = play.engine().inputScene().findByName("TurnHint");
    EXPECT_EQ(text != nullptr, s.shown);
    // In the wide rows the text object is expected to be absent, so its wording is checked only
    // when it exists.
    if (text) {
      EXPECT_EQ(text->getComponent<engine::Text>()->text, "Make the window wider, or turn the screen");
    }
  }
}
