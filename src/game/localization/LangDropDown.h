#pragma once
#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace tandleberry {

// The language picker on a plain dropdown (the main menu's): shows the stored language's entry and, when the player
// picks another, stores its position and code and loads scene 0, whose texts then show in it.
class LangDropDown : public engine::Behaviour {
 public:
  std::array<std::string, 2> myLangs;  // the codes at the entries' positions, set in the scene
  engine::Ref<engine::Dropdown> drp;
  int index = 0;  // the last position picked

  void onStart() override;
  void onDestroy() override;

  // Loads scene 0 (for a button that applies the choice).
  void ApplyLanguageChanges();

 protected:
  // After a pick stored a language (its code).
  virtual void picked(const std::string& code) { (void)code; }

 private:
  void changed();
};

}  // namespace tandleberry
