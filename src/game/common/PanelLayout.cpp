/*
 * Writes each filled entry's local place and scale anew on every enable; depth becomes 0.
 */
#include "game/common/PanelLayout.h"

namespace tandleberry {

void PanelLayout::onEnable() {
  for (const Place& p : places) {
    if (!p.piece) continue;
    p.piece->setLocalPosition({p.position.x, p.position.y, 0});
    p.piece->setLocalScale({p.scale, p.scale, 1});
  }
}

}  // namespace tandleberry
