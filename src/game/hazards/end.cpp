/*
 * Passes the character's entry into the trigger on to GOMenu::GameOver, which ignores repeated
 * calls.
 */
#include "game/hazards/end.h"

#include "game/common/Tags.h"
#include "game/hazards/GOMenu.h"

namespace tandleberry {

void end::onCreate() { lookUp(gMenu, tags::kGoMenuPanel); }

void end::onTriggerEnter(engine::GameObject& other) {
  if (other.tag() == tags::kPlayer && gMenu) gMenu->GameOver();
}

}  // namespace tandleberry
