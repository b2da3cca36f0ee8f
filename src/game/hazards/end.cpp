#include "game/hazards/end.h"

#include "game/hazards/GOMenu.h"

namespace tandleberry {

void end::onCreate() {
  if (engine::GameObject* o = findWithTag("GoMenuPanel")) gMenu = o->getComponent<GOMenu>();
}

void end::onTriggerEnter(engine::GameObject& other) {
  if (other.tag() == "Player" && gMenu) gMenu->GameOver();
}

}  // namespace tandleberry
