/*
 * Writes the code it is handed to the engine's log.
 */
#include "game/localization/RichLangDropDown.h"

#include "engine/log.h"

namespace tandleberry {

void RichLangDropDown::picked(const std::string& code) { engine::logLine("language changed to " + code); }

}  // namespace tandleberry
