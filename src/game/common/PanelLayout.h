#pragma once
#include <vector>

#include "engine/object.h"

namespace tandleberry {

// Places pieces that several panels of a screen share (the store's price icons, info buttons,
// bubbles and notices, one of each per item slot) where this panel's own items stand, each time
// the panel is shown. So each panel lays its items out as suits their number, and a shared piece
// still sits on the item of its slot.
class PanelLayout : public engine::Behaviour {
 public:
  struct Place {
    engine::Ref<engine::GameObject> piece;
    engine::Vec2 position;  // local position, reference pixels
    float scale = 1.0f;
  };
  std::vector<Place> places;

  void onEnable() override;
};

}  // namespace tandleberry
