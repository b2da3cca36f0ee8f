#pragma once
#include <vector>

#include "engine/engine.h"

namespace tandleberry {

// The five scenes by index: 0 main menu, 1 play, 2 store, 3 challenges, 4 instructions.
std::vector<engine::SceneEntry> sceneTable();

void buildPlayScene(engine::Scene& scene);
// The screens not built yet: their name and a button into the play scene.
void buildWaypointScene(engine::Scene& scene);

}  // namespace tandleberry
