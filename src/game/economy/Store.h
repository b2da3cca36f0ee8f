#pragma once
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class ButtonsAnim;

// The store's purchases: looks for the character and for the enemies, eight backpacks and two
// spells, for coins or gems. Each item has one button: it buys the item while it is not owned and
// selects it once it is. Everything bought or selected is written to the profile at once; the play
// scene reads the selections when a game starts and the spell counts when a spell is used.
class Store : public engine::Behaviour {
 public:
  int32_t cost = 0;      // price of the purchase being tried
  int32_t money = 0;     // coin balance as last read
  int32_t gems = 0;      // gem balance as last read
  int32_t count = 0;     // power spells owned after the last purchase
  int32_t potCount = 0;  // potions owned after the last purchase
  engine::Ref<engine::Text> moneyText, gemsText;

  // Characters: default, "sHat1", "sHat2", "banded", "galactic".
  engine::Ref<engine::Button> button0, button1, button2, button3, button4;
  engine::Ref<engine::Text> buttonLabel0, buttonLabel1, buttonLabel2, buttonLabel3, buttonLabel4;
  // Enemy looks: default, "Enemy1" .. "Enemy3".
  engine::Ref<engine::Button> button0Enemy, button1Enemy, button2Enemy, button3Enemy;
  engine::Ref<engine::Text> button0EnemyLabel, button1EnemyLabel, button2EnemyLabel, button3EnemyLabel;
  // Backpacks: default, "backp1" .. "backp7".
  engine::Ref<engine::Button> button0Backpack, button1Backpack, button2Backpack, button3Backpack, button4Backpack,
      button5Backpack, button6Backpack, button7Backpack;
  engine::Ref<engine::Text> button0BackpackLabel, button1BackpackLabel, button2BackpackLabel, button3BackpackLabel,
      button4BackpackLabel, button5BackpackLabel, button6BackpackLabel, button7BackpackLabel;
  engine::Ref<engine::Text> pCount, potionCount;  // spells owned
  // The not-enough notices, one per item slot.
  engine::Ref<engine::GameObject> Not0, Not1, Not2, Not3, Not4, Not5, Not6, Not7;
  // Price icons hidden when their item is bought.
  engine::Ref<engine::GameObject> coin2, coin3, coin4, gem4, gem5, gem6, gem7;
  engine::Ref<ButtonsAnim> Anim;
  bool esp = false;  // "_language" is "sp"
  engine::Ref<engine::Text> mapButton;

  void onStart() override;

  // The items' buttons.
  void SelectDefault();
  void buyHat1();
  void buyHat2();
  void buyBanded();
  void buyGalactic();
  void SelectDefaultEnemy();
  void buyEnemy1();
  void buyEnemy2();
  void buyEnemy3();
  void SelectDefaultBackPack();
  void buyBackpack1();
  void buyBackpack2();
  void buyBackpack3();
  void buyBackpack4();
  void buyBackpack5();
  void buyBackpack6();
  void buyBackpack7();
  void buyPower();
  void buyPotion();
  void SelectDefaultMap();

  // Gives a button a look: its picture's colour, its label's colour and its label's text ("Select"
  // and "Selected" in the player's language).
  void colorC(const std::string& code, const std::string& textColor, engine::Text* txt, const std::string& str,
              engine::Button* button);
  // The selected look.
  void ButtonSelect(engine::Text* txt, engine::Button* but);

  // Each shows its not-enough notice for 2 s of game time.
  engine::Routine Wait0();
  engine::Routine Wait1();
  engine::Routine Wait2();
  engine::Routine Wait3();
  engine::Routine Wait4();
  engine::Routine Wait5();
  engine::Routine Wait6();
  engine::Routine Wait7();

  // One item of the catalogue; the table is in Store.cpp.
  struct Item;

 private:
  void press(const Item& item);
  void select(const Item& item);
  void buySpell(const char* animation, const char* boughtKey, const char* countKey, int32_t Store::*owned,
                engine::Ref<engine::Text> Store::*shown, engine::Routine (Store::*notice)());
  engine::Routine showNotice(engine::Ref<engine::GameObject> notice);
};

}  // namespace tandleberry
