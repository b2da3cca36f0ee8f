#pragma once
#include <vector>

#include "engine/engine.h"

namespace tandleberry {

// The five scenes by index: 0 main menu, 1 play, 2 store, 3 challenges, 4 instructions.
std::vector<engine::SceneEntry> sceneTable();

void buildMenuScene(engine::Scene& scene);
void buildPlayScene(engine::Scene& scene);
void buildInstructionsScene(engine::Scene& scene);
void buildChallengesScene(engine::Scene& scene);
void buildStoreScene(engine::Scene& scene);

}  // namespace tandleberry
