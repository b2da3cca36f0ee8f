#pragma once
#include <string>

#include "engine/object.h"

namespace tandleberry {

// Puts the language table's text for `key` into the plain label on its object once the scene has
// started (every loader has reloaded the table by then). A label first shown later, in a panel
// opened during play, is translated as it appears. A key the table lacks leaves the label empty.
class TextTranslator : public engine::Behaviour {
 public:
  std::string key;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // Puts `text` into the label this translator serves.
  virtual void show(const std::string& text);

 private:
  void translate();
  bool translated_ = false;  // this showing of the label has its text
};

}  // namespace tandleberry
