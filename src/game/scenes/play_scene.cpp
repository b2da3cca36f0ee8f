#include "engine/graphics.h"
#include "game/common/AppSet.h"
#include "game/common/OrthographicSize.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/scene_table.h"

namespace tandleberry {

void buildPlayScene(engine::Scene& scene) {
  using namespace engine;
  GameObject& cam = build::camera(scene, {0, -0.2f, -10}, 4.0f);
  cam.addComponent<AppSet>();
  GameObject& rink = build::spriteObject(scene, "rink", sprite("rink", {14.2222f, 8.0f}), {0, -0.2f, 0}, -100);
  cam.addComponent<OrthographicSize>().rink = rink.getComponent<SpriteRenderer>();
}

}  // namespace tandleberry
