/*
 * Logs one translated word at start, empty when the lookup yields nothing, and switches scenes by
 * active index.
 */
#include "game/menus/SceneUI.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/localization/GameMultiLang.h"

namespace tandleberry {

void SceneUI::onStart() { engine::logLine(GameMultiLang::GetTraduction("HELLO").value_or("")); }

void SceneUI::SwitchScene() { engine().loadScene(engine().activeSceneIndex() == 0 ? 1 : 0); }

}  // namespace tandleberry
