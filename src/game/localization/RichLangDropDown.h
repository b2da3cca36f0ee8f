#pragma once
#include <string>

#include "game/localization/LangDropDown.h"

namespace tandleberry {

// The language picker on a rich-text dropdown (the instructions screen's): the main menu's picker that
// also logs the change.
class RichLangDropDown : public LangDropDown {
 protected:
  void picked(const std::string& code) override;
};

}  // namespace tandleberry
