#pragma once
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class ButtonsAnim;
class Store;
class ad;

// The store screen's layout: switches between its six panels (characters, spells, enemies,
// backpacks, coins and gems, maps), shows each panel's info buttons and their bubbles, shows the
// price icons of the items not owned, keeps the seventh backpack locked until the galactic
// character is bought, and leaves the store, counting the exits toward an interstitial
// advertisement. Its bubbles' texts are its own, Spanish for "sp" and English for any other
// "_language".
class StoreButtons : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LockPanel;  // the lock cover over the seventh backpack
  engine::Ref<engine::Button> LockButton;     // the seventh backpack's button
  engine::Ref<engine::GameObject> charactersPanel, backpacksPanel, enemiesPanel, spellsPanel, coinsGemsPanel, mapsPanel;
  engine::Ref<Store> store;
  // The info buttons of slots 0 .. 7.
  engine::Ref<engine::GameObject> info1, info2, info3, info4, info5, info6, info7, info8;
  // The info bubbles: the map's, and one per slot; and the texts inside them.
  engine::Ref<engine::GameObject> panelMP, panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8;
  engine::Ref<engine::Text> mpTxt, txt1, txt2, txt3, txt4, txt5, txt6, txt7, txt8;
  // Price icons: coins of slots 0 .. 4, gems of slots 3 .. 6.
  engine::Ref<engine::GameObject> coin1, coin2, coin3, coin4, coin5;
  engine::Ref<engine::GameObject> gem4, gem5, gem6, gem7;
  engine::Ref<ButtonsAnim> Anim;
  engine::Ref<ad> ads;  // the scene's advertising controller, found by type when not set
  std::string lang;

  void onStart() override;

  // The tabs and the plus buttons.
  void showCharacters();
  void showSpells();
  void showEnemies();
  void showBackPacks();
  void showMaps();
  void showCGpanel();
  void plusC();
  void plusG();
  // The info buttons; `panel` is not used.
  void InfoB1();
  void InfoB2(const std::string& panel);
  void InfoB3(const std::string& panel);
  void InfoB4(const std::string& panel);
  void InfoB5(const std::string& panel);
  void InfoB6(const std::string& panel);
  void InfoB7(const std::string& panel);
  void InfoB8(const std::string& panel);
  void Back();

  enum class Panel { None, Characters, Spells, Enemies, Backpacks, CoinsGems, Maps };
  // The panel shown now.
  Panel openPanel() const;

 private:
  void GoSet(bool characters, bool spells, bool enemies, bool backpacks, bool coinsGems, bool maps);
  void infoBT(bool i1, bool i2, bool i3, bool i4);
  void infoBT2(bool i5, bool i6, bool i7, bool i8);
  void CoinSet(bool c1, bool c2, bool c3, bool c4);
  void Coin(const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4,
            const std::string& selected, const std::string& c12, const std::string& c13, const std::string& c14);
  void AllDisable();
  void block();
  void showCoinsGems();
  void info(int slot, const engine::Ref<engine::GameObject>& bubble, const engine::Ref<engine::Text>& text);
  void play(const char* animation);
  void requestInterstitial();
  void showInterstitial();
};

}  // namespace tandleberry
