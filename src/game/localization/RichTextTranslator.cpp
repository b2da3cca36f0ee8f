#include "game/localization/RichTextTranslator.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/localization/GameMultiLang.h"

namespace tandleberry {

void RichTextTranslator::translate() {
  translated_ = true;
  if (auto* label = gameObject().getComponent<engine::RichText>())
    label->text = GameMultiLang::GetTraduction(key).value_or("");
}

void RichTextTranslator::onEnable() {
  if (!translated_ && scene().loadFinished()) translate();
}

void RichTextTranslator::onDisable() { translated_ = false; }

void RichTextTranslator::onStart() {
  if (!translated_) translate();
}

}  // namespace tandleberry
