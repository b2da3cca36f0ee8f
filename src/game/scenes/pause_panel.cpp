/*
 * Builds the pause overlay: a full-screen button under a board whose pictures let taps through, so
 * a tap and a bound key both end in the same click handler, which closes the overlay by its id.
 */
#include "game/scenes/pause_panel.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/screen_parts.h"

namespace tandleberry {

using namespace engine;

namespace {
using screen::kPanelArt;
using screen::kPanelTitleY;
// Fits the panel art to a width of 760; the board's size and the title's height both use this
// factor, so they keep their proportions.
constexpr float kScale = 760.0f / kPanelArt.x;
}  // namespace

int openPausePanel(Engine& engine) {
  // The click handler needs an id that exists only once openOverlay returns, so both share this
  // int: it holds 0 until filled in below, and the handler's copy keeps it alive after this
  // function ends.
  auto id = std::make_shared<int>(0);
  Engine* loop = &engine;
  const int opened = engine.openOverlay(
      [id, loop](Scene& layer) {
        // A tap anywhere lands on the shade, which is the button that ends the pause.
        Button& resume =
            build::button(layer, kPauseResume, nullptr, build::kCentre, {0, 0}, screen::kShadeSize, nullptr);
        resume.gameObject().getComponent<Image>()->color = Color{0.02f, 0.06f, 0.05f, 0.55f};
        resume.pressedTint = Color::white();
        resume.onClick.push_back([id, loop] { loop->closeOverlay(*id); });
        GameObject& board = build::image(layer, "PauseBoard", nullptr, build::kCentre, {0, 0}, kPanelArt * kScale,
                                         sprite("ui_panel", kPanelArt), 1)
                                .gameObject();
        // Without this the board would take the taps that land on it, and they would not reach the
        // resume button behind.
        board.getComponent<Image>()->raycastTarget = false;
        Text& title = screen::label(layer, "PausedTitle", &board, build::kCentre, {0, kPanelTitleY * kScale}, {560, 70},
                                    "PAUSED", 54, screen::kGold, 2);
        title.minFontSize = 30;
        build::image(layer, "PauseIcon", &board, build::kCentre, {0, 40}, {150, 150}, sprite("ui_icon_pause", {96, 96}),
                     2)
            .raycastTarget = false;
        Text& hint = screen::boardLabel(layer, "PausedHint", &board, build::kCentre, {0, -115}, {600, 90},
                                        "PAUSED_HINT", 40, screen::kInk, 2);
        // A long translation may shrink from 40 down to 24 to fit the 600 × 90 box.
        hint.minFontSize = 24;
      },
      true);
  *id = opened;
  // Binds by the button's name, so the name given to the shade above must stay kPauseResume.
  engine.bindOverlayAnyKey(opened, kPauseResume);
  return opened;
}

}  // namespace tandleberry
