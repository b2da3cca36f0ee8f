// Scene 2, the store: the coin and gem totals with their plus buttons, six tabs, and a panel of
// item cards for each (characters, enemies, backpacks, spells, maps, coins and gems). Each card
// shows its item as the play scene draws it, its price or state on one button, and an info button
// where the item has one. The pieces every panel shares by item slot (price icons, info buttons,
// their bubbles, the not-enough notices) are made once and placed on the cards of the panel shown.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "game/common/PanelLayout.h"
#include "game/economy/ButtonsAnim.h"
#include "game/economy/CoinsManager.h"
#include "game/economy/GemsManager.h"
#include "game/economy/Store.h"
#include "game/economy/StoreButtons.h"
#include "game/menus/ad.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/screen_parts.h"
#include "game/scenes/sound_controls.h"

namespace tandleberry {

using namespace engine;

namespace {

using palette::kDarkWood;
using palette::kGold;
using palette::kInk;
using palette::kPaleWood;
using palette::kWood;

constexpr int kSlots = 8;

// Layers, from the cards up to the bubbles.
constexpr int kCardLayer = 2;
constexpr int kOnCardLayer = 3;
constexpr int kLabelLayer = 4;
constexpr int kIconLayer = 5;
constexpr int kInfoLayer = 6;
constexpr int kNoticeLayer = 7;
constexpr int kBubbleLayer = 8;

// The pictures' own sizes and where their parts are (docs/art.md).
constexpr Vec2 kCardSize{380, 520};
constexpr Vec2 kButtonArt{300, 96};
constexpr Vec2 kBubbleArt{760, 420};
constexpr Vec2 kNoticeArt{560, 160};
constexpr Vec2 kTabArt{220, 120};

// Inside a card, from its centre in the card's own pixels: the picture in the glow, the button at
// the foot, the info button at the picture's lower right, and a line between them (the spells'
// counts, the rewards).
constexpr Vec2 kPictureAt{0, 100};
constexpr float kPictureSize = 236;
constexpr Vec2 kButtonAt{0, -160};
constexpr Vec2 kButtonSize{270, 86};
constexpr Vec2 kInfoAt{116, -48};
constexpr Vec2 kInfoHighAt{116, 166};  // at the top, where a card has a line under its picture
constexpr float kInfoSize = 84;
constexpr Vec2 kLineAt{0, -78};
constexpr Vec2 kPriceIconAt{-92, -160};  // left on the button, clear of a centred price
constexpr float kPriceIconSize = 58;
constexpr Vec2 kNoticeAt{0, 60};
constexpr float kNoticeScale = 0.8f;

// The bubbles: the tail's tip in the picture's own pixels from its centre, for the tail near the
// left end, in the middle and near the right end; the text's box within the light inside.
enum class Tail { Left, Middle, Right };
constexpr float kTailTipY = -200;
float tailTipX(Tail t) { return t == Tail::Left ? -255.0f : t == Tail::Right ? 255.0f : -12.0f; }
const char* bubblePicture(Tail t) {
  return t == Tail::Left ? "ui_bubble_left" : t == Tail::Right ? "ui_bubble_right" : "ui_bubble";
}
constexpr Vec2 kBubbleTextAt{0, 14};
constexpr Vec2 kBubbleTextSize{630, 214};
constexpr float kBubbleScale = 1.0f;
constexpr float kMapBubbleScale = 1.2f;
// Each slot's bubble opens away from the screen's nearer edge (slot 4 ends the characters' row).
constexpr std::array<Tail, kSlots> kSlotTails{Tail::Left,  Tail::Middle, Tail::Middle, Tail::Middle,
                                              Tail::Right, Tail::Left,   Tail::Middle, Tail::Right};

// Where the rows of cards stand, in reference pixels from the screen's centre.
constexpr float kRowY = -110;                           // the one row of most panels
constexpr float kUpperRowY = 75, kLowerRowY = -330;     // the backpacks' two
constexpr float kLargeCard = 0.9f, kSmallCard = 0.72f;  // scales of the card picture

// The top bar, along the screen's top edge as Back is; the tabs, above the cards.
using screen::kTopBarY;
constexpr float kTabY = 335;
constexpr Vec2 kTabSize{300, 110};
constexpr float kTabStep = 310;

struct Controllers {
  Store* store = nullptr;
  StoreButtons* buttons = nullptr;
  ButtonsAnim* anim = nullptr;
  ad* ads = nullptr;
};

// The pieces of one item slot that every panel shares.
struct Slot {
  GameObject* info = nullptr;
  GameObject* bubble = nullptr;
  GameObject* notice = nullptr;
  GameObject* coin = nullptr;  // the coin price icon, slots 0 .. 4
  GameObject* gem = nullptr;   // the gem price icon, slots 3 .. 6
};
using Slots = std::array<Slot, kSlots>;

struct Panel {
  GameObject* root = nullptr;
  PanelLayout* layout = nullptr;
};

// One item's card as a panel places it.
struct CardPlace {
  Vec2 at;
  float scale;
};

Vec2 onCard(CardPlace c, Vec2 local) { return {c.at.x + local.x * c.scale, c.at.y + local.y * c.scale}; }

Controllers buildControllers(Scene& scene) {
  GameObject& o = scene.createObject("Store");
  Controllers c{&o.addComponent<Store>(), &o.addComponent<StoreButtons>(), nullptr};
  c.anim = &scene.createObject("ButtonsAnim").addComponent<ButtonsAnim>();
  c.store->Anim = c.anim;
  c.buttons->Anim = c.anim;
  c.buttons->store = c.store;
  // The advertising: the interstitial at every seventh exit, the rewards on the coins-and-gems
  // panel, their sound and the no-connection popup above everything else.
  c.ads = &screen::adController(scene, false, true, kBubbleLayer + 10);
  c.buttons->ads = c.ads;
  addRewardSound(scene, addSoundManager(scene));
  return c;
}

// A short squash and bounce, the store's press animation, on the object pressed ("button"), and a
// rest state that holds the object at its size.
Animator& pressAnimation(GameObject& o) {
  auto& a = o.addComponent<Animator>();
  AnimState rest;
  rest.name = "idle";
  rest.length = 0.1f;
  rest.tracks = {{AnimProperty::ScaleX, {{0, 1}}, {}}, {AnimProperty::ScaleY, {{0, 1}}, {}}};
  AnimState press;
  press.name = ButtonsAnim::kPressState;
  press.length = 0.3f;
  press.tracks = {{AnimProperty::ScaleX, {{0, 1}, {0.06f, 1.1f}, {0.15f, 0.94f}, {0.23f, 1.03f}, {0.3f, 1}}, {}},
                  {AnimProperty::ScaleY, {{0, 1}, {0.06f, 0.86f}, {0.15f, 1.08f}, {0.23f, 0.98f}, {0.3f, 1}}, {}}};
  a.addState(rest);
  a.addState(press);
  a.setDefaultState("idle");
  a.addTransition(AnimTransition::onEnd(ButtonsAnim::kPressState, "idle"));
  return a;
}

// Back, the screen's name, and the two totals with their plus buttons.
void buildTopBar(Scene& scene, const Controllers& c) {
  StoreButtons* buttons = c.buttons;
  screen::backButton(scene, [buttons] { buttons->Back(); });
  screen::label(scene, "StoreTitle", nullptr, build::kTop, {-320, kTopBarY}, {540, 96}, "STORE_TITLE", 72, kGold);
  // The totals are counters, so a rewarded advertisement's coins and gems fly into them.
  constexpr float kCoinsX = 170, kGemsX = 660;
  const screen::Counters counters = screen::counters(
      scene, {build::kTop, {kCoinsX, kTopBarY}, {kGemsX, kTopBarY}, "", "", ad::kRewardCoins, ad::kRewardGems - 1});
  c.store->moneyText = counters.coins->coinUIText;
  c.store->gemsText = counters.gems->gemsUIText;
  const struct {
    const char* plus;
    float x;
    Ref<Animator> ButtonsAnim::*press;
    void (StoreButtons::*open)();
  } pluses[] = {
      {"PlusCoins", kCoinsX, &ButtonsAnim::pluscoins, &StoreButtons::plusC},
      {"PlusGems", kGemsX, &ButtonsAnim::plusgems, &StoreButtons::plusG},
  };
  for (const auto& t : pluses) {
    Button& plus = build::button(scene, t.plus, nullptr, build::kTop, {t.x + 228, kTopBarY}, {76, 76},
                                 sprite("ui_plus", {72, 72}), "", 0, kInfoLayer);
    c.anim->*t.press = &pressAnimation(plus.gameObject());
    const auto open = t.open;
    plus.onClick.push_back([buttons, open] { (buttons->*open)(); });
  }
}

// The six tabs; a panel marks its own tab as open (Panel::root's child over the tab).
const struct TabEntry {
  const char* name;
  const char* icon;
  const char* key;
  Ref<Animator> ButtonsAnim::*press;
  void (StoreButtons::*open)();
} kTabs[] = {
    {"ShowCharacters", "ui_tab_characters", "STORE_TAB_CHARACTERS", &ButtonsAnim::chpanel,
     &StoreButtons::showCharacters},
    {"ShowEnemies", "ui_tab_enemies", "STORE_TAB_ENEMIES", &ButtonsAnim::enempanel, &StoreButtons::showEnemies},
    {"ShowBackpacks", "ui_tab_backpacks", "STORE_TAB_BACKPACKS", &ButtonsAnim::bpanel, &StoreButtons::showBackPacks},
    {"ShowSpells", "ui_tab_spells", "STORE_TAB_SPELLS", &ButtonsAnim::spanel, &StoreButtons::showSpells},
    {"ShowMaps", "ui_tab_maps", "STORE_TAB_MAPS", &ButtonsAnim::mapanel, &StoreButtons::showMaps},
    {"ShowCoinsGems", "ui_tab_coinsgems", "STORE_TAB_COINS_GEMS", &ButtonsAnim::cgpanel, &StoreButtons::showCGpanel},
};
enum TabIndex { kCharactersTab, kEnemiesTab, kBackpacksTab, kSpellsTab, kMapsTab, kCoinsGemsTab };

float tabX(int index) { return (static_cast<float>(index) - 2.5f) * kTabStep; }

void buildTabs(Scene& scene, const Controllers& c) {
  for (int i = 0; i < static_cast<int>(std::size(kTabs)); ++i) {
    const TabEntry& t = kTabs[i];
    Button& tab = build::button(scene, t.name, nullptr, build::kCentre, {tabX(i), kTabY}, kTabSize,
                                sprite("ui_tab", kTabArt), "", 0, kCardLayer);
    GameObject& o = tab.gameObject();
    o.getComponent<Image>()->color = kPaleWood;
    Image& icon = build::image(scene, std::string(t.name) + "Icon", &o, build::kCentre, {-kTabSize.x * 0.5f + 52, 2},
                               {74, 74}, sprite(t.icon, {96, 96}), kLabelLayer);
    icon.raycastTarget = false;
    Text& caption = screen::boardLabel(scene, std::string(t.name) + "Label", &o, build::kCentre, {41, 2},
                                       {kTabSize.x - 110, 84}, t.key, 30, kInk, kLabelLayer);
    caption.minFontSize = 20;
    c.anim->*t.press = &pressAnimation(o);
    StoreButtons* buttons = c.buttons;
    const auto open = t.open;
    tab.onClick.push_back([buttons, open] { (buttons->*open)(); });
  }
}

// A panel: its objects, the mark on its own tab, and the places it gives the shared pieces.
Panel panel(Scene& scene, const std::string& name, int tab) {
  GameObject& root = build::ui(scene, name, nullptr, build::kCentre, {0, 0}, {1920, 1080});
  Image& mark = build::image(scene, name + "TabMark", &root, build::kCentre, {tabX(tab), kTabY}, kTabSize,
                             sprite("ui_tab", kTabArt), kOnCardLayer);
  mark.preserveAspect = false;
  mark.raycastTarget = false;
  return {&root, &root.addComponent<PanelLayout>()};
}

// Puts slot `slot`'s shared pieces on the card at `c` while the panel is shown: the info button at
// `infoAt` (the picture's lower right, or the card's top right where a line of text lies under the
// picture), its bubble's tail on the button's top, the notice over the picture and the price icons
// on the button.
void placeSlot(Panel& p, const Slots& slots, int slot, CardPlace c, Vec2 infoAt = kInfoAt) {
  const Slot& s = slots[static_cast<size_t>(slot)];
  auto& places = p.layout->places;
  const Vec2 info = onCard(c, infoAt);
  const float infoScale = c.scale / kLargeCard;
  places.push_back({s.info, info, infoScale});
  const Tail tail = kSlotTails[static_cast<size_t>(slot)];
  const Vec2 tip{info.x, info.y + kInfoSize * 0.5f * infoScale};
  places.push_back({s.bubble, {tip.x - tailTipX(tail) * kBubbleScale, tip.y - kTailTipY * kBubbleScale}, 1});
  places.push_back({s.notice, onCard(c, kNoticeAt), 1});
  if (s.coin) places.push_back({s.coin, onCard(c, kPriceIconAt), c.scale});
  if (s.gem) places.push_back({s.gem, onCard(c, kPriceIconAt), c.scale});
}

// A card with its item's picture. `pictureArt` is the picture's own size, for its shape.
GameObject& card(Scene& scene, Panel& p, const std::string& name, CardPlace c, const std::string& picture,
                 Vec2 pictureArt, float pictureScale = 1.0f) {
  GameObject& o = build::image(scene, name, p.root, build::kCentre, c.at, kCardSize * c.scale,
                               sprite("ui_card", kCardSize), kCardLayer)
                      .gameObject();
  const float side = kPictureSize * pictureScale;
  build::image(scene, name + "Picture", &o, build::kCentre, kPictureAt * c.scale, Vec2{side, side} * c.scale,
               sprite(picture, pictureArt), kOnCardLayer)
      .raycastTarget = false;
  return o;
}

// The card's one button, in the select look (the store gives it the others), and its label, which
// is the store's to write (a price until then), named after the button + "Label". Sized with the
// card rather than scaled, since its press animation drives its scale.
struct CardButton {
  Button* button;
  Text* label;
};
CardButton cardButton(Scene& scene, GameObject& cardObject, const std::string& name, float scale,
                      const std::string& price, std::function<void()> press) {
  Button& b = build::button(scene, name, &cardObject, build::kCentre, kButtonAt * scale, kButtonSize * scale,
                            sprite("ui_select_button", kButtonArt), "", 0, kOnCardLayer);
  b.gameObject().getComponent<Image>()->color = kWood;
  Text& label = screen::boardText(scene, name + "Label", &b.gameObject(), build::kCentre, Vec2{0, 3} * scale,
                                  (kButtonSize - Vec2{32, 26}) * scale, price, 46 * scale, kDarkWood, kLabelLayer);
  label.minFontSize = 22;
  b.onClick.push_back(std::move(press));
  return {&b, &label};
}

// An item for sale: its card, its button bound to the store's operation, its press animation, and
// the store's fields for the button and its label.
struct ItemCard {
  const char* name;  // the button's, and so the control's
  const char* picture;
  Vec2 pictureArt;
  const char* price;  // "" for the items that are never bought
  void (Store::*press)();
  Ref<Button> Store::*button;
  Ref<Text> Store::*label;
  Ref<Animator> ButtonsAnim::*animation;
};

void itemCards(Scene& scene, const Controllers& c, Panel& p, const Slots& slots, std::span<const ItemCard> items,
               const std::vector<CardPlace>& places) {
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemCard& item = items[i];
    const CardPlace at = places[i];
    GameObject& o = card(scene, p, std::string(item.name) + "Card", at, item.picture, item.pictureArt);
    Store* store = c.store;
    const auto op = item.press;
    const CardButton b = cardButton(scene, o, item.name, at.scale, item.price, [store, op] { (store->*op)(); });
    c.store->*item.button = b.button;
    c.store->*item.label = b.label;
    c.anim->*item.animation = &pressAnimation(b.button->gameObject());
    placeSlot(p, slots, static_cast<int>(i), at);
  }
}

// A row of `count` cards at `y`, `step` apart, centred.
std::vector<CardPlace> row(int count, float y, float step, float scale) {
  std::vector<CardPlace> places;
  for (int i = 0; i < count; ++i)
    places.push_back({{(static_cast<float>(i) - (static_cast<float>(count) - 1) * 0.5f) * step, y}, scale});
  return places;
}

void buildCharacters(Scene& scene, const Controllers& c, const Slots& slots) {
  Panel p = panel(scene, "CharactersPanel", kCharactersTab);
  c.buttons->charactersPanel = p.root;
  const Vec2 hero{80, 80};
  const ItemCard items[] = {
      {"SelectDefault", "hero_default_idle", hero, "", &Store::SelectDefault, &Store::button0, &Store::buttonLabel0,
       &ButtonsAnim::chb1},
      {"BuyHat1", "hero_shat1_idle", hero, "150", &Store::buyHat1, &Store::button1, &Store::buttonLabel1,
       &ButtonsAnim::chb2},
      {"BuyHat2", "hero_shat2_idle", hero, "300", &Store::buyHat2, &Store::button2, &Store::buttonLabel2,
       &ButtonsAnim::chb3},
      {"BuyBanded", "hero_banded_idle", hero, "500", &Store::buyBanded, &Store::button3, &Store::buttonLabel3,
       &ButtonsAnim::chb4},
      {"BuyGalactic", "hero_galactic_idle", hero, "15", &Store::buyGalactic, &Store::button4, &Store::buttonLabel4,
       &ButtonsAnim::chb5},
  };
  itemCards(scene, c, p, slots, items, row(5, kRowY, 356, kLargeCard));
}

void buildEnemies(Scene& scene, const Controllers& c, const Slots& slots) {
  Panel p = panel(scene, "EnemiesPanel", kEnemiesTab);
  c.buttons->enemiesPanel = p.root;
  const Vec2 enemy{80, 80};
  const ItemCard items[] = {
      {"SelectDefaultEnemy", "enemy_0_idle", enemy, "", &Store::SelectDefaultEnemy, &Store::button0Enemy,
       &Store::button0EnemyLabel, &ButtonsAnim::enem1},
      {"BuyEnemy1", "enemy_1_idle", enemy, "200", &Store::buyEnemy1, &Store::button1Enemy, &Store::button1EnemyLabel,
       &ButtonsAnim::enem2},
      {"BuyEnemy2", "enemy_2_idle", enemy, "420", &Store::buyEnemy2, &Store::button2Enemy, &Store::button2EnemyLabel,
       &ButtonsAnim::enem3},
      {"BuyEnemy3", "enemy_3_idle", enemy, "10", &Store::buyEnemy3, &Store::button3Enemy, &Store::button3EnemyLabel,
       &ButtonsAnim::enem4},
  };
  itemCards(scene, c, p, slots, items, row(4, kRowY, 390, kLargeCard));
}

void buildBackpacks(Scene& scene, const Controllers& c, const Slots& slots) {
  Panel p = panel(scene, "BackpacksPanel", kBackpacksTab);
  c.buttons->backpacksPanel = p.root;
  const Vec2 pack{50, 50};
  const ItemCard items[] = {
      {"SelectDefaultBackPack", "backpack_default_idle", pack, "", &Store::SelectDefaultBackPack,
       &Store::button0Backpack, &Store::button0BackpackLabel, &ButtonsAnim::bpb1},
      {"BuyBackpack1", "backpack_1_idle", pack, "100", &Store::buyBackpack1, &Store::button1Backpack,
       &Store::button1BackpackLabel, &ButtonsAnim::bpb2},
      {"BuyBackpack2", "backpack_2_idle", pack, "250", &Store::buyBackpack2, &Store::button2Backpack,
       &Store::button2BackpackLabel, &ButtonsAnim::bpb3},
      {"BuyBackpack3", "backpack_3_idle", pack, "425", &Store::buyBackpack3, &Store::button3Backpack,
       &Store::button3BackpackLabel, &ButtonsAnim::bpb4},
      {"BuyBackpack4", "backpack_4_idle", pack, "540", &Store::buyBackpack4, &Store::button4Backpack,
       &Store::button4BackpackLabel, &ButtonsAnim::bpb5},
      {"BuyBackpack5", "backpack_5_idle", pack, "6", &Store::buyBackpack5, &Store::button5Backpack,
       &Store::button5BackpackLabel, &ButtonsAnim::bpb6},
      {"BuyBackpack6", "backpack_6_idle", pack, "13", &Store::buyBackpack6, &Store::button6Backpack,
       &Store::button6BackpackLabel, &ButtonsAnim::bpb7},
      {"BuyBackpack7", "backpack_7_idle", pack, "", &Store::buyBackpack7, &Store::button7Backpack,
       &Store::button7BackpackLabel, &ButtonsAnim::bpb8},
  };
  // Five above, the three biggest below.
  std::vector<CardPlace> places = row(5, kUpperRowY, 300, kSmallCard);
  for (const CardPlace& below : row(3, kLowerRowY, 300, kSmallCard)) places.push_back(below);
  itemCards(scene, c, p, slots, items, places);
  // The seventh backpack comes with the galactic character: until then a lock lies over its card
  // and its button cannot be used.
  const CardPlace last = places.back();
  GameObject& lock = build::image(scene, "LockPanel", p.root, build::kCentre, last.at, kCardSize * last.scale,
                                  sprite("ui_lock_cover", kCardSize), kIconLayer)
                         .gameObject();
  c.buttons->LockPanel = &lock;
  c.buttons->LockButton = c.store->button7Backpack;
  c.store->button7Backpack->interactable = false;
}

void buildSpells(Scene& scene, const Controllers& c, const Slots& slots) {
  Panel p = panel(scene, "SpellsPanel", kSpellsTab);
  c.buttons->spellsPanel = p.root;
  const std::vector<CardPlace> places = row(2, kRowY, 440, kLargeCard);
  const struct {
    const char* name;
    const char* picture;
    void (Store::*press)();
    const char* countName;
    Ref<Text> Store::*count;
    Ref<Animator> ButtonsAnim::*animation;
  } spells[] = {
      {"BuyPower", "ui_spell_power", &Store::buyPower, "PowerCount", &Store::pCount, &ButtonsAnim::spell1},
      {"BuyPotion", "ui_spell_potion", &Store::buyPotion, "PotionCount", &Store::potionCount, &ButtonsAnim::spell2},
  };
  for (int i = 0; i < 2; ++i) {
    const auto& s = spells[i];
    const CardPlace at = places[static_cast<size_t>(i)];
    GameObject& o = card(scene, p, std::string(s.name) + "Card", at, s.picture, {150, 150}, 0.92f);
    Store* store = c.store;
    const auto op = s.press;
    const CardButton b = cardButton(scene, o, s.name, at.scale, "50", [store, op] { (store->*op)(); });
    c.anim->*s.animation = &pressAnimation(b.button->gameObject());
    // How many the player holds.
    const Vec2 line = kLineAt * at.scale;
    Text& caption = screen::boardLabel(scene, std::string(s.countName) + "Caption", &o, build::kCentre,
                                       line + Vec2{-72, 0} * at.scale, Vec2{164, 50} * at.scale, "STORE_OWNED", 32,
                                       kWood, kLabelLayer);
    caption.align = Text::Align::Right;
    caption.minFontSize = 20;
    Text& number = screen::boardText(scene, s.countName, &o, build::kCentre, line + Vec2{84, 0} * at.scale,
                                     Vec2{128, 50} * at.scale, "0", 36, kInk, kLabelLayer);
    number.align = Text::Align::Left;
    number.minFontSize = 14;
    c.store->*s.count = &number;
    placeSlot(p, slots, i, at, kInfoHighAt);
  }
}

// The coins-and-gems panel: a card for each reward an advertisement pays.
void buildCoinsGems(Scene& scene, const Controllers& c, const Slots& slots) {
  Panel p = panel(scene, "CoinsGemsPanel", kCoinsGemsTab);
  c.buttons->coinsGemsPanel = p.root;
  const std::vector<CardPlace> places = row(2, kRowY, 440, kLargeCard);
  const struct {
    const char* name;
    const char* picture;
    const char* amount;
    const char* slotName;
    Ref<Animator> ButtonsAnim::*animation;
  } rewards[] = {
      {"CoinsReward", "ui_coin", "+50", "RewardCoinsSlot", &ButtonsAnim::cin1},
      {"GemsReward", "ui_gem", "+2", "RewardGemsSlot", &ButtonsAnim::cin2},
  };
  std::array<GameObject*, 2> slotsOf{};
  for (int i = 0; i < 2; ++i) {
    const auto& r = rewards[i];
    const CardPlace at = places[static_cast<size_t>(i)];
    GameObject& o = card(scene, p, std::string(r.name) + "Card", at, r.picture, {80, 80}, 0.8f);
    screen::boardText(scene, std::string(r.name) + "Amount", &o, build::kCentre, kLineAt * at.scale,
                      Vec2{200, 60} * at.scale, r.amount, 52, kInk, kLabelLayer);
    GameObject& rewardSlot =
        build::ui(scene, r.slotName, &o, build::kCentre, kButtonAt * at.scale, kButtonSize, kOnCardLayer);
    c.anim->*r.animation = &pressAnimation(rewardSlot);
    slotsOf[i] = &rewardSlot;
    placeSlot(p, slots, i, at, kInfoHighAt);
  }
  // The advertising's reward buttons, each on its place (which plays its press animation).
  screen::RewardButtonsPlace place{build::kCentre, {0, 0}, {0, 0}, slotsOf[0], slotsOf[1]};
  place.size = kButtonSize;
  place.fontSize = 36;
  place.coinsIcon = place.gemsIcon = "ui_icon_video";
  place.layer = kOnCardLayer;
  screen::rewardButtons(scene, *c.ads, place);
  ButtonsAnim* anim = c.anim;
  for (const auto& [button, animation] : {std::pair{c.ads->btnR1, "cin1"}, std::pair{c.ads->btnR2, "cin2"}})
    button->onClick.insert(button->onClick.begin(), [anim, name = std::string(animation)] { anim->init(name); });
}

void buildMaps(Scene& scene, const Controllers& c, const Slots& slots, GameObject& mapBubble) {
  Panel p = panel(scene, "MapsPanel", kMapsTab);
  c.buttons->mapsPanel = p.root;
  const CardPlace at{{0, kRowY}, kLargeCard};
  GameObject& o = card(scene, p, "JungleMapCard", at, "rink", {1600, 900}, 1.15f);
  Store* store = c.store;
  const CardButton b = cardButton(scene, o, "SelectDefaultMap", at.scale, "", [store] { store->SelectDefaultMap(); });
  // The only map is always the one played: its button keeps the selected look.
  b.button->gameObject().getComponent<Image>()->color = kDarkWood;
  b.label->color = kWood;
  c.store->mapButton = b.label;
  c.anim->map1 = &pressAnimation(b.button->gameObject());
  placeSlot(p, slots, 0, at);
  // The map's bubble is its own, larger one.
  const Vec2 info = onCard(at, kInfoAt);
  p.layout->places.push_back(
      {&mapBubble,
       {info.x - tailTipX(Tail::Middle) * kMapBubbleScale, info.y + kInfoSize * 0.5f - kTailTipY * kMapBubbleScale},
       1});
}

// An info bubble, hidden until its button is pressed, with its text (StoreButtons writes it).
GameObject& bubble(Scene& scene, const std::string& name, Tail tail, float scale, Ref<Text>& text) {
  GameObject& o = build::image(scene, name, nullptr, build::kCentre, {0, 0}, kBubbleArt * scale,
                               sprite(bubblePicture(tail), kBubbleArt), kBubbleLayer)
                      .gameObject();
  Text& t = screen::boardText(scene, name + "Text", &o, build::kCentre, kBubbleTextAt * scale, kBubbleTextSize * scale,
                              "", 32, kInk, kBubbleLayer);
  t.minFontSize = 18;
  text = &t;
  o.setActive(false);
  return o;
}

// Each slot's info button and its bubble.
void addInfoButtons(Scene& scene, StoreButtons& sb, Slots& slots) {
  Ref<GameObject>* infos[] = {&sb.info1, &sb.info2, &sb.info3, &sb.info4, &sb.info5, &sb.info6, &sb.info7, &sb.info8};
  Ref<GameObject>* bubbles[] = {&sb.panel1, &sb.panel2, &sb.panel3, &sb.panel4,
                                &sb.panel5, &sb.panel6, &sb.panel7, &sb.panel8};
  Ref<Text>* texts[] = {&sb.txt1, &sb.txt2, &sb.txt3, &sb.txt4, &sb.txt5, &sb.txt6, &sb.txt7, &sb.txt8};
  StoreButtons* buttons = &sb;
  void (StoreButtons::*withName[])(const std::string&) = {nullptr,
                                                          &StoreButtons::InfoB2,
                                                          &StoreButtons::InfoB3,
                                                          &StoreButtons::InfoB4,
                                                          &StoreButtons::InfoB5,
                                                          &StoreButtons::InfoB6,
                                                          &StoreButtons::InfoB7,
                                                          &StoreButtons::InfoB8};
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = slots[static_cast<size_t>(i)];
    const std::string n = std::to_string(i + 1);
    Button& info = build::button(scene, "Info" + n, nullptr, build::kCentre, {0, 0}, {kInfoSize, kInfoSize},
                                 sprite("ui_info", {80, 80}), "", 0, kInfoLayer);
    if (i == 0)
      info.onClick.push_back([buttons] { buttons->InfoB1(); });
    else
      info.onClick.push_back([buttons, op = withName[i], n] { (buttons->*op)("panel" + n); });
    info.gameObject().setActive(false);
    s.info = &info.gameObject();
    *infos[i] = s.info;
    s.bubble = &bubble(scene, "InfoBubble" + n, kSlotTails[static_cast<size_t>(i)], kBubbleScale, *texts[i]);
    *bubbles[i] = s.bubble;
  }
}

