// The SDL events that the desktop and the browser drivers share: each finger is a pointer of its
// own, so two buttons are held at once and each lets go only when its own finger does; the mouse is
// one more pointer, and the mouse events SDL makes from touches are left out; window events tell
// the driver to pause, resume, take a new size or quit.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/app/sdl_events.h"
#include "tests/support/play_fixture.h"

using namespace engine;
using tandleberry::dispatchSdlEvent;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Fixture {
  testing_support::PlayFixture play;
  Fixture() {
    play.engine().setRenderer(Renderer::offscreen(kWidth, kHeight));
    tandleberry::updateScreenSize(play.engine());
  }
  // The centre of a control, in screen pixels (y down).
  Vec2 centre(const std::string& name) {
    const Canvas canvas = Canvas::forScreen(kWidth, kHeight);
    const Rect r = play.scene().findByName(name)->getComponent<UiRect>()->rect(canvas);
    return {(r.x + r.w / 2) * canvas.scale, kHeight - (r.y + r.h / 2) * canvas.scale};
  }
  void finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / kWidth;
    e.tfinger.y = at.y / kHeight;
    dispatchSdlEvent(e, play.engine(), nullptr);
  }
  void mouse(Uint32 type, Vec2 at, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    dispatchSdlEvent(e, play.engine(), nullptr);
  }
  bool held(const std::string& name) { return play.scene().findByName(name)->getComponent<Button>()->isHeld(); }
};

}  // namespace

TEST(SdlEvents, TwoFingersHoldTwoButtonsAndEachLetsGoOnlyItsOwn) {
  Fixture f;
  f.finger(SDL_FINGERDOWN, 7, f.centre("MoveLeft"));
  f.finger(SDL_FINGERDOWN, 9, f.centre("Jump"));
  f.play.frames(1);
  EXPECT_TRUE(f.held("MoveLeft"));
  EXPECT_TRUE(f.held("Jump"));

  f.finger(SDL_FINGERUP, 7, f.centre("MoveLeft"));
  f.play.frames(1);
  EXPECT_FALSE(f.held("MoveLeft"));
  EXPECT_TRUE(f.held("Jump"));

  // Sliding the other finger off its button lets it go as well.
  f.finger(SDL_FINGERMOTION, 9, {kWidth / 2.0f, kHeight / 2.0f});
  f.play.frames(1);
  EXPECT_FALSE(f.held("Jump"));
}

TEST(SdlEvents, TheMouseIsOnePointerAndMouseEventsMadeFromTouchesAreLeftOut) {
  Fixture f;
  f.mouse(SDL_MOUSEBUTTONDOWN, f.centre("MoveRight"), SDL_TOUCH_MOUSEID);
  f.play.frames(1);
  EXPECT_FALSE(f.held("MoveRight"));
  f.mouse(SDL_MOUSEBUTTONDOWN, f.centre("MoveRight"));
  f.finger(SDL_FINGERDOWN, 1, f.centre("Jump"));
  f.play.frames(1);
  EXPECT_TRUE(f.held("MoveRight"));
  EXPECT_TRUE(f.held("Jump"));
  f.mouse(SDL_MOUSEBUTTONUP, f.centre("MoveRight"));
  f.play.frames(1);
  EXPECT_FALSE(f.held("MoveRight"));
  EXPECT_TRUE(f.held("Jump"));
}

TEST(SdlEvents, WindowEventsTellTheDriverToPauseResumeResizeOrQuit) {
  const struct {
    Uint8 event;
    bool pause, resume, resized, focusLost, focusGained;
  } cases[] = {
      {SDL_WINDOWEVENT_MINIMIZED, true, false, false, false, false},
      {SDL_WINDOWEVENT_HIDDEN, true, false, false, false, false},
      {SDL_WINDOWEVENT_RESTORED, false, true, false, false, false},
      {SDL_WINDOWEVENT_SHOWN, false, true, false, false, false},
      {SDL_WINDOWEVENT_MAXIMIZED, false, true, false, false, false},
      {SDL_WINDOWEVENT_SIZE_CHANGED, false, false, true, false, false},
      {SDL_WINDOWEVENT_FOCUS_LOST, false, false, false, true, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false, false, false, false, true},
      {SDL_WINDOWEVENT_MOVED, false, false, false, false, false},
  };
  Fixture f;
  for (const auto& c : cases) {
    f.play.engine().setScreenSize(10, 10);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = c.event;
    const auto out = dispatchSdlEvent(e, f.play.engine(), nullptr);
    EXPECT_EQ(out.pause, c.pause) << int(c.event);
    EXPECT_EQ(out.resume, c.resume) << int(c.event);
    EXPECT_EQ(out.resized, c.resized) << int(c.event);
    EXPECT_EQ(out.focusLost, c.focusLost) << int(c.event);
    EXPECT_EQ(out.focusGained, c.focusGained) << int(c.event);
    EXPECT_FALSE(out.quit);
    // A new size is read from the renderer, in pixels.
    EXPECT_EQ(f.play.engine().screenWidth(), c.resized ? kWidth : 10) << int(c.event);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(dispatchSdlEvent(quit, f.play.engine(), nullptr).quit);
  EXPECT_TRUE(f.play.engine().quitRequested());
}
