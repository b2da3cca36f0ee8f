/*
 * Loads a scene by fixed index for each of two buttons.
 */
#include "game/menus/ChangeScene.h"

#include "engine/engine.h"

namespace tandleberry {

void ChangeScene::Instructions() { engine().loadScene(4); }

void ChangeScene::Back() { engine().loadScene(0); }

}  // namespace tandleberry
