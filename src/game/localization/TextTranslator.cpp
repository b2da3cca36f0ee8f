#include "game/localization/TextTranslator.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/localization/GameMultiLang.h"

namespace tandleberry {

void TextTranslator::translate() {
  translated_ = true;
  show(GameMultiLang::GetTraduction(key).value_or(""));
}

void TextTranslator::show(const std::string& text) {
  if (auto* label = gameObject().getComponent<engine::Text>()) label->text = text;
}

void TextTranslator::onEnable() {
  // Shown after the scene started (in a panel opened during play): translated at once, so its
  // first drawn frame already reads right. At the load itself the table may not be loaded yet.
  if (!translated_ && scene().loadFinished()) translate();
}

void TextTranslator::onDisable() { translated_ = false; }

void TextTranslator::onStart() {
  if (!translated_) translate();
}

}  // namespace tandleberry
