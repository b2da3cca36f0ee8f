// How the play scene answers a keyboard and a mouse beyond its rules: the pause, and the jump
// button's pressed look. (Key rollover is in gameplay_test.cpp and engine_test.cpp.)

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/gameplay/Player.h"
#include "game/scenes/pause_panel.h"
#include "tests/support/play_fixture.h"

using testing_support::PlayFixture;

namespace {

void key(PlayFixture& play, int scancode) {
  play.engine().keyDown(scancode);
  play.frames(1);
  play.engine().keyUp(scancode);
  play.frames(1);
}

bool pausedShown(PlayFixture& play) {
  const engine::GameObject* title = play.engine().inputScene().findByName("PausedTitle");
  return play.engine().suspended() && title && title->activeInHierarchy();
}

}  // namespace

TEST(Pause, EscapeOrPStopsTheGameAndAnyKeyOrTapGoesOn) {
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
    play.engine().keyDown(SDL_SCANCODE_RIGHT);
    play.frames(10);
    key(play, c.pauseKey);
    ASSERT_TRUE(pausedShown(play));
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
  auto* jump = play.scene().findByName("Jump")->getComponent<engine::Button>();
  EXPECT_EQ(jump->currentTint(), jump->normalTint);
  play.press("Jump");
  play.frames(1);
  EXPECT_EQ(jump->currentTint(), hero.pColor);
  play.release("Jump");
  play.frames(1);
  EXPECT_EQ(jump->currentTint(), jump->normalTint);
}
