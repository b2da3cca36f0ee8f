#pragma once
#include "engine/object.h"

namespace tandleberry {

// A button that goes between the main menu and the rest: from scene 0 to play, from any other
// scene back to the main menu. At creation it writes the table's "HELLO" to the log, a quick look
// at which language is loaded.
class SceneUI : public engine::Behaviour {
 public:
  void onStart() override;
  void SwitchScene();
};

}  // namespace tandleberry
