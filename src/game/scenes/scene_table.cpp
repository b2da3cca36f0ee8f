#include "game/scenes/scene_table.h"

#include <SDL_scancode.h>

#include "game/common/AppSet.h"
#include "engine/audio.h"
#include "game/menus/AudioManager.h"
#include "game/menus/Manage.h"
#include "game/scenes/sound_controls.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/palette.h"

namespace tandleberry {

std::vector<engine::SceneEntry> sceneTable() {
  return {
      {"Main menu", buildWaypointScene},
      {"Play", buildPlayScene},
      {"Store", buildWaypointScene},
      {"Challenges", buildWaypointScene},
      {"Instructions", buildWaypointScene},
  };
}

void buildWaypointScene(engine::Scene& scene) {
  using namespace engine;
  GameObject& cam = build::camera(scene, {0, 0, -10}, 4.0f);
  cam.addComponent<AppSet>();
  build::spriteObject(scene, "Backdrop", sprite("bg_menu", {14.2222f, 8.0f}), {0, 0, 0}, -100);
  build::text(scene, "Title", nullptr, build::kCentre, {0, 200}, {1400, 200}, "Tandleberry", 120,
              palette::kLight);
  build::text(scene, "SceneName", nullptr, build::kCentre, {0, 60}, {1400, 100}, scene.name(), 64,
              palette::kGold);
  GameObject& controller = scene.createObject("Manage");
  auto& manage = controller.addComponent<Manage>();
  auto& play = build::button(scene, "Play", nullptr, build::kCentre, {0, -140}, {420, 140}, sprite("ui_button", {420, 140}), "Play", 56);
  play.onClick.push_back([&manage] { manage.MS(); });
  scene.engine().bindKey(SDL_SCANCODE_RETURN, "Play");
  scene.engine().bindKey(SDL_SCANCODE_SPACE, "Play");

  // The menu's music, under the same mute setting as the rest of the game.
  AudioManager& audio = addSoundManager(scene);
  if (scene.index() == 0) {
    GameObject& music = scene.createObject("MenuMusic", &audio.gameObject());
    music.setTag("MainMenuM");
    auto& source = music.addComponent<AudioSource>(scene.engine().audio().stream("music_menu"), true, 0.6f);
    source.playOnCreate = true;
  }
  addMusicToggle(scene, audio);
}

}  // namespace tandleberry
