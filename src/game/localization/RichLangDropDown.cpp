#include "game/localization/RichLangDropDown.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/profile_store.h"
#include "game/localization/LanguagePick.h"

namespace tandleberry {

void RichLangDropDown::onStart() {
  drp = gameObject().getComponent<engine::Dropdown>();
  if (!drp) return;
  drp->setValueWithoutNotify(profile().getInt("_language_index", 0));
  drp->onValueChanged.push_back([this](int) { changed(); });
}

void RichLangDropDown::changed() {
  index = drp->value;
  const std::string code = storeLanguagePick(engine(), myLangs, index);
  if (!code.empty()) engine::logLine("language changed to " + code);
}

void RichLangDropDown::onDestroy() {
  if (drp) drp->onValueChanged.clear();
}

void RichLangDropDown::ApplyLanguageChanges() { engine().loadScene(0); }

}  // namespace tandleberry
