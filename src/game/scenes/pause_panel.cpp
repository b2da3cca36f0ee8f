#include "game/scenes/pause_panel.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/screen_parts.h"

namespace tandleberry {

using namespace engine;

namespace {
constexpr Vec2 kBoardSize{800, 220};  // ui_panel_small
constexpr float kBoardScale = 1.1f;
}  // namespace

int openPausePanel(Engine& engine) {
  auto id = std::make_shared<int>(0);
  Engine* loop = &engine;
  const int opened = engine.openOverlay(
      [id, loop](Scene& layer) {
        // A tap anywhere lands on the shade, which is the button that ends the pause.
        Button& resume = build::button(layer, kPauseResume, nullptr, build::kCentre, {0, 0}, {4000, 3000}, nullptr);
        resume.gameObject().getComponent<Image>()->color = Color{0.02f, 0.06f, 0.05f, 0.55f};
        resume.pressedTint = Color::white();
        resume.onClick.push_back([id, loop] { loop->closeOverlay(*id); });
        GameObject& board = build::image(layer, "PauseBoard", nullptr, build::kCentre, {0, 0}, kBoardSize * kBoardScale,
                                         sprite("ui_panel_small", kBoardSize), 1)
                                .gameObject();
        board.getComponent<Image>()->raycastTarget = false;
        build::image(layer, "PauseIcon", &board, build::kCentre, {-300, 8}, {110, 110},
                     sprite("ui_icon_pause", {96, 96}), 2)
            .raycastTarget = false;
        screen::boardLabel(layer, "PausedTitle", &board, build::kCentre, {50, 34}, {560, 90}, "PAUSED", 70,
                           screen::kInk, 2);
        Text& hint = screen::boardLabel(layer, "PausedHint", &board, build::kCentre, {50, -46}, {600, 56},
                                        "PAUSED_HINT", 34, screen::kWood, 2);
        hint.minFontSize = 24;
      },
      true);
  *id = opened;
  engine.bindOverlayAnyKey(opened, kPauseResume);
  return opened;
}

}  // namespace tandleberry
