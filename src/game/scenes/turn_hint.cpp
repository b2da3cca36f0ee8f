/*
 * Keeps one overlay matched to the screen's shape; its handle, zero when closed, doubles as the
 * shown state, so repeated calls change nothing.
 */
#include "game/scenes/turn_hint.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/screen_parts.h"

namespace tandleberry {

using namespace engine;

void TurnHint::update(Engine& engine) {
  // Strictly taller: a square 800x800 screen counts as wide.
  const bool upright = engine.screenHeight() > engine.screenWidth();
  if (upright == shown()) return;
  if (!upright) {
    engine.closeOverlay(overlay_);
    // Without this reset shown() would stay true, and the next upright size would open nothing.
    overlay_ = 0;
    return;
  }
  overlay_ = engine.openOverlay(
      [](Scene& layer) {
        GameObject& shade = build::ui(layer, "TurnShade", nullptr, build::kCentre, {0, 0}, {4000, 6000});
        // Alpha 0.92 lets the scene beneath show through faintly.
        shade.addComponent<Image>().color = Color{0.02f, 0.06f, 0.05f, 0.92f};
        build::image(layer, "TurnIcon", nullptr, build::kCentre, {0, 120}, {220, 220},
                     sprite("ui_icon_rotate", {96, 96}), 1);
        Text& hint = screen::label(layer, "TurnHint", nullptr, build::kCentre, {0, -80}, {1500, 140}, "TURN_HINT", 64,
                                   screen::kLight, 1);
        hint.minFontSize = 36;
      },
      true);
}

}  // namespace tandleberry
