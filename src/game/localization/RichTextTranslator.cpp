/*
 * Writes the text into the object's RichText label, if there is one.
 */
#include "game/localization/RichTextTranslator.h"

#include "engine/ui.h"

namespace tandleberry {

void RichTextTranslator::show(const std::string& text) {
  if (auto* label = gameObject().getComponent<engine::RichText>()) label->text = text;
}

}  // namespace tandleberry
