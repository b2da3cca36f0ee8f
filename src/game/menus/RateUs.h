#pragma once
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

// The rate-us prompt, offered now and then by the main menu and at game over until the player
// rates the game or declines for good. Its texts are its own, Spanish for "sp" and English for
// any other "_language".
class RateUs : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Popup;  // hidden until shown
  engine::Ref<engine::Text> txt1;         // title
  engine::Ref<engine::Text> txt2;         // question
  engine::Ref<engine::Text> txt3;         // request
  engine::Ref<engine::Text> txtNever, txtNever2;
  engine::Ref<engine::Text> txt4, txt41;  // Later
  engine::Ref<engine::Text> txt5, txt51;  // Rate
  bool rated = false;
  std::string lang;

  void onCreate() override;

  // Shows the prompt, unless the player has rated or declined.
  void ShowRateUs();
  void InitText();

  // The prompt's buttons.
  void Later();
  void Never();
  void Rate();

  // Where Rate takes the player: the app store's page for the game. The store's own link scheme
  // ("market://details?id=" and the package id) where the device has it, the same page's web
  // address elsewhere (the desktop and the browser). Both are build settings.
  static const char* RateLink();
  static const char* MarketLink();
  static const char* WebLink();

 private:
  void hide();
};

}  // namespace tandleberry
