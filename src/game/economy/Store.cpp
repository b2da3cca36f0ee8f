#include "game/economy/Store.h"

#include <limits>
#include <span>

#include "engine/profile_store.h"
#include "game/economy/ButtonsAnim.h"
#include "game/profile/StoredInt.h"

namespace tandleberry {

namespace {

constexpr const char* kBought = "bought";
// The two looks of an item's button: the picture's colour and the label's.
constexpr const char* kSelectFace = "#876451";
constexpr const char* kSelectText = "#4B3229";
constexpr const char* kSelectedFace = "#4B3229";
constexpr const char* kSelectedText = "#876451";
constexpr int32_t kSpellPrice = 50;
constexpr float kNoticeSeconds = 2.0f;

enum class Group { Characters, Enemies, Backpacks };
enum class Currency { Free, Coins, Gems };

const char* selectionKey(Group g) {
  switch (g) {
    case Group::Characters: return "CharacterSelected";
    case Group::Enemies: return "EnemySelected";
    case Group::Backpacks: return "BackpackSelected";
  }
  return "";
}

void show(const engine::Ref<engine::Text>& label, int32_t value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

struct Store::Item {
  Group group;
  const char* animation;  // its press animation (ButtonsAnim)
  int32_t price;
  Currency currency;
  const char* ownedKey;  // none: always selectable (the default items and the seventh backpack)
  const char* value;     // written to the group's selection key
  engine::Routine (Store::*notice)();
  engine::Ref<engine::Button> Store::*button;
  engine::Ref<engine::Text> Store::*label;
  engine::Ref<engine::GameObject> Store::*icon;  // the price icon hidden at the purchase, if any
};

namespace {

using G = Group;
using C = Currency;
using S = Store;

// The catalogue, panel by panel and slot by slot. Backpack 7 has no price: the backpacks panel
// keeps its button locked until the galactic character is bought.
const S::Item kCharacters[] = {
    {G::Characters, "ch1", 0, C::Free, nullptr, "default", nullptr, &S::button0, &S::buttonLabel0, nullptr},
    {G::Characters, "ch2", 150, C::Coins, "Hat1Bought", "sHat1", &S::Wait1, &S::button1, &S::buttonLabel1, &S::coin2},
    {G::Characters, "ch3", 300, C::Coins, "Hat2Bought", "sHat2", &S::Wait2, &S::button2, &S::buttonLabel2, &S::coin3},
    {G::Characters, "ch4", 500, C::Coins, "bandedBought", "banded", &S::Wait3, &S::button3, &S::buttonLabel3,
     &S::coin4},
    {G::Characters, "ch5", 15, C::Gems, "galacticBought", "galactic", &S::Wait4, &S::button4, &S::buttonLabel4,
     &S::gem5},
};
const S::Item kEnemies[] = {
    {G::Enemies, "enem1", 0, C::Free, nullptr, "default", nullptr, &S::button0Enemy, &S::button0EnemyLabel, nullptr},
    {G::Enemies, "enem2", 200, C::Coins, "Enemy1Bought", "Enemy1", &S::Wait1, &S::button1Enemy, &S::button1EnemyLabel,
     &S::coin2},
    {G::Enemies, "enem3", 420, C::Coins, "Enemy2Bought", "Enemy2", &S::Wait2, &S::button2Enemy, &S::button2EnemyLabel,
     &S::coin3},
    {G::Enemies, "enem4", 10, C::Gems, "Enemy3Bought", "Enemy3", &S::Wait3, &S::button3Enemy, &S::button3EnemyLabel,
     &S::gem4},
};
const S::Item kBackpacks[] = {
    {G::Backpacks, "bp1", 0, C::Free, nullptr, "default", nullptr, &S::button0Backpack, &S::button0BackpackLabel,
     nullptr},
    {G::Backpacks, "bp2", 100, C::Coins, "Backpack1Bought", "backp1", &S::Wait1, &S::button1Backpack,
     &S::button1BackpackLabel, &S::coin2},
    {G::Backpacks, "bp3", 250, C::Coins, "Backpack2Bought", "backp2", &S::Wait2, &S::button2Backpack,
     &S::button2BackpackLabel, &S::coin3},
    {G::Backpacks, "bp4", 425, C::Coins, "Backpack3Bought", "backp3", &S::Wait3, &S::button3Backpack,
     &S::button3BackpackLabel, &S::coin4},
    // Its icon (coin5) belongs to the panels' own table and goes the next time the panel is shown.
    {G::Backpacks, "bp5", 540, C::Coins, "Backpack4Bought", "backp4", &S::Wait4, &S::button4Backpack,
     &S::button4BackpackLabel, nullptr},
    {G::Backpacks, "bp6", 6, C::Gems, "Backpack5Bought", "backp5", &S::Wait5, &S::button5Backpack,
     &S::button5BackpackLabel, &S::gem6},
    {G::Backpacks, "bp7", 13, C::Gems, "Backpack6Bought", "backp6", &S::Wait6, &S::button6Backpack,
     &S::button6BackpackLabel, &S::gem7},
    {G::Backpacks, "bp8", 0, C::Free, nullptr, "backp7", nullptr, &S::button7Backpack, &S::button7BackpackLabel,
     nullptr},
};

const std::span<const S::Item> kCatalogue[] = {kCharacters, kEnemies, kBackpacks};

template <class F>
void forEachItem(F&& f) {
  for (const auto& group : kCatalogue)
    for (const S::Item& item : group) f(item);
}

}  // namespace

void Store::onStart() {
  auto& store = profile();
  // A missing balance reads 0.
  cost = 0;
  count = 0;
  potCount = 0;
  money = store.getInt("Coins");
  gems = store.getInt("Gems");
  esp = store.getString("_language") == "sp";
  if (mapButton) mapButton->text = esp ? "Seleccionado" : "Selected";
  show(moneyText, money);
  show(gemsText, gems);
  // What can be selected says so. The always-selectable items (the defaults and the seventh
  // backpack) are told here as well: their scene labels cannot hold the player's language, since
  // the language table is read after the scene is made.
  forEachItem([&](const Item& item) {
    const bool selectable = !item.ownedKey || store.getString(item.ownedKey) == kBought;
    if (const auto& label = this->*item.label; selectable && label) label->text = esp ? "Seleccionar" : "Select";
  });
  // The gem prices: the galactic character's shows while it is not bought, the third enemy
  // look's goes once it is.
  if (gem5) gem5->setActive(store.getString("galacticBought") != kBought);
  if (gem4 && store.getString("Enemy3Bought") == kBought) gem4->setActive(false);
  // The selections, "default" when missing; a value that names no item selects no button.
  for (Group g : {Group::Characters, Group::Enemies, Group::Backpacks})
    if (!store.hasKey(selectionKey(g))) store.setString(selectionKey(g), "default");
  forEachItem([&](const Item& item) {
    if (store.getString(selectionKey(item.group)) == item.value)
      ButtonSelect((this->*item.label).get(), (this->*item.button).get());
  });
  // The spell counts, written as 0 when missing.
  if (!store.hasKey("PowerCount")) store.setInt("PowerCount", 0);
  show(pCount, store.getInt("PowerCount"));
  if (!store.hasKey("PotionCount")) store.setInt("PotionCount", 0);
  show(potionCount, store.getInt("PotionCount"));
  store.setString("ActiveScene", "default");
}

void Store::press(const Item& item) {
  if (Anim) Anim->init(item.animation);
  auto& store = profile();
  if (!item.ownedKey || store.getString(item.ownedKey) == kBought) {
    select(item);
    return;
  }
  // The balance is read again at every try: a reward earned on this screen counts.
  cost = item.price;
  const bool coins = item.currency == Currency::Coins;
  const char* key = coins ? "Coins" : "Gems";
  int32_t& balance = coins ? money : gems;
  balance = store.getInt(key);
  if (balance < cost) {
    if (item.notice) startRoutine((this->*item.notice)());
    return;
  }
  balance = addToStoredInt(store, key, -cost);
  show(coins ? moneyText : gemsText, balance);
  store.setString(item.ownedKey, kBought);
  if (item.icon)
    if (const auto& icon = this->*item.icon) icon->setActive(false);
  // Bought, not yet selected: the next press selects it.
  if (const auto& label = this->*item.label) label->text = esp ? "Seleccionar" : "Select";
}

void Store::select(const Item& item) {
  auto& store = profile();
  const char* key = selectionKey(item.group);
  const std::string selected = store.getString(key);
  forEachItem([&](const Item& other) {
    if (&other != &item && other.group == item.group && selected == other.value)
      colorC(kSelectFace, kSelectText, (this->*other.label).get(), "Select", (this->*other.button).get());
  });
  ButtonSelect((this->*item.label).get(), (this->*item.button).get());
  store.setString(key, item.value);
}

void Store::SelectDefault() { press(kCharacters[0]); }
void Store::buyHat1() { press(kCharacters[1]); }
void Store::buyHat2() { press(kCharacters[2]); }
void Store::buyBanded() { press(kCharacters[3]); }
void Store::buyGalactic() { press(kCharacters[4]); }
void Store::SelectDefaultEnemy() { press(kEnemies[0]); }
void Store::buyEnemy1() { press(kEnemies[1]); }
void Store::buyEnemy2() { press(kEnemies[2]); }
void Store::buyEnemy3() { press(kEnemies[3]); }
void Store::SelectDefaultBackPack() { press(kBackpacks[0]); }
void Store::buyBackpack1() { press(kBackpacks[1]); }
void Store::buyBackpack2() { press(kBackpacks[2]); }
void Store::buyBackpack3() { press(kBackpacks[3]); }
void Store::buyBackpack4() { press(kBackpacks[4]); }
void Store::buyBackpack5() { press(kBackpacks[5]); }
void Store::buyBackpack6() { press(kBackpacks[6]); }
void Store::buyBackpack7() { press(kBackpacks[7]); }

void Store::buyPower() {
  buySpell("spell1", "PowerBought", "PowerCount", &Store::count, &Store::pCount, &Store::Wait0);
}

void Store::buyPotion() {
  buySpell("spell2", "PotionBought", "PotionCount", &Store::potCount, &Store::potionCount, &Store::Wait1);
}

void Store::buySpell(const char* animation, const char* boughtKey, const char* countKey, int32_t Store::*owned,
                     engine::Ref<engine::Text> Store::*shown, engine::Routine (Store::*notice)()) {
  if (Anim) Anim->init(animation);
  auto& store = profile();
  cost = kSpellPrice;
  money = store.getInt("Coins");
  if (money < cost) {
    startRoutine((this->*notice)());
    return;
  }
  // A count held at its limit cannot grow: the coins would go for nothing.
  if (store.getInt(countKey) == std::numeric_limits<int32_t>::max()) return;
  money = addToStoredInt(store, "Coins", -cost);
  show(moneyText, money);
  store.setString(boughtKey, kBought);
  // 1 when the count is missing (it reads 0), else one more.
  this->*owned = addToStoredInt(store, countKey, 1);
  show(this->*shown, this->*owned);
}

void Store::SelectDefaultMap() {
  // The jungle is the only map, and always the one played.
  if (Anim) Anim->init("map1");
}

void Store::colorC(const std::string& code, const std::string& textColor, engine::Text* txt, const std::string& str,
                   engine::Button* button) {
  if (button)
    if (auto* picture = button->gameObject().getComponent<engine::Image>())
      if (const auto c = engine::parseHexColor(code)) picture->color = *c;
  if (!txt) return;
  if (const auto c = engine::parseHexColor(textColor)) txt->color = *c;
  if (!esp)
    txt->text = str;
  else if (str == "Select")
    txt->text = "Seleccionar";
  else if (str == "Selected")
    txt->text = "Seleccionado";
}

void Store::ButtonSelect(engine::Text* txt, engine::Button* but) {
  colorC(kSelectedFace, kSelectedText, txt, "Selected", but);
}

engine::Routine Store::showNotice(engine::Ref<engine::GameObject> notice) {
  if (notice) notice->setActive(true);
  co_await wait(kNoticeSeconds);
  // The first of several sequences of one notice to end hides it.
  if (notice) notice->setActive(false);
}

engine::Routine Store::Wait0() { return showNotice(Not0); }
engine::Routine Store::Wait1() { return showNotice(Not1); }
engine::Routine Store::Wait2() { return showNotice(Not2); }
engine::Routine Store::Wait3() { return showNotice(Not3); }
engine::Routine Store::Wait4() { return showNotice(Not4); }
engine::Routine Store::Wait5() { return showNotice(Not5); }
engine::Routine Store::Wait6() { return showNotice(Not6); }
engine::Routine Store::Wait7() { return showNotice(Not7); }

}  // namespace tandleberry