// Each slot's "not enough" notice, hidden until a purchase falls short.
void addNotices(Scene& scene, Store& st, Slots& slots) {
  Ref<GameObject>* notices[] = {&st.Not0, &st.Not1, &st.Not2, &st.Not3, &st.Not4, &st.Not5, &st.Not6, &st.Not7};
  for (int i = 0; i < kSlots; ++i) {
    GameObject& notice = build::image(scene, "Not" + std::to_string(i), nullptr, build::kCentre, {0, 0},
                                      kNoticeArt * kNoticeScale, sprite("ui_notice", kNoticeArt), kNoticeLayer)
                             .gameObject();
    Text& warning = screen::boardLabel(scene, "Not" + std::to_string(i) + "Text", &notice, build::kCentre, {0, 0},
                                       Vec2{470, 76} * kNoticeScale, "STORE_NOT_ENOUGH", 36, kInk, kNoticeLayer);
    warning.minFontSize = 20;
    notice.setActive(false);
    slots[static_cast<size_t>(i)].notice = &notice;
    *notices[i] = &notice;
  }
}

// Price icons: coins for slots 0 .. 4, gems for slots 3 .. 6; the store and its buttons share them.
void addPriceIcons(Scene& scene, StoreButtons& sb, Store& st, Slots& slots) {
  // Slot N's icon is named after the slot's number from 1 ("coin1", "gem4").
  const auto icon = [&scene](const std::string& picture, size_t slot) {
    Image& i = build::image(scene, picture + std::to_string(slot + 1), nullptr, build::kCentre, {0, 0},
                            {kPriceIconSize, kPriceIconSize}, sprite("ui_" + picture, {80, 80}), kIconLayer);
    i.raycastTarget = false;
    return &i.gameObject();
  };
  Ref<GameObject>* coins[] = {&sb.coin1, &sb.coin2, &sb.coin3, &sb.coin4, &sb.coin5};
  Ref<GameObject>* gems[] = {&sb.gem4, &sb.gem5, &sb.gem6, &sb.gem7};
  for (size_t i = 0; i < std::size(coins); ++i) *coins[i] = slots[i].coin = icon("coin", i);
  for (size_t i = 0; i < std::size(gems); ++i) *gems[i] = slots[i + 3].gem = icon("gem", i + 3);
  st.coin2 = sb.coin2;
  st.coin3 = sb.coin3;
  st.coin4 = sb.coin4;
  st.gem4 = sb.gem4;
  st.gem5 = sb.gem5;
  st.gem6 = sb.gem6;
  st.gem7 = sb.gem7;
}

