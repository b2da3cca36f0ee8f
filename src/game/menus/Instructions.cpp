/*
 * Activates one of two page objects by the stored language, skipping an unset reference.
 */
#include "game/menus/Instructions.h"

#include "engine/profile_store.h"

namespace tandleberry {

void Instructions::onCreate() {
  const bool spanish = profile().getString("_language") == "sp";
  if (go1) go1->setActive(!spanish);
  if (go2) go2->setActive(spanish);
}

}  // namespace tandleberry
