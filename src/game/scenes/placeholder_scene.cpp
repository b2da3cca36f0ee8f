// Scenes 2 (store) and 3 (challenges) until their own screens are built: the screen's name on a
// board, a way back to the main menu and a way into play.

#include <SDL_scancode.h>

#include "engine/engine.h"
#include "game/menus/Manage.h"
#include "game/menus/SceneUI.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/screen_parts.h"

namespace tandleberry {

using namespace engine;

void buildPlaceholderScene(Scene& scene) {
  screen::addLanguageLoader(scene);
  screen::addBackdrop(scene);
  GameObject& controller = scene.createObject("SceneUI");
  auto& switcher = controller.addComponent<SceneUI>();
  auto& manage = controller.addComponent<Manage>();
  GameObject& board = build::image(scene, "NameBoard", nullptr, build::kCentre, {0, 140}, {900, 248},
                                   sprite("ui_panel_small", {800, 220}))
                          .gameObject();
  board.getComponent<Image>()->preserveAspect = false;
  const char* nameKey = scene.index() == 2 ? "SCENE_STORE" : "SCENE_CHALLENGES";
  screen::boardLabel(scene, "SceneName", &board, build::kCentre, {0, -4}, {740, 90}, nameKey, 64);
  screen::label(scene, "ComingSoon", nullptr, build::kCentre, {0, -10}, {1200, 80}, "COMING_SOON", 48, screen::kGold);
  // From any scene but the main menu, SwitchScene leads back to it.
  SceneUI* s = &switcher;
  screen::backButton(scene, [s] { s->SwitchScene(); });
  Manage* m = &manage;
  screen::woodButton(scene, "Play", nullptr, build::kCentre, {0, -200}, {{480, 150}, 64, "ui_icon_play"}, "MENU_PLAY")
      .onClick.push_back([m] { m->MS(); });
  scene.engine().bindKey(SDL_SCANCODE_RETURN, "Play");
}

}  // namespace tandleberry