// The pieces each slot shares between the panels: its info button and bubble, its not-enough
// notice and its price icons. The panels place them.
Slots buildSlots(Scene& scene, const Controllers& c) {
  Slots slots;
  addInfoButtons(scene, *c.buttons, slots);
  addNotices(scene, *c.store, slots);
  addPriceIcons(scene, *c.buttons, *c.store, slots);
  return slots;
}

}  // namespace

void buildStoreScene(Scene& scene) {
  screen::addLanguageLoader(scene);
  screen::addBackdrop(scene);
  const Controllers c = buildControllers(scene);
  buildTopBar(scene, c);
  buildTabs(scene, c);
  const Slots slots = buildSlots(scene, c);
  Ref<Text> mapText;
  GameObject& mapBubble = bubble(scene, "MapBubble", Tail::Middle, kMapBubbleScale, mapText);
  c.buttons->panelMP = &mapBubble;
  c.buttons->mpTxt = mapText;
  buildCharacters(scene, c, slots);
  buildEnemies(scene, c, slots);
  buildBackpacks(scene, c, slots);
  buildSpells(scene, c, slots);
  buildCoinsGems(scene, c, slots);
  buildMaps(scene, c, slots, mapBubble);
  // The store opens on the characters; the other panels are first made when first shown.
  for (GameObject* other : {c.buttons->enemiesPanel.get(), c.buttons->backpacksPanel.get(),
                            c.buttons->spellsPanel.get(), c.buttons->coinsGemsPanel.get(), c.buttons->mapsPanel.get()})
    other->setActive(false);
}

}  // namespace tandleberry
