// Scene 0, the main menu: the title, the best score and best time, the coin and gem balances and
// the two rewarded advertisements that raise them, the way to every other scene, the music toggle,
// the language picker and the rate-us prompt.

#include <SDL_scancode.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "game/common/Tags.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/GemsManager.h"
#include "game/menus/AudioManager.h"
#include "game/menus/ChangeScene.h"
#include "game/menus/Menu.h"
#include "game/menus/ad.h"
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
constexpr float kRowY = -200;                            // Store, Challenges, Instructions
constexpr float kRowStep = 470;
// The bottom row, from the bottom edge: the language picker at the left, Exit at the right and the
// reward buttons between them, either side of the middle.
constexpr float kBottomRowY = 85;
constexpr float kRewardX = 200;
constexpr Vec2 kRewardSize{360, 130};
// The picker's box (its globe hanging off the left end) from the left edge, and Exit's middle from
// the right edge; the screen is at least 1920 reference pixels wide.
constexpr float kPickerHalfWidth = screen::kLanguagePickerSize.x / 2;
constexpr float kPickerX = 40 + screen::kLanguageGlobeSize + kPickerHalfWidth + 10;
constexpr float kExitX = -170, kExitHalfWidth = 140;
static_assert(-kRewardX - kRewardSize.x / 2 > -960 + kPickerX + kPickerHalfWidth + 10,
              "the coins reward button runs into the language picker");
static_assert(kRewardX + kRewardSize.x / 2 < 960 + kExitX - kExitHalfWidth - 10,
              "the gems reward button runs into Exit");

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

// Coins and gems, right, as counters the rewards fly into; the reward buttons in the bottom row.
void buildBalances(Scene& scene, Menu& menu) {
  const screen::Counters counters = screen::counters(scene, {build::kCentre,
                                                             {kColumnX, kUpperPlateY},
                                                             {kColumnX, kLowerPlateY},
                                                             "MENU_COINS",
                                                             "MENU_GEMS",
                                                             ad::kRewardCoins,
                                                             ad::kRewardGems - 1});
  menu.coins = counters.coins->coinUIText;
  menu.Gems = counters.gems->gemsUIText;
  ad& ads = screen::adController(scene, true, false, 45);
  screen::RewardButtonsPlace place{build::kBottom, {-kRewardX, kBottomRowY}, {kRewardX, kBottomRowY}};
  place.size = kRewardSize;
  place.captionBesideIcon = true;
  screen::rewardButtons(scene, ads, place);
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
  // Return and Space play; with the rate-us prompt up they answer it with Later first. Escape
  // closes the prompt or the no-connection popup, else quits.
  engine.bindKeyToFirstShown(SDL_SCANCODE_RETURN, {"RateLater", "Play"});
  engine.bindKeyToFirstShown(SDL_SCANCODE_SPACE, {"RateLater", "Play"});
#ifndef __EMSCRIPTEN__
  // A page has nothing to quit to, so the browser's menu has no Exit.
  screen::woodButton(scene, "Exit", nullptr, build::kBottomRight, {kExitX, kBottomRowY},
                     {{kExitHalfWidth * 2, 110}, 42, "ui_icon_exit"}, "MENU_EXIT")
      .onClick.push_back([menu] { menu->Exit(); });
  engine.bindKeyToFirstShown(SDL_SCANCODE_ESCAPE, {"RateLater", "ConnClose", "Exit"});
#else
  engine.bindKeyToFirstShown(SDL_SCANCODE_ESCAPE, {"RateLater", "ConnClose"});
#endif
}

// The menu's tune, under the same mute setting as the rest of the game, and its toggle.
void buildSound(Scene& scene) {
  AudioManager& audio = addSoundManager(scene);
  GameObject& music = scene.createObject("MenuMusic", &audio.gameObject());
  music.setTag(tags::kMainMenuM);
  auto& source = music.addComponent<AudioSource>(scene.engine().audio().stream("music_menu"), true, 0.6f);
  source.playOnCreate = true;
  addRewardSound(scene, audio);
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
  screen::languagePicker(scene, build::kBottomLeft, {kPickerX, kBottomRowY}, false);
  screen::rateUsPrompt(scene, 40);
}

}  // namespace tandleberry
