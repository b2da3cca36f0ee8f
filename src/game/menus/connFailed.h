#pragma once
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

// The no-connection popup: tells the player that an advertisement could not load because the
// device is offline. Opened by making `popup` visible (the reward buttons do); its close button
// hides it. Its texts are its own, Spanish for "sp" and English for any other "_language".
class connFailed : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> popup;
  engine::Ref<engine::Text> txt1;  // title
  engine::Ref<engine::Text> txt2;  // advice
  std::string lang;

  void onCreate() override;
  void ClosePopup();
};

}  // namespace tandleberry
