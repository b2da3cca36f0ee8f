#pragma once
// The pieces the screens share, so that each screen's builder is data: the language loader,
// labels whose texts come from the language table, the jungle backdrop, wooden buttons with a
// caption and an icon, number plates, the Back button, the language pickers and the rate-us
// prompt.

#include <functional>
#include <string>

#include "engine/graphics.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/scenes/palette.h"

namespace tandleberry {

class RateUs;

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
// the dark rim that keeps them readable over pictures; pass `onBoard` for dark ink on a board.
engine::Text& label(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                    engine::Vec2 offset, engine::Vec2 size, const std::string& key, float fontSize,
                    engine::Color color = kLight, int layer = 0);
engine::Text& boardLabel(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size, const std::string& key, float fontSize,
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

// A number on a plate (ui_plate) with its icon in the round frame and a caption above the plate
// (none for an empty key). Returns the number's label, named `name`.
engine::Text& plate(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                    engine::Vec2 offset, const std::string& icon, const std::string& captionKey);

// The Back button in the top left corner; Escape presses it.
engine::Button& backButton(engine::Scene& scene, std::function<void()> back);

// A language picker named "LanguagePicker": the globe and a dropdown of "English" and "Español"
// (positions 0 and 1, codes "en" and "sp"). `rich` makes it the rich-text one (RichLangDropDown).
engine::GameObject& languagePicker(engine::Scene& scene, engine::Vec2 anchor, engine::Vec2 offset, bool rich);

// The rate-us prompt over the whole screen, hidden until shown, on `layer` and above, with its
// controller (RateUs) on an object of its own. Its buttons are "RateNever", "RateLater" and
// "RateNow".
RateUs& rateUsPrompt(engine::Scene& scene, int layer);

}  // namespace screen
}  // namespace tandleberry
