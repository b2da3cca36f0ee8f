/*
 * Pairs each scene's name with its builder function; a scene's place in the list is its index.
 */
#include "game/scenes/scene_table.h"

namespace tandleberry {

std::vector<engine::SceneEntry> sceneTable() {
  return {
      {"Main menu", buildMenuScene},
      {"Play", buildPlayScene},
      {"Store", buildStoreScene},
      {"Challenges", buildChallengesScene},
      {"Instructions", buildInstructionsScene},
  };
}

}  // namespace tandleberry
