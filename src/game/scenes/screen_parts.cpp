/*
 * Assembles the shared screen pieces in tiers: a private template joins a label to its translator,
 * buttons and plates hang labels and icons on a picture, and the counters and popups are put
 * together from those. Parts inside a picture are placed from its centre, so a position measured
 * from the left edge has half the width taken off. Builders that need a controller attach it to an
 * object in the scene, then give it pointers to the visible parts and wire the clicks to it.
 * Several steps find a child by its parent's name plus "Label", "Shadow" or "Icon", so those
 * suffixes must agree wherever they are written.
 */
#include "game/scenes/screen_parts.h"

#include <SDL_scancode.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "game/common/AppSet.h"
#include "game/common/CoverScreen.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/GemsManager.h"
#include "game/localization/GameMultiLang.h"
#include "game/localization/LangDropDown.h"
#include "game/localization/RichLangDropDown.h"
#include "game/localization/RichTextTranslator.h"
#include "game/localization/TextTranslator.h"
#include "game/menus/RateUs.h"
#include "game/menus/ad.h"
#include "game/menus/connFailed.h"
#include "game/scenes/build_helpers.h"

namespace tandleberry::screen {

using namespace engine;

namespace {
// Where the pictures have their light parts, in their own pixels (docs/art.md).
constexpr Vec2 kPlateSize{360, 100};
// Counted from the plate's left edge; plate() takes off half the width of 360, so the icon's
// centre lands at 50 - 180 = -130.
constexpr float kPlateIconX = 50;  // the round frame's centre
constexpr float kPlateNumberLeft = 100, kPlateNumberRight = 335;
constexpr float kDropdownTextLeft = 24, kDropdownTextRight = 330;

constexpr Vec2 kTitleBannerSize{1100, 300};  // its light middle's centre 31 below the picture's
constexpr float kTitleY = 31;
constexpr Vec2 kTitleSize{820, 124};

const Color kRateTint = palette::kJungleGreen;  // the prompt's own button
const Color kLaterTint = palette::kWood;
const Color kNeverTint = palette::kDarkWood;
const Color kShadow{0.17f, 0.11f, 0.07f, 0.55f};

// The label starts empty and the translator sits on the same object. The key is assigned after
// addComponent has returned, so a translator used here cannot rely on it in its constructor.
// Translator and Label have to be a matching pair, plain with plain and rich with rich.
template <class Translator, class Label>
Label& translatedLabel(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                       const std::string& key, float fontSize, Color color, int layer) {
  GameObject& o = build::ui(scene, name, parent, anchor, offset, size, layer);
  auto& t = o.addComponent<Label>("", fontSize, color);
  o.addComponent<Translator>().key = key;
  return t;
}
}  // namespace

void addLanguageLoader(Scene& scene) { scene.createObject("LanguageLoader").addComponent<GameMultiLang>(); }

void addBackdrop(Scene& scene) {
  GameObject& cam = build::camera(scene, {0, 0, -10}, 4.0f);
  cam.addComponent<AppSet>();
  // The picture is 8 units high and 14.2222 wide, a 16:9 shape, and layer -100 keeps it under
  // parts on the default layer 0.
  GameObject& backdrop = build::spriteObject(scene, "Backdrop", sprite("bg_menu", {14.2222f, 8.0f}), {0, 0, 0}, -100);
  cam.addComponent<CoverScreen>().backdrop = backdrop.getComponent<SpriteRenderer>();
}

Text& label(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
            const std::string& key, float fontSize, Color color, int layer) {
  Text& t =
      translatedLabel<TextTranslator, Text>(scene, name, parent, anchor, offset, size, key, fontSize, color, layer);
  // Large captions need a thicker rim: size 40 and up gets 4, while a plate's caption at 34 gets
  // 2.
  t.outline = fontSize >= 40 ? 4.0f : 2.0f;
  return t;
}

Text& boardLabel(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                 const std::string& key, float fontSize, Color color, int layer) {
  // The outline stays at the component's own default here, whereas boardText goes through
  // build::text and sets it to zero itself.
  return translatedLabel<TextTranslator, Text>(scene, name, parent, anchor, offset, size, key, fontSize, color, layer);
}

Text& boardText(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                const std::string& value, float fontSize, Color color, int layer) {
  Text& t = build::text(scene, name, parent, anchor, offset, size, value, fontSize, color, layer);
  t.outline = 0;
  return t;
}

RichText& richLabel(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                    const std::string& key, float fontSize, Color color, int layer) {
  return translatedLabel<RichTextTranslator, RichText>(scene, name, parent, anchor, offset, size, key, fontSize, color,
                                                       layer);
}

Button& woodButton(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset,
                   const ButtonLook& look, const std::string& key, int layer) {
  // The button's built-in caption is left empty with size 0, because the visible caption is a
  // separate child label that a translator can fill.
  Button& b =
      build::button(scene, name, parent, anchor, offset, look.size, sprite("ui_button", {420, 140}), "", 0, layer);
  GameObject& o = b.gameObject();
  // The caption fills the face; with an icon it keeps to the right of it.
  const float inset = look.size.y * 0.22f;
  // Distances run from the button's left edge and scale with its height. For 420 by 140 with an
  // icon, the inset is 30.8 and the icon 86.8 wide, so the caption starts at 30.8 + 86.8 + 12.32 =
  // 129.92 and is 259.28 wide. Its centre is then 49.56 right of the button's middle. Without an
  // icon both insets are equal and the caption is centred.
  float left = inset;
  if (!look.icon.empty()) {
    const float iconSize = look.size.y * 0.62f;
    const float iconX = inset + iconSize * 0.5f;
    Image& icon =
        build::image(scene, name + "Icon", &o, build::kCentre, {iconX - look.size.x * 0.5f, look.size.y * 0.03f},
                     {iconSize, iconSize}, sprite(look.icon, {96, 96}), layer);
    // The icon lies over the button's face, so it must let presses through to the button.
    icon.raycastTarget = false;
    left = inset + iconSize + inset * 0.4f;
  }
  // This has to stay positive: with an icon the button must be wider than 1.148 times its height,
  // without one wider than 0.44 times.
  const float width = look.size.x - left - inset;
  boardLabel(scene, name + "Label", &o, build::kCentre, {left + width * 0.5f - look.size.x * 0.5f, look.size.y * 0.03f},
             {width, look.size.y * 0.62f}, key, look.fontSize, kInk, layer);
  return b;
}

Button& tintedButton(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset,
                     const TintedLook& look, int layer) {
  Button& b = build::button(scene, name, parent, anchor, offset, look.size, sprite("ui_select_button", {300, 96}), "",
                            0, layer);
  GameObject& o = b.gameObject();
  // The tint goes on the button's own Image, which sits on the same object as the Button.
  o.getComponent<Image>()->color = look.tint;
  // The face, inside the rim and above the darker bottom edge.
  const Vec2 face{look.size.x - 36, look.size.y - 34};
  // The shadow is created before the caption and on the same layer, so keep this order for the
  // caption to lie on top. Its offset {3, -1} against the caption's {0, 2} puts it 3 to the right
  // and 3 below. Both use the same face, 204 by 56 for a 240 by 90 button, so their lines break
  // alike.
  if (look.shadow) {
    Text& shadow =
        build::text(scene, name + "Shadow", &o, build::kCentre, {3, -1}, face, "", look.fontSize, kShadow, layer);
    shadow.outline = 0;
  }
  Text& caption =
      build::text(scene, name + "Label", &o, build::kCentre, {0, 2}, face, "", look.fontSize, kLight, layer);
  // The shadow already sets the caption off from the face, so the rim is removed; without a shadow
  // the rim from build::text stays.
  if (look.shadow) caption.outline = 0;
  return b;
}

// The returned label is a child of the board, next to the icon. counters() depends on this: it
// goes from the label up to its parent to find the icon.
Text& plate(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset,
            const std::string& icon, const std::string& captionKey) {
  GameObject& board =
      build::image(scene, name + "Plate", parent, anchor, offset, kPlateSize, sprite("ui_plate", kPlateSize))
          .gameObject();
  build::image(scene, name + "Icon", &board, build::kCentre, {kPlateIconX - kPlateSize.x * 0.5f, 0}, {60, 60},
               sprite(icon, {96, 96}));
  // The plate's top is 50 above its centre. A caption 56 high centred at 86 has its lower edge at
  // 58, which leaves a gap of 8.
  if (!captionKey.empty())
    label(scene, name + "Caption", &board, build::kCentre, {20, 86}, {340, 56}, captionKey, 34, kLight);
  // The room for the number is 335 - 100 = 235 wide and its centre lies at 217.5, or 37.5 right of
  // the plate's middle. Taking 12 off the label's width keeps 6 clear at each end.
  const float numberWidth = kPlateNumberRight - kPlateNumberLeft;
  return boardText(scene, name, &board, build::kCentre,
                   {kPlateNumberLeft + numberWidth * 0.5f - kPlateSize.x * 0.5f, 0}, {numberWidth - 12, 44}, "0", 40);
}

void titleBanner(Scene& scene, Vec2 offset, float width, const std::string& key, float fontSize) {
  // The sign and the title's box shrink together: a width of 550 gives k = 0.5, a sign of 550 by
  // 150 and a title box of 410 by 62 set 15.5 below the centre. The font size is not scaled, so
  // the caller must choose one that suits the width.
  const float k = width / kTitleBannerSize.x;
  GameObject& banner = build::image(scene, "TitleBanner", nullptr, build::kTop, offset, kTitleBannerSize * k,
                                    sprite("ui_title_banner", kTitleBannerSize))
                           .gameObject();
  boardLabel(scene, "Title", &banner, build::kCentre, {0, -kTitleY * k}, kTitleSize * k, key, fontSize,
             palette::kTitleGreen);
}

namespace {
// Where the coins or gems fly: an object of no size anchored where the plates are, so that a
// change of the screen's shape moves the flights' frame and their end together.
GameObject& flightFrame(Scene& scene, const std::string& name, Vec2 anchor, int layer) {
  return build::ui(scene, name, nullptr, anchor, {0, 0}, {0, 0}, layer);
}

// The picture that flies, hidden: the counter copies it into its pool.
GameObject& flyingPicture(Scene& scene, const std::string& name, const std::string& picture, float size, int layer) {
  GameObject& o =
      build::image(scene, name, nullptr, build::kCentre, {0, 0}, {size, size}, sprite(picture, {96, 96}), layer)
          .gameObject();
  // The picture belongs to a high layer, where it would otherwise stand between a press and the
  // buttons beneath.
  o.getComponent<Image>()->raycastTarget = false;
  o.setActive(false);
  return o;
}

AudioSource& arrivalSound(Scene& scene, GameObject& counter, const std::string& name, const std::string& clip,
                          float volume) {
  // Each sound has a child object of its own under the counter, so the single arrival and the pour
  // play from separate sources.
  GameObject& o = scene.createObject(name, &counter);
  return o.addComponent<AudioSource>(scene.engine().audio().clip(clip), false, volume);
}

// How the copies fly: from a row of starts round the button, at times spread over most of a
// second so that they arrive as a stream, slow to leave and quick to arrive.
constexpr float kFlightSpread = 150;
constexpr float kShortestFlight = 0.55f, kLongestFlight = 1.25f;
constexpr float kCoinSize = 50, kGemSize = 56;

// The flights' timing, the same for both counters (whose other fields have names of their own).
template <class Counter>
void setFlightTiming(Counter& counter) {
  // Any counter passed here must have these four fields under exactly these names, or the template
  // does not compile.
  counter.minAnimDuration = kShortestFlight;
  counter.maxAnimDuration = kLongestFlight;
  counter.easeType = Ease::InQuad;
  counter.spread = kFlightSpread;
}
}  // namespace

Counters counters(Scene& scene, const CounterPlates& p) {
  // The plates come first because the counters below need pointers to their number labels and
  // icons.
  Text& coinsText = plate(scene, "CoinsText", nullptr, p.anchor, p.coinsAt, "ui_coin", p.coinsCaptionKey);
  Text& gemsText = plate(scene, "GemsText", nullptr, p.anchor, p.gemsAt, "ui_gem", p.gemsCaptionKey);

  GameObject& coinFrame = flightFrame(scene, "CoinsManager", p.anchor, p.flightLayer);
  CoinsManager& coins = coinFrame.addComponent<CoinsManager>();
  coins.coinUIText = &coinsText;
  coins.animatedCoinTemplate = &flyingPicture(scene, "FlyingCoin", "ui_coin", kCoinSize, p.flightLayer);
  // The label's parent is the plate's board, and plate() named the icon after the label,
  // "CoinsText" + "Icon". Renaming the plate or changing that suffix breaks this lookup, and the
  // flights lose their end point.
  coins.target = coinsText.gameObject().parent()->findChild("CoinsTextIcon");
  coins.maxCoins = p.maxCoins;
  setFlightTiming(coins);
  coins.cpool = &arrivalSound(scene, coinFrame, "CoinArrives", "coin", 0.8f);
  coins.cpoolFast = &arrivalSound(scene, coinFrame, "CoinsPour", "coin_fast", 0.8f);

  GameObject& gemFrame = flightFrame(scene, "GemsManager", p.anchor, p.flightLayer);
  GemsManager& gems = gemFrame.addComponent<GemsManager>();
  gems.gemsUIText = &gemsText;
  gems.animatedGemTemplate = &flyingPicture(scene, "FlyingGem", "ui_gem", kGemSize, p.flightLayer);
  gems.target = gemsText.gameObject().parent()->findChild("GemsTextIcon");
  // The gems' pool holds one more than this number, so the default of -1 means an empty pool, as 0
  // does for the coins.
  gems.maxGems = p.maxGems;
  setFlightTiming(gems);
  gems.gpool = &arrivalSound(scene, gemFrame, "GemArrives", "gem", 0.8f);
  gems.gpoolFast = &arrivalSound(scene, gemFrame, "GemsPour", "gem_fast", 0.8f);
  // The scene's objects hold both counters; the returned pointers are for reaching them and give
  // the caller nothing to free.
  return {&coins, &gems};
}

Button& backButton(Scene& scene, std::function<void()> back) {
  Button& b = woodButton(scene, "Back", nullptr, build::kTopLeft, {190, kTopBarY}, {{300, 110}, 44, ""}, "BACK", 5);
  b.onClick.push_back(std::move(back));
  // The key is tied to the button by name, so this string must equal the name given to woodButton
  // above.
  scene.engine().bindKey(SDL_SCANCODE_ESCAPE, "Back");
  return b;
}

// With a box 420 wide and a globe of 88, the globe's centre lies 254 left of the box's centre, so
// its right edge meets the box's left edge at -210.
GameObject& languagePicker(Scene& scene, Vec2 anchor, Vec2 offset, bool rich) {
  GameObject& o = build::ui(scene, "LanguagePicker", nullptr, anchor, offset, kLanguagePickerSize, 5);
  o.addComponent<Image>(sprite("ui_dropdown", kLanguagePickerSize)).preserveAspect = false;
  auto& dropdown = o.addComponent<Dropdown>();
  // The order matters: position 0 and position 1 here must name the same languages as the two
  // entries of `codes` below.
  dropdown.options = {"English", "Español"};
  // The globe hangs off the box's left end; a press on it picks as one on the box does.
  build::image(scene, "LanguageGlobe", &o, build::kCentre, {-(kLanguagePickerSize.x + kLanguageGlobeSize) * 0.5f, 0},
               {kLanguageGlobeSize, kLanguageGlobeSize}, sprite("ui_icon_globe", {96, 96}), 5);
  // The text's room runs from 24 to 330 in the box, so it is 306 wide and centred at 177 - 210 =
  // -33. That leaves the last 90 pixels at the right free of text.
  const Vec2 captionAt{(kDropdownTextLeft + kDropdownTextRight) * 0.5f - kLanguagePickerSize.x * 0.5f, 2};
  const Vec2 captionSize{kDropdownTextRight - kDropdownTextLeft, 60};
  GameObject& caption = build::ui(scene, "LanguagePickerLabel", &o, build::kCentre, captionAt, captionSize, 5);
  // RichText is used through its base Text, so the dropdown takes either kind. The same flag picks
  // the language component further down, and the two choices must stay in step.
  Text& text = rich ? caption.addComponent<RichText>(dropdown.options[0], 40.0f, kInk)
                    : caption.addComponent<Text>(dropdown.options[0], 40.0f, kInk);
  dropdown.caption = &text;
  const std::array<std::string, 2> codes{"en", "sp"};
  if (rich)
    o.addComponent<RichLangDropDown>().myLangs = codes;
  else
    o.addComponent<LangDropDown>().myLangs = codes;
  return o;
}

namespace {
// A popup's dark shade over the whole screen on `layer`, and on it the board (ui_panel) `width`
// wide on the layer above. The caller hides the shade once the popup is built.
struct Popup {
  // The members are references, so a Popup has to be filled when it is made and copying it still
  // refers to the same two objects.
  GameObject& shade;
  GameObject& board;
  // Offsets measured on the full-size picture, such as kPanelTitleY, are multiplied by this to
  // land on the scaled board.
  float scale;  // of the board's picture
};
Popup popup(Scene& scene, const std::string& name, float width, int layer) {
  // The board is made a child of the shade, so the popup is shown and hidden through this one
  // object.
  GameObject& shade = build::ui(scene, name + "Popup", nullptr, build::kCentre, {0, 0}, kShadeSize, layer);
  shade.addComponent<Image>().color = Color{0, 0, 0, 0.55f};
  // Only the width is given and the height follows: 1000 wide gives about 0.909 and a board some
  // 727 high, with the title's centre about 275 above the middle.
  const float scale = width / kPanelArt.x;
  GameObject& board = build::image(scene, name + "Board", &shade, build::kCentre, {0, 0}, kPanelArt * scale,
                                   sprite("ui_panel", kPanelArt), layer + 1)
                          .gameObject();
  return {shade, board, scale};
}

// A button of the prompt: its caption over the caption's shadow, two labels that the prompt always
// sets to the same text.
Button& promptButton(Scene& scene, const std::string& name, GameObject* board, float x, Color tint, int layer,
                     Text*& caption, Text*& shadow) {
  // The prompt's buttons are 240 wide with centres 262 apart, which leaves 22 between neighbours.
  // The final `true` asks for the shadow; without it there would be no "Shadow" child for the
  // lookup below to find.
  Button& b = tintedButton(scene, name, board, build::kCentre, {x, -182}, {{240, 90}, tint, 38, true}, layer);
  caption = b.gameObject().findChild(name + "Label")->getComponent<Text>();
  shadow = b.gameObject().findChild(name + "Shadow")->getComponent<Text>();
  return b;
}
}  // namespace

RateUs& rateUsPrompt(Scene& scene, int layer) {
  // The controller sits outside the popup, so hiding the popup does not switch off the component
  // that has to show it.
  GameObject& controller = scene.createObject("RateUs");
  RateUs& prompt = controller.addComponent<RateUs>();

  // The names bind to the references in Popup, so `const` covers the copied struct but not the
  // objects, and &shade and &board are ordinary pointers to the scene's own objects.
  const auto [shade, board, scale] = popup(scene, "RateUs", 1000, layer);
  // Contents go two layers up: the shade is on `layer` and the board on `layer` + 1. A popup
  // therefore takes three layers in all.
  const int top = layer + 2;
  Text& title =
      build::text(scene, "RateTitle", &board, build::kCentre, {0, kPanelTitleY * scale}, {760, 72}, "", 56, kGold, top);
  build::image(scene, "RateStars", &board, build::kCentre, {0, 165}, {460, 97}, sprite("ui_stars", {520, 110}), top);
  Text& question = boardText(scene, "RateQuestion", &board, build::kCentre, {0, 62}, {760, 90}, "", 46, kInk, top);
  Text& request = boardText(scene, "RateRequest", &board, build::kCentre, {0, -48}, {760, 104}, "", 38, kWood, top);

  // promptButton fills these in pairs, the caption first and then its shadow.
  Text *never = nullptr, *never2 = nullptr, *later = nullptr, *later2 = nullptr, *rate = nullptr, *rate2 = nullptr;
  Button& neverButton = promptButton(scene, "RateNever", &board, -262, kNeverTint, top, never, never2);
  Button& laterButton = promptButton(scene, "RateLater", &board, 0, kLaterTint, top, later, later2);
  Button& rateButton = promptButton(scene, "RateNow", &board, 262, kRateTint, top, rate, rate2);
  // The click callbacks outlive this function, so they hold the component's address, which is good
  // for as long as its object exists.
  RateUs* r = &prompt;
  neverButton.onClick.push_back([r] { r->Never(); });
  laterButton.onClick.push_back([r] { r->Later(); });
  rateButton.onClick.push_back([r] { r->Rate(); });

  prompt.Popup = &shade;
  prompt.txt1 = &title;
  prompt.txt2 = &question;
  prompt.txt3 = &request;
  // Each button hands over two labels, the caption and then its shadow: txtNever with txtNever2,
  // txt4 with txt41, txt5 with txt51. Crossing them would put one button's words under another's.
  prompt.txtNever = never;
  prompt.txtNever2 = never2;
  prompt.txt4 = later;
  prompt.txt41 = later2;
  prompt.txt5 = rate;
  prompt.txt51 = rate2;
  // Hidden only once everything is built and wired; the controller can bring it back through the
  // pointer in Popup.
  shade.setActive(false);
  return prompt;
}

connFailed& connectionNotice(Scene& scene, int layer) {
  GameObject& controller = scene.createObject("ConnFailed");
  connFailed& notice = controller.addComponent<connFailed>();
  // At 900 wide the scale is about 0.818, which makes the board some 655 high and puts the title
  // about 247 above its middle.
  const auto [shade, board, scale] = popup(scene, "ConnFailed", 900, layer);
  const int top = layer + 2;
  Text& title = build::text(scene, "ConnFailedTitle", &board, build::kCentre, {0, kPanelTitleY * scale}, {680, 64}, "",
                            50, kGold, top);
  build::image(scene, "ConnFailedIcon", &board, build::kCentre, {0, 70}, {170, 170},
               sprite("ui_icon_wifi_off", {96, 96}), top);
  Text& advice = boardText(scene, "ConnFailedAdvice", &board, build::kCentre, {0, -120}, {700, 150}, "", 44, kInk, top);
  Button& close = build::button(scene, "ConnClose", &board, build::kTopRight, {-40, -40}, {110, 110},
                                sprite("ui_close", {96, 96}), "", 0, top);
  connFailed* n = &notice;
  close.onClick.push_back([n] { n->ClosePopup(); });
  // adController passes this same pointer on to the advertising controller, so it has to be set
  // before this function returns.
  notice.popup = &shade;
  notice.txt1 = &title;
  notice.txt2 = &advice;
  shade.setActive(false);
  return notice;
}

ad& adController(Scene& scene, bool menu, bool store, int popupLayer) {
  ad& controller = scene.createObject("Ads").addComponent<ad>();
  controller.menu = menu;
  controller.store = store;
  // Layer 0 is a valid choice; only a negative number skips the popup, and then checkConnection
  // keeps whatever value ad gives it. The controller receives just the shade's object, while the
  // notice component stays on its own object to handle closing.
  if (popupLayer >= 0) controller.checkConnection = connectionNotice(scene, popupLayer).popup;
  return controller;
}

void rewardButtons(Scene& scene, ad& controller, const RewardButtonsPlace& place) {
  // No shadow is asked for, so each button has a single caption to write and keeps its rim.
  const TintedLook look{place.size, palette::kJungleGreen, place.fontSize, false};
  const struct {
    const char* name;
    GameObject* parent;
    Vec2 at;
    // A reference into `place`, or into its default strings, which is enough because the table is
    // used only during this call.
    const std::string& icon;
    bool coins;
  } buttons[] = {{"RewardCoins", place.coinsParent, place.coinsAt, place.coinsIcon, true},
                 {"RewardGems", place.gemsParent, place.gemsAt, place.gemsIcon, false}};
  ad* c = &controller;
  for (const auto& b : buttons) {
    Button& button = tintedButton(scene, b.name, b.parent, place.anchor, b.at, look, place.layer);
    // The icon sits in the room the captions' leading spaces leave at the left.
    const float iconSize = place.size.y * 0.56f;
    // For the default 360 by 130 button the icon is 72.8 wide and its centre lies at -180 + 24 +
    // 36.4 = -119.6 from the middle.
    const float iconLeft = 24;
    build::image(scene, std::string(b.name) + "Icon", &button.gameObject(), build::kCentre,
                 {-place.size.x * 0.5f + iconLeft + iconSize * 0.5f, 3}, {iconSize, iconSize}, sprite(b.icon, {96, 96}),
                 place.layer)
        .raycastTarget = false;
    if (place.captionBesideIcon) {
      GameObject& caption = *button.gameObject().findChild(std::string(b.name) + "Label");
      auto* rect = caption.getComponent<UiRect>();
      // This must be read before the width is overwritten below. On a 360 wide button the face is
      // 324, so the right end is 162 and the left becomes -180 + 24 + 72.8 + 6 = -77.2. The
      // caption ends up 239.2 wide and centred at 42.4, with its height on the button unchanged.
      const float right = rect->size.x * 0.5f;  // the caption's right end, from the middle
      const float left = -place.size.x * 0.5f + iconLeft + iconSize + 6;
      rect->size.x = right - left;
      caption.setLocalPosition({(left + right) * 0.5f, caption.localPosition().y, 0});
    }
    // One flag chooses both the controller's field and the reward called, so a button and its
    // action cannot be paired wrongly. The callbacks copy the pointer `c`, since the loop's own
    // variables are gone by the time of a click.
    if (b.coins) {
      controller.btnR1 = &button;
      button.onClick.push_back([c] { c->OnGetMoreCoinsClicked(); });
    } else {
      controller.btnR2 = &button;
      button.onClick.push_back([c] { c->OnGetMoreGemsClicked(); });
    }
  }
}

}  // namespace tandleberry::screen
