#pragma once
#include <string>

#include "game/localization/TextTranslator.h"

namespace tandleberry {

// TextTranslator for a rich-text label (colour marks in the texts of the language table).
class RichTextTranslator : public TextTranslator {
 protected:
  void show(const std::string& text) override;
};

}  // namespace tandleberry
