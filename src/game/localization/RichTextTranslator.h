#pragma once
#include <string>

#include "engine/object.h"

namespace tandleberry {

// TextTranslator for a rich-text label (colour marks in the texts of the language table).
class RichTextTranslator : public engine::Behaviour {
 public:
  std::string key;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void translate();
  bool translated_ = false;
};

}  // namespace tandleberry
