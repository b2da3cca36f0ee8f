#include "game/scenes/screen_parts.h"

#include <SDL_scancode.h>

#include "engine/engine.h"
#include "game/common/AppSet.h"
#include "game/common/CoverScreen.h"
#include "game/localization/GameMultiLang.h"
#include "game/localization/LangDropDown.h"
#include "game/localization/RichLangDropDown.h"
#include "game/localization/RichTextTranslator.h"
#include "game/localization/TextTranslator.h"
#include "game/menus/RateUs.h"
#include "game/scenes/build_helpers.h"

namespace tandleberry::screen {

using namespace engine;

namespace {
// Where the pictures have their light parts, in their own pixels (docs/art.md).
constexpr Vec2 kPlateSize{360, 100};
constexpr float kPlateIconX = 50;  // the round frame's centre
constexpr float kPlateNumberLeft = 100, kPlateNumberRight = 335;
constexpr Vec2 kDropdownSize{420, 96};
constexpr float kDropdownTextLeft = 24, kDropdownTextRight = 330;
constexpr Vec2 kPanelSize{1100, 800};  // ui_panel: its top plank's middle 302 above the centre
constexpr float kPanelTitleY = 302;

const Color kRateTint = Color::rgb255(46, 125, 50);    // the prompt's own button: jungle green
const Color kLaterTint = Color::rgb255(135, 100, 81);  // wood
const Color kNeverTint = Color::rgb255(75, 50, 41);    // dark wood
const Color kShadow{0.17f, 0.11f, 0.07f, 0.55f};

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
  GameObject& backdrop = build::spriteObject(scene, "Backdrop", sprite("bg_menu", {14.2222f, 8.0f}), {0, 0, 0}, -100);
  cam.addComponent<CoverScreen>().backdrop = backdrop.getComponent<SpriteRenderer>();
}

Text& label(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
            const std::string& key, float fontSize, Color color, int layer) {
  Text& t =
      translatedLabel<TextTranslator, Text>(scene, name, parent, anchor, offset, size, key, fontSize, color, layer);
  t.outline = fontSize >= 40 ? 4.0f : 2.0f;
  return t;
}

Text& boardLabel(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                 const std::string& key, float fontSize, Color color, int layer) {
  return translatedLabel<TextTranslator, Text>(scene, name, parent, anchor, offset, size, key, fontSize, color, layer);
}

RichText& richLabel(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                    const std::string& key, float fontSize, Color color, int layer) {
  return translatedLabel<RichTextTranslator, RichText>(scene, name, parent, anchor, offset, size, key, fontSize, color,
                                                       layer);
}

Button& woodButton(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset,
                   const ButtonLook& look, const std::string& key, int layer) {
  Button& b =
      build::button(scene, name, parent, anchor, offset, look.size, sprite("ui_button", {420, 140}), "", 0, layer);
  GameObject& o = b.gameObject();
  // The caption fills the face; with an icon it keeps to the right of it.
  const float inset = look.size.y * 0.22f;
  float left = inset;
  if (!look.icon.empty()) {
    const float iconSize = look.size.y * 0.62f;
    const float iconX = inset + iconSize * 0.5f;
    Image& icon =
        build::image(scene, name + "Icon", &o, build::kCentre, {iconX - look.size.x * 0.5f, look.size.y * 0.03f},
                     {iconSize, iconSize}, sprite(look.icon, {96, 96}), layer);
    icon.raycastTarget = false;
    left = inset + iconSize + inset * 0.4f;
  }
  const float width = look.size.x - left - inset;
  boardLabel(scene, name + "Label", &o, build::kCentre, {left + width * 0.5f - look.size.x * 0.5f, look.size.y * 0.03f},
             {width, look.size.y * 0.62f}, key, look.fontSize, kInk, layer);
  return b;
}

Text& plate(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset,
            const std::string& icon, const std::string& captionKey) {
  GameObject& board =
      build::image(scene, name + "Plate", parent, anchor, offset, kPlateSize, sprite("ui_plate", kPlateSize))
          .gameObject();
  build::image(scene, name + "Icon", &board, build::kCentre, {kPlateIconX - kPlateSize.x * 0.5f, 0}, {60, 60},
               sprite(icon, {96, 96}));
  if (!captionKey.empty())
    label(scene, name + "Caption", &board, build::kCentre, {20, 86}, {340, 56}, captionKey, 34, kLight);
  const float numberWidth = kPlateNumberRight - kPlateNumberLeft;
  Text& number =
      build::text(scene, name, &board, build::kCentre, {kPlateNumberLeft + numberWidth * 0.5f - kPlateSize.x * 0.5f, 0},
                  {numberWidth - 12, 44}, "0", 40, kInk);
  number.outline = 0;
  return number;
}

Button& backButton(Scene& scene, std::function<void()> back) {
  Button& b = woodButton(scene, "Back", nullptr, build::kTopLeft, {190, -80}, {{300, 110}, 44, ""}, "BACK", 5);
  b.onClick.push_back(std::move(back));
  scene.engine().bindKey(SDL_SCANCODE_ESCAPE, "Back");
  return b;
}

GameObject& languagePicker(Scene& scene, Vec2 anchor, Vec2 offset, bool rich) {
  GameObject& o = build::ui(scene, "LanguagePicker", nullptr, anchor, offset, kDropdownSize, 5);
  o.addComponent<Image>(sprite("ui_dropdown", kDropdownSize)).preserveAspect = false;
  auto& dropdown = o.addComponent<Dropdown>();
  dropdown.options = {"English", "Español"};
  // The globe hangs off the box's left end; a press on it picks as one on the box does.
  build::image(scene, "LanguageGlobe", &o, build::kCentre, {-kDropdownSize.x * 0.5f - 44, 0}, {88, 88},
               sprite("ui_icon_globe", {96, 96}), 5);
  const Vec2 captionAt{(kDropdownTextLeft + kDropdownTextRight) * 0.5f - kDropdownSize.x * 0.5f, 2};
  const Vec2 captionSize{kDropdownTextRight - kDropdownTextLeft, 60};
  GameObject& caption = build::ui(scene, "LanguagePickerLabel", &o, build::kCentre, captionAt, captionSize, 5);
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
// A tinted button of the prompt with its caption over the caption's shadow: two labels, which the
// prompt always sets to the same text.
Button& promptButton(Scene& scene, const std::string& name, GameObject* board, float x, Color tint, int layer,
                     Text*& caption, Text*& shadow) {
  const Vec2 size{240, 90};
  Button& b = build::button(scene, name, board, build::kCentre, {x, -182}, size, sprite("ui_select_button", {300, 96}),
                            "", 0, layer);
  b.gameObject().getComponent<Image>()->color = tint;
  shadow =
      &build::text(scene, name + "Shadow", &b.gameObject(), build::kCentre, {3, -1}, {204, 56}, "", 38, kShadow, layer);
  shadow->outline = 0;
  caption =
      &build::text(scene, name + "Label", &b.gameObject(), build::kCentre, {0, 2}, {204, 56}, "", 38, kLight, layer);
  caption->outline = 0;
  return b;
}
}  // namespace

RateUs& rateUsPrompt(Scene& scene, int layer) {
  GameObject& controller = scene.createObject("RateUs");
  RateUs& prompt = controller.addComponent<RateUs>();

  GameObject& shade = build::ui(scene, "RateUsPopup", nullptr, build::kCentre, {0, 0}, {4000, 3000}, layer);
  shade.addComponent<Image>().color = Color{0, 0, 0, 0.55f};
  const float scale = 1000.0f / kPanelSize.x;
  GameObject& board = build::image(scene, "RateUsBoard", &shade, build::kCentre, {0, 0}, kPanelSize * scale,
                                   sprite("ui_panel", kPanelSize), layer + 1)
                          .gameObject();
  const int top = layer + 2;
  Text& title =
      build::text(scene, "RateTitle", &board, build::kCentre, {0, kPanelTitleY * scale}, {760, 72}, "", 56, kGold, top);
  build::image(scene, "RateStars", &board, build::kCentre, {0, 165}, {460, 97}, sprite("ui_stars", {520, 110}), top);
  Text& question = build::text(scene, "RateQuestion", &board, build::kCentre, {0, 62}, {760, 90}, "", 46, kInk, top);
  question.outline = 0;
  Text& request = build::text(scene, "RateRequest", &board, build::kCentre, {0, -48}, {760, 104}, "", 38, kWood, top);
  request.outline = 0;

  Text *never = nullptr, *never2 = nullptr, *later = nullptr, *later2 = nullptr, *rate = nullptr, *rate2 = nullptr;
  Button& neverButton = promptButton(scene, "RateNever", &board, -262, kNeverTint, top, never, never2);
  Button& laterButton = promptButton(scene, "RateLater", &board, 0, kLaterTint, top, later, later2);
  Button& rateButton = promptButton(scene, "RateNow", &board, 262, kRateTint, top, rate, rate2);
  RateUs* r = &prompt;
  neverButton.onClick.push_back([r] { r->Never(); });
  laterButton.onClick.push_back([r] { r->Later(); });
  rateButton.onClick.push_back([r] { r->Rate(); });

  prompt.Popup = &shade;
  prompt.txt1 = &title;
  prompt.txt2 = &question;
  prompt.txt3 = &request;
  prompt.txtNever = never;
  prompt.txtNever2 = never2;
  prompt.txt4 = later;
  prompt.txt41 = later2;
  prompt.txt5 = rate;
  prompt.txt51 = rate2;
  shade.setActive(false);
  return prompt;
}

}  // namespace tandleberry::screen
