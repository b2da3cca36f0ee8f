/*
 * Sets the engine's frame rate target when the object is created.
 */
#include "game/common/AppSet.h"

#include "engine/engine.h"

namespace tandleberry {

void AppSet::onCreate() { engine().time().targetFrameRate = 60; }

}  // namespace tandleberry
