// Scene 0, the main menu: the title, the best score and best time, the coin and gem balances, the
// way to every other scene, the music toggle, the language picker and the rate-us prompt.

#include <SDL_scancode.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "game/common/Tags.h"
#include "game/menus/AudioManager.h"
#include "game/menus/ChangeScene.h"
#include "game/menus/Menu.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/screen_parts.h"
#include "game/scenes/sound_controls.h"

namespace tandleberry {

using namespace engine;

namespace {

// Where things stand, in reference pixels from the screen's centre unless said otherwise.
constexpr float kColumnX = 650;                          // the records left, the balances right
constexpr float kUpperPlateY = 110, kLowerPlateY = -60;  // the rows of plates
// The advertising's reward buttons (RewardCoins, RewardGems) stand right of the balances' plates,
// clear of them and inside a 16:9 screen.
constexpr float kPlateHalfWidth = 180;
constexpr float kRewardSlotX = kColumnX + 230, kRewardSlotSize = 80;
static_assert(kRewardSlotX - kRewardSlotSize / 2 > kColumnX + kPlateHalfWidth, "the reward slot overlaps its plate");
static_assert(kRewardSlotX + kRewardSlotSize / 2 < 960 - 20, "the reward slot runs off a 16:9 screen");
constexpr float kRowY = -200;  // Store, Challenges, Instructions
constexpr float kRowStep = 470;

struct Controllers {
  Menu* menu = nullptr;
  ChangeScene* changeScene = nullptr;
};

Controllers buildControllers(Scene& scene) {
  GameObject& o = scene.createObject("Menu");
  return {&o.addComponent<Menu>(), &o.addComponent<ChangeScene>()};
}

// Best score and best time, left.
void buildRecords(Scene& scene, Menu& menu) {
  menu.hScore = &screen::plate(scene, "BestScore", nullptr, build::kCentre, {-kColumnX, kUpperPlateY}, "ui_icon_trophy",
                               "MENU_BEST_SCORE");
  menu.bTime = &screen::plate(scene, "BestTime", nullptr, build::kCentre, {-kColumnX, kLowerPlateY}, "ui_icon_clock",
                              "MENU_BEST_TIME");
}

// Coins and gems, right. The advertising's RewardCoins and RewardGems buttons go beside them, at
// (kRewardSlotX, kUpperPlateY) and (kRewardSlotX, kLowerPlateY); nothing else stands there.
void buildBalances(Scene& scene, Menu& menu) {
  menu.coins =
      &screen::plate(scene, "CoinsText", nullptr, build::kCentre, {kColumnX, kUpperPlateY}, "ui_coin", "MENU_COINS");
  menu.Gems =
      &screen::plate(scene, "GemsText", nullptr, build::kCentre, {kColumnX, kLowerPlateY}, "ui_gem", "MENU_GEMS");
}

void buildNavigation(Scene& scene, const Controllers& c) {
  Engine& engine = scene.engine();
  Menu* menu = c.menu;
  ChangeScene* change = c.changeScene;
  screen::woodButton(scene, "Play", nullptr, build::kCentre, {0, 50}, {{560, 180}, 76, "ui_icon_play"}, "MENU_PLAY")
      .onClick.push_back([menu] { menu->PlayGame(); });
  const screen::ButtonLook row{{440, 130}, 44, ""};
  const struct {
    const char* name;
    const char* icon;
    const char* key;
    std::function<void()> press;
  } buttons[] = {
      {"Store", "ui_icon_store", "MENU_STORE", [menu] { menu->Shop(); }},
      {"Challenges", "ui_icon_challenges", "MENU_CHALLENGES", [menu] { menu->Challenges(); }},
      {"Instructions", "ui_icon_instructions", "MENU_INSTRUCTIONS", [change] { change->Instructions(); }},
  };
  float x = -kRowStep;
  for (const auto& b : buttons) {
    screen::ButtonLook look = row;
    look.icon = b.icon;
    screen::woodButton(scene, b.name, nullptr, build::kCentre, {x, kRowY}, look, b.key).onClick.push_back(b.press);
    x += kRowStep;
  }
  // Return and Space play; with the rate-us prompt up they answer it with Later first.
  engine.bindKeyToFirstShown(SDL_SCANCODE_RETURN, {"RateLater", "Play"});
  engine.bindKeyToFirstShown(SDL_SCANCODE_SPACE, {"RateLater", "Play"});
#ifndef __EMSCRIPTEN__
  // A page has nothing to quit to, so the browser's menu has no Exit.
  screen::woodButton(scene, "Exit", nullptr, build::kBottomRight, {-170, 85}, {{280, 110}, 42, "ui_icon_exit"},
                     "MENU_EXIT")
      .onClick.push_back([menu] { menu->Exit(); });
  engine.bindKeyToFirstShown(SDL_SCANCODE_ESCAPE, {"RateLater", "Exit"});
#endif
}

// The menu's tune, under the same mute setting as the rest of the game, and its toggle.
void buildSound(Scene& scene) {
  AudioManager& audio = addSoundManager(scene);
  GameObject& music = scene.createObject("MenuMusic", &audio.gameObject());
  music.setTag(tags::kMainMenuM);
  auto& source = music.addComponent<AudioSource>(scene.engine().audio().stream("music_menu"), true, 0.6f);
  source.playOnCreate = true;
  addMusicToggle(scene, audio);
}

}  // namespace

void buildMenuScene(Scene& scene) {
  screen::addLanguageLoader(scene);
  screen::addBackdrop(scene);
  const Controllers controllers = buildControllers(scene);
  screen::titleBanner(scene, {0, -180}, 1100, "GAME_TITLE", 112);
  buildRecords(scene, *controllers.menu);
  buildBalances(scene, *controllers.menu);
  buildNavigation(scene, controllers);
  buildSound(scene);
  screen::languagePicker(scene, build::kBottomLeft, {40 + 88 + 210 + 10, 85}, false);
  screen::rateUsPrompt(scene, 40);
}

}  // namespace tandleberry
