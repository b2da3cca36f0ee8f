/*
 * Each tab handler works in the same way: it switches the panel, sets the info buttons and price
 * icons, and calls block(), which closes the bubbles and hides the not-enough notices and the gem
 * icons. A gem icon that should show must therefore be turned on after block(). The profile is the
 * shared state: ownership and selection are read from it each time a panel opens, and this code
 * writes just the exit count. The open panel is not stored; openPanel() finds it from the panel
 * objects, and info() uses it with the slot number to choose a bubble's text.
 */
#include "game/economy/StoreButtons.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "game/economy/ButtonsAnim.h"
#include "game/economy/Store.h"
#include "game/menus/ad.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {

// A purchase key must hold exactly this text for its item to count as owned; any other value
// leaves the price showing.
constexpr const char* kBought = "bought";
constexpr int32_t kExitsPerInterstitial = 7;

// An empty reference is skipped, so a scene that leaves an object out loses that object's display
// and the rest of the layout still updates.
void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

bool bought(const engine::ProfileStore& store, const std::string& key) { return store.getString(key) == kBought; }

using P = StoreButtons::Panel;

// What each info button tells, by the panel open. The seventh backpack's (slot 7) depends on
// whether the galactic character is bought, read at the press.
struct InfoText {
  // Slots count from 0 while the bubbles and info buttons are numbered from 1, so slot 4 belongs
  // to info5 and panel5.
  int slot;
  P panel;
  int galactic;  // -1: either way; 0: not bought; 1: bought
  const char* english;
  const char* spanish;
};
// info() takes the first row that matches slot, panel and galactic state. The two rows of slot 7
// exclude each other, so their order does not matter. The enemies panel has no rows, which fits
// its info buttons all being hidden. A new info button needs a row here, or its bubble opens with
// the text it last had.
const InfoText kInfoTexts[] = {
    {0, P::Maps, -1,
     "Jungle map - On this map the fruits give the following score:\n\ncommon fruits: 1 point\nrare fruits: 3 "
     "points\nepic fruits: 5 points\nlegendary fruits: 8 points",
     "Mapa de la jungla - En este mapa las frutas otorgan las siguientes puntuaciones:\n\nFrutas comunes: 1 "
     "punto\nFrutas raras: 3 puntos\nFrutas épicas: 5 puntos\nFrutas legendarias: 8 puntos"},
    {0, P::Spells, -1, "This spell allows you to kill one enemy per game",
     "Este hechizo te permite eliminar un enemigo por partida"},
    {0, P::Backpacks, -1,
     "This backpack can store:\n\n∞ common fruits\n3 rare fruits\n2 epic fruits\n1 legendary fruit",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n3 frutas raras\n2 frutas épicas\n1 frutas legendarias"},
    {0, P::CoinsGems, -1, "Watch an ad to get 50 coins of reward",
     "Mira un anuncio para obtener 50 monedas de recompensa"},
    {1, P::Spells, -1, "This spell allows you to remove a mark produced by a rotten fruit",
     "Este hechizo te permite remover una marca producida por una fruta podrida"},
    {1, P::Backpacks, -1,
     "This backpack can store:\n\n∞ common fruits\n6 rare fruits\n4 epic fruits\n2 legendary fruits",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n6 frutas raras\n4 frutas épicas\n2 frutas legendarias"},
    {1, P::CoinsGems, -1, "Watch an ad to get 2 gems of reward", "Mira un anuncio para obtener 2 gemas de recompensa"},
    {2, P::Backpacks, -1,
     "This backpack can store:\n\n∞ common fruits\n8 rare fruits\n6 epic fruits\n3 legendary fruits",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n8 frutas raras\n6 frutas épicas\n3 frutas legendarias"},
    {3, P::Backpacks, -1,
     "This backpack can store:\n\n∞ common fruits\n12 rare fruits\n8 epic fruits\n4 legendary fruits",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n12 frutas raras\n8 frutas épicas\n4 frutas legendarias"},
    {4, P::Characters, -1,
     "If you buy this character you'll unlock a backpack that can store:\n\n∞ common fruits\n25 rare fruits\n20 epic "
     "fruits\n15 legendary fruits",
     "Si compras este personaje desbloquearás una mochila que puede almacenar:\n\n∞ frutas comunes\n25 frutas "
     "raras\n20 frutas épicas\n15 frutas legendarias"},
    {4, P::Backpacks, -1,
     "This backpack can store:\n\n∞ common fruits\n15 rare fruits\n10 epic fruits\n5 legendary fruits",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n15 frutas raras\n10 frutas épicas\n5 frutas legendarias"},
    {5, P::Backpacks, -1,
     "This backpack can store:\n\n∞ common fruits\n17 rare fruits\n12 epic fruits\n7 legendary fruits",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n17 frutas raras\n12 frutas épicas\n7 frutas legendarias"},
    {6, P::Backpacks, -1,
     "This backpack can store:\n\n∞ common fruits\n22 rare fruits\n15 epic fruits\n10 legendary fruit",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n22 frutas raras\n15 frutas épicas\n10 frutas legendarias"},
    {7, P::Backpacks, 1,
     "This backpack can store:\n\n∞ common fruits\n25 Rare fruits\n20 Epic fruits\n15 Legendary fruits",
     "Esta mochila puede almacenar:\n\n∞ frutas comunes\n25 frutas raras\n20 frutas épicas\n15 frutas legendarias"},
    {7, P::Backpacks, 0, "You need to buy the galactic character to unlock this backpack",
     "Necesitas comprar el personaje galáctico para desbloquear esta mochila"},
};

}  // namespace

void StoreButtons::onStart() {
  // info() compares this copy and does not read the profile again, so a language written to the
  // profile later does not reach the bubbles by itself.
  lang = profile().getString("_language");
  // An interstitial for the seventh exit.
  requestInterstitial();
  // The store opens on the characters, with the galactic character's info button only.
  GoSet(true, false, false, false, false, false);
  for (const auto* bubble : {&panelMP, &panel1, &panel2, &panel3, &panel4}) setActive(*bubble, false);
  infoBT(false, false, false, false);
  infoBT2(true, false, false, false);
  // Covers slots 0 to 3 only. The galactic character in slot 4 is priced in gems, so its icon is
  // handled apart from this call.
  Coin("0", "Hat1Bought", "Hat2Bought", "bandedBought", "CharacterSelected", "sHat1", "sHat2", "banded");
  // gem5 is the Store's to set.
  for (const auto* icon : {&gem4, &gem6, &gem7, &coin5}) setActive(*icon, false);
}

// Relies on GoSet() leaving one panel active. If several were active, the first in the array would
// win, and with none active or none set the result is None, which matches no row of the info
// texts.
StoreButtons::Panel StoreButtons::openPanel() const {
  const struct {
    const engine::Ref<engine::GameObject>& panel;
    Panel which;
  } panels[] = {{charactersPanel, Panel::Characters}, {spellsPanel, Panel::Spells},
                {enemiesPanel, Panel::Enemies},       {backpacksPanel, Panel::Backpacks},
                {coinsGemsPanel, Panel::CoinsGems},   {mapsPanel, Panel::Maps}};
  for (const auto& p : panels)
    if (p.panel && p.panel->activeSelf()) return p.which;
  return Panel::None;
}

void StoreButtons::play(const char* animation) {
  if (Anim) Anim->init(animation);
}

// Sets all six panels on every call, so the panel shown before goes off without being remembered.
// Callers pass exactly one true, as openPanel() expects.
void StoreButtons::GoSet(bool characters, bool spells, bool enemies, bool backpacks, bool coinsGems, bool maps) {
  setActive(charactersPanel, characters);
  setActive(spellsPanel, spells);
  setActive(enemiesPanel, enemies);
  setActive(backpacksPanel, backpacks);
  setActive(coinsGemsPanel, coinsGems);
  setActive(mapsPanel, maps);
}

// Handles slots 0 to 3, and infoBT2() handles slots 4 to 7. A tab must call both, or buttons of
// the panel shown before stay visible.
void StoreButtons::infoBT(bool i1, bool i2, bool i3, bool i4) {
  setActive(info1, i1);
  setActive(info2, i2);
  setActive(info3, i3);
  setActive(info4, i4);
}

void StoreButtons::infoBT2(bool i5, bool i6, bool i7, bool i8) {
  setActive(info5, i5);
  setActive(info6, i6);
  setActive(info7, i7);
  setActive(info8, i8);
}

// For panels whose coin icons do not depend on ownership. It leaves coin5 alone, so each caller
// sets that one itself.
void StoreButtons::CoinSet(bool c1, bool c2, bool c3, bool c4) {
  setActive(coin1, c1);
  setActive(coin2, c2);
  setActive(coin3, c3);
  setActive(coin4, c4);
}

// c1 to c4 are the profile keys that record a purchase for slots 0 to 3. `selected` is the key
// that holds the chosen item, and c12 to c14 are the values it takes for slots 1 to 3.
void StoreButtons::Coin(const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4,
                        const std::string& selected, const std::string& c12, const std::string& c13,
                        const std::string& c14) {
  const auto& p = profile();
  // Every caller passes "0": slot 0 holds a free item in these panels.
  setActive(coin1, c1 != "0" && !bought(p, c1));
  setActive(coin2, !bought(p, c2));
  setActive(coin3, !bought(p, c3));
  setActive(coin4, !bought(p, c4));
  // The chosen item loses its price even when its purchase key does not read as bought. With
  // "Hat1Bought" bought and "CharacterSelected" at "sHat2", coin2 is hidden by the first pass and
  // coin3 by this one, while coin4 still follows "bandedBought".
  const std::string chosen = p.getString(selected);
  if (chosen == "default")
    setActive(coin1, false);
  else if (chosen == c12)
    setActive(coin2, false);
  else if (chosen == c13)
    setActive(coin3, false);
  else if (chosen == c14)
    setActive(coin4, false);
}

// The texts are disabled along with their bubbles, so info() has to enable a text again when it
// opens the bubble.
void StoreButtons::AllDisable() {
  for (const auto* bubble : {&panel1, &panelMP, &panel2, &panel3, &panel4, &panel5, &panel6, &panel7, &panel8})
    setActive(*bubble, false);
  for (const auto* text : {&txt1, &txt2, &txt3, &txt4, &txt5, &txt6, &txt7, &txt8})
    if (*text) (*text)->setEnabled(false);
  for (const auto* icon : {&gem4, &gem5, &gem6, &gem7}) setActive(*icon, false);
}

// Hides the store's notices too, so that one raised on the panel being left does not stay over the
// next. Without a store reference only the bubbles and gem icons are cleared.
void StoreButtons::block() {
  AllDisable();
  if (!store) return;
  for (const auto* notice :
       {&store->Not0, &store->Not1, &store->Not2, &store->Not3, &store->Not4, &store->Not5, &store->Not6, &store->Not7})
    setActive(*notice, false);
}

void StoreButtons::showCharacters() {
  play("chpanel");
  infoBT(false, false, false, false);
  infoBT2(true, false, false, false);
  GoSet(true, false, false, false, false, false);
  Coin("0", "Hat1Bought", "Hat2Bought", "bandedBought", "CharacterSelected", "sHat1", "sHat2", "banded");
  block();
  setActive(coin5, false);
  // Has to follow block(), which has just hidden this icon. It is shown first and hidden again if
  // the galactic character is owned.
  setActive(gem5, true);
  if (bought(profile(), "galacticBought")) setActive(gem5, false);
}

void StoreButtons::showSpells() {
  play("spanel");
  infoBT(true, true, false, false);
  infoBT2(false, false, false, false);
  GoSet(false, true, false, false, false, false);
  // Spells are bought any number of times: both prices always show.
  CoinSet(true, true, false, false);
  block();
  setActive(coin5, false);
}

void StoreButtons::showEnemies() {
  play("enempanel");
  infoBT(false, false, false, false);
  infoBT2(false, false, false, false);
  GoSet(false, false, true, false, false, false);
  // This call sets coin4 from "Enemy3Bought", so the line that hides coin4 must come after it.
  Coin("0", "Enemy1Bought", "Enemy2Bought", "Enemy3Bought", "EnemySelected", "Enemy1", "Enemy2", "Enemy3");
  // The third enemy look is paid in gems.
  setActive(coin4, false);
  block();
  // gem4 takes the place of coin4 in slot 3, and must be set after block() to stay visible.
  setActive(gem4, true);
  setActive(coin5, false);
  if (bought(profile(), "Enemy3Bought")) setActive(gem4, false);
}

void StoreButtons::showBackPacks() {
  const auto& p = profile();
  play("bpanel");
  infoBT(true, true, true, true);
  GoSet(false, false, false, true, false, false);
  Coin("0", "Backpack1Bought", "Backpack2Bought", "Backpack3Bought", "BackpackSelected", "backp1", "backp2", "backp3");
  block();
  // Slot 4 costs coins on this panel, so coin5 stands there instead of gem5. Backpack numbers
  // equal slot numbers while icon numbers are one higher: the fifth backpack is slot 5 and uses
  // gem6, the sixth uses gem7.
  setActive(gem5, false);
  setActive(gem6, true);
  setActive(gem7, true);
  infoBT2(true, true, true, true);
  // Coin() stops at slot 3, so the fourth backpack's price is worked out here from its own key.
  setActive(coin5, !bought(p, "Backpack4Bought"));
  if (bought(p, "Backpack5Bought")) setActive(gem6, false);
  if (bought(p, "Backpack6Bought")) setActive(gem7, false);
  // The seventh backpack comes with the galactic character.
  const bool unlocked = bought(p, "galacticBought");
  // The cover shows the lock and `interactable` makes the button refuse presses, so both follow
  // the same flag. The flag is read at each opening, so a galactic character bought on the
  // characters panel unlocks the backpack on the next visit here.
  setActive(LockPanel, !unlocked);
  if (LockButton) LockButton->interactable = unlocked;
}

// Shared by the tab and the two plus buttons, which differ only in the animation they start first.
// Slots 0 and 1 are the coin and gem rewards, which have no price icons.
void StoreButtons::showCoinsGems() {
  infoBT(true, true, false, false);
  infoBT2(false, false, false, false);
  GoSet(false, false, false, false, true, false);
  CoinSet(false, false, false, false);
  block();
  setActive(coin5, false);
}

void StoreButtons::showCGpanel() {
  play("cgpanel");
  showCoinsGems();
}

void StoreButtons::plusC() {
  play("pluscoins");
  showCoinsGems();
}

void StoreButtons::plusG() {
  play("plusgems");
  showCoinsGems();
}

void StoreButtons::showMaps() {
  play("mapanel");
  infoBT(true, false, false, false);
  infoBT2(false, false, false, false);
  GoSet(false, false, false, false, false, true);
  CoinSet(false, false, false, false);
  block();
  setActive(coin5, false);
}

// Opens or closes one slot's bubble and fills its text for the open panel. Opening one bubble does
// not close the others; block() does that when the panel changes.
void StoreButtons::info(int slot, const engine::Ref<engine::GameObject>& bubble,
                        const engine::Ref<engine::Text>& text) {
  if (!bubble) return;
  // A second press closes the bubble.
  if (bubble->activeSelf()) {
    bubble->setActive(false);
    return;
  }
  bubble->setActive(true);
  if (!text) return;
  text->setEnabled(true);
  const Panel open = openPanel();
  const int galactic = bought(profile(), "galacticBought") ? 1 : 0;
  for (const InfoText& t : kInfoTexts) {
    // A row with galactic at -1 passes in either state. For slot 7 on the backpacks panel with the
    // character not bought, `galactic` is 0, so the row marked 1 is skipped and the row asking for
    // the purchase is used.
    if (t.slot != slot || t.panel != open || (t.galactic >= 0 && t.galactic != galactic)) continue;
    text->text = lang == "sp" ? t.spanish : t.english;
    return;
  }
}

// Both branches pass slot 0; the panel found by info() is what separates the map's text from the
// others.
void StoreButtons::InfoB1() {
  // The map's bubble is a bubble of its own.
  if (openPanel() == Panel::Maps)
    info(0, panelMP, mpTxt);
  else
    info(0, panel1, txt1);
}

// The slot passed is one less than the button's number: InfoB5 passes 4 and opens panel5.
void StoreButtons::InfoB2(const std::string&) { info(1, panel2, txt2); }
void StoreButtons::InfoB3(const std::string&) { info(2, panel3, txt3); }
void StoreButtons::InfoB4(const std::string&) { info(3, panel4, txt4); }
void StoreButtons::InfoB5(const std::string&) { info(4, panel5, txt5); }
void StoreButtons::InfoB6(const std::string&) { info(5, panel6, txt6); }
void StoreButtons::InfoB7(const std::string&) { info(6, panel7, txt7); }
void StoreButtons::InfoB8(const std::string&) { info(7, panel8, txt8); }

void StoreButtons::Back() {
  auto& p = profile();
  // The count is kept in the profile, so it carries over from one visit to the next. The test is
  // for equality, so the reset to 0 is needed: a count that went past 7 would not match again.
  if (addToStoredInt(p, "ShowStoreAd", 1) == kExitsPerInterstitial) {
    showInterstitial();
    p.setInt("ShowStoreAd", 0);
  }
  engine().loadScene(0);
}

// At creation the store asks the advertising controller to load an interstitial, and at every
// seventh exit to show it if it has loaded by then (it stays up over the main menu until closed).
// A store built without one skips both, with a line in the log at the exit.
void StoreButtons::requestInterstitial() {
  // A controller already set is kept, and the scene is searched only when there is none.
  if (!ads) ads = scene().findObjectOfType<ad>();
  if (ads) ads->RequestInterstitial();
}

void StoreButtons::showInterstitial() {
  if (ads)
    ads->ShowInterstitialAd();
  else
    engine::logLine("ads null: the store's interstitial is skipped");
}

}  // namespace tandleberry
