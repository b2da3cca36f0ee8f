/*
 * Sends the player to scene 1 through the engine's loader.
 */
#include "game/menus/Manage.h"

#include "engine/engine.h"

namespace tandleberry {

void Manage::MS() { engine().loadScene(1); }

}  // namespace tandleberry
