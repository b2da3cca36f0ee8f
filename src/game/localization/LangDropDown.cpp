#include "game/localization/LangDropDown.h"

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "game/localization/LanguagePick.h"

namespace tandleberry {

void LangDropDown::onStart() {
  drp = gameObject().getComponent<engine::Dropdown>();
  if (!drp) return;
  // The position is set before the handler is attached, so it is not taken for a pick.
  drp->setValueWithoutNotify(profile().getInt("_language_index", 0));
  drp->onValueChanged.push_back([this](int) { changed(); });
}

void LangDropDown::changed() {
  index = drp->value;
  const std::string code = storeLanguagePick(engine(), myLangs, index);
  if (!code.empty()) picked(code);
}

void LangDropDown::onDestroy() {
  if (drp) drp->onValueChanged.clear();
}

void LangDropDown::ApplyLanguageChanges() { engine().loadScene(0); }

}  // namespace tandleberry
