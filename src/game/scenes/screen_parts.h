#pragma once
// The pieces the screens share, so that each screen's builder is data: the language loader,
// labels whose texts come from the language table and texts the code writes on boards, the jungle
// backdrop, wooden buttons with a caption and an icon, tinted buttons whose caption the code
// writes, number plates, a screen's title, the coin and gem counters, the Back button on the top
// bar, the language pickers, the rate-us prompt, the no-connection popup, the advertising
// controller and its reward buttons.

#include <functional>
#include <string>

#include "engine/graphics.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/scenes/palette.h"

namespace tandleberry {

class CoinsManager;
class GemsManager;
class RateUs;
class connFailed;
class ad;

namespace screen {

using palette::kGold;
using palette::kInk;
using palette::kLight;
using palette::kWood;

// The language table's loader (GameMultiLang). Every scene builds it first, so the table is
// reloaded before anything of the scene looks a key up.
void addLanguageLoader(engine::Scene& scene);

// The camera and the jungle backdrop of the menu screens.
void addBackdrop(engine::Scene& scene);

// A label whose text is the language table's text for `key` (TextTranslator). Light labels get
// the dark rim that keeps them readable over pictures; a board label is dark ink on a board,
// without the rim.
engine::Text& label(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                    engine::Vec2 offset, engine::Vec2 size, const std::string& key, float fontSize,
                    engine::Color color = kLight, int layer = 0);
engine::Text& boardLabel(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size, const std::string& key, float fontSize,
                         engine::Color color = kInk, int layer = 0);
// A text the code writes (a number, a price, a message), on a board: dark ink without the rim.
engine::Text& boardText(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                        engine::Vec2 offset, engine::Vec2 size, const std::string& value, float fontSize,
                        engine::Color color = kInk, int layer = 0);
// The same for a rich-text label (RichTextTranslator): its texts may colour words.
engine::RichText& richLabel(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                            engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, const std::string& key,
                            float fontSize, engine::Color color = kInk, int layer = 0);

// A light wooden button (ui_button) with a caption from the language table and, when `icon` is
// given, that picture at its left. The caption's label is named `name` + "Label".
struct ButtonLook {
  engine::Vec2 size{420, 140};
  float fontSize = 48;
  std::string icon;  // a ui_icon_* picture, or none
};
engine::Button& woodButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                           engine::Vec2 anchor, engine::Vec2 offset, const ButtonLook& look, const std::string& key,
                           int layer = 0);

// A tinted button (ui_select_button, whose white face takes the tint exactly) with a light caption
// that the code writes, named `name` + "Label". With `shadow` the caption has a dark copy beneath
// it, named `name` + "Shadow", which the code must write alike; without, a dark rim.
struct TintedLook {
  engine::Vec2 size{240, 90};
  engine::Color tint = kWood;
  float fontSize = 38;
  bool shadow = false;
};
engine::Button& tintedButton(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                             engine::Vec2 anchor, engine::Vec2 offset, const TintedLook& look, int layer = 0);

// A number on a plate (ui_plate) with its icon in the round frame, named `name` + "Icon", and a
// caption above the plate (none when `captionKey` is empty). Returns the number's label, named
// `name`.
engine::Text& plate(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                    engine::Vec2 offset, const std::string& icon, const std::string& captionKey);

// A shade behind a popup, in reference pixels: wider and taller than any wide screen shows.
inline constexpr engine::Vec2 kShadeSize{4000, 3000};

// ui_panel, the popups' board: its picture's own size, and its top plank's middle above its centre.
inline constexpr engine::Vec2 kPanelArt{1100, 800};
inline constexpr float kPanelTitleY = 302;

// A screen's title on the wooden sign (ui_title_banner) at the top of the screen, `width` wide.
void titleBanner(engine::Scene& scene, engine::Vec2 offset, float width, const std::string& key, float fontSize);

// The coin and gem counters of a screen that pays rewards: the plates "CoinsText" and "GemsText",
// whose icons the flying coins and gems make for, the counters (CoinsManager, GemsManager) on
// objects of their own anchored where the plates are, the flying pictures above everything else on
// `flightLayer`, and the four arrival sounds. `maxCoins` and `maxGems` size the pools as the
// counters take them (the gems' pool holds maxGems + 1).
struct CounterPlates {
  engine::Vec2 anchor;
  engine::Vec2 coinsAt, gemsAt;  // the plates' offsets from the anchor
  std::string coinsCaptionKey, gemsCaptionKey;
  int maxCoins = 0;
  int maxGems = -1;
  int flightLayer = 30;
};
struct Counters {
  CoinsManager* coins;
  GemsManager* gems;
};
Counters counters(engine::Scene& scene, const CounterPlates& plates);

// Where a screen's top bar stands: Back and what shares its row, in reference pixels from the
// screen's top edge.
inline constexpr float kTopBarY = -80;

// The Back button in the top left corner, on the top bar; Escape presses it.
engine::Button& backButton(engine::Scene& scene, std::function<void()> back);

// A language picker named "LanguagePicker": the globe and a dropdown of "English" and "Español"
// (positions 0 and 1, codes "en" and "sp"). `rich` makes it the rich-text one (RichLangDropDown).
// The offset places the dropdown's box, kLanguagePickerSize; the globe hangs off its left end.
inline constexpr engine::Vec2 kLanguagePickerSize{420, 96};
inline constexpr float kLanguageGlobeSize = 88;
engine::GameObject& languagePicker(engine::Scene& scene, engine::Vec2 anchor, engine::Vec2 offset, bool rich);

// The rate-us prompt over the whole screen, hidden until shown, on `layer` and above, with its
// controller (RateUs) on an object of its own. Its buttons are "RateNever", "RateLater" and
// "RateNow".
RateUs& rateUsPrompt(engine::Scene& scene, int layer);

// The no-connection popup over the whole screen, hidden until shown, on `layer` and above, with
// its controller (connFailed). Its close button is "ConnClose".
connFailed& connectionNotice(engine::Scene& scene, int layer);

// The scene's advertising controller (ad) on an object named "Ads", with the no-connection popup
// it opens on `popupLayer` (none for a negative layer: a scene without reward buttons). `menu` and
// `store` are its flags (how the reward buttons read).
ad& adController(engine::Scene& scene, bool menu, bool store, int popupLayer);

// The two reward buttons, "RewardCoins" and "RewardGems" (captions "RewardCoinsLabel" ...), each
// with its icon at the left and wired to the controller's rewards; their captions are the
// controller's to write.
struct RewardButtonsPlace {
  engine::Vec2 anchor;
  engine::Vec2 coinsAt, gemsAt;
  engine::GameObject* coinsParent = nullptr;  // each anchored in its parent's rectangle, or the screen's
  engine::GameObject* gemsParent = nullptr;
  engine::Vec2 size{360, 130};
  float fontSize = 36;
  std::string coinsIcon = "ui_coin", gemsIcon = "ui_gem";
  // The caption keeps to the right of the icon; otherwise it spans the face and its captions'
  // leading spaces leave the icon its room.
  bool captionBesideIcon = false;
  int layer = 0;
};
void rewardButtons(engine::Scene& scene, ad& controller, const RewardButtonsPlace& place);

}  // namespace screen
}  // namespace tandleberry
