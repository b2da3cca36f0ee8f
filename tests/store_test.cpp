// The store, driven headless through the real scene and its real buttons: the catalogue (buying
// with too little and with exactly the price, selecting), the spells, the price icons and info
// buttons each panel shows, the seventh backpack's lock, the exit's interstitial count, both
// languages, texts that fit their boxes, the press animations, a game that wears what was bought,
// and a recorded purchase that replays to the same profile.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/text_layout.h"
#include "engine/ui.h"
#include "game/economy/ButtonsAnim.h"
#include "game/gameplay/BackPackLimits.h"
#include "game/gameplay/Player.h"
#include "game/scenes/house_ad_cards.h"
#include "game/scenes/scene_table.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"

using namespace engine;

namespace {

// The spell test sets a count to this value to prove that a purchase which would overflow the
// count is refused.
constexpr int kIntMax = std::numeric_limits<int32_t>::max();

// The game's real scenes on a fresh profile.
struct Game : testing_support::GameFixture {
  // Constructing a Game starts no scene. Each test calls t->start with a scene number first: 0 is
  // the main menu, 1 the play scene and 2 the store.
  explicit Game(const std::string& locale = "en", std::function<void(ProfileStore&)> prepare = {},
                const std::string& record = "", const std::string& replay = "", std::string profileFile = "")
      : GameFixture(std::move(prepare), settings(locale, record, replay, std::move(profileFile))) {}
  // Static because it runs while the base class is still being constructed, when no member
  // function of this object may be used yet.
  static testing_support::GameSettings settings(const std::string& locale, const std::string& record,
                                                const std::string& replay, std::string profileFile) {
    testing_support::GameSettings s;
    s.locale = locale;
    s.width = 1280;
    s.height = 720;
    s.record = record;
    s.replay = replay;
    s.profileFile = std::move(profileFile);
    return s;
  }
  // The face is the Image on the button itself, while ink below reads the Text on the separate
  // label object. Neither checks for a missing component, so a wrong name ends in a crash rather
  // than a failed expectation.
  Color face(const std::string& button) const { return get(button).getComponent<Image>()->color; }
  Color ink(const std::string& label) const { return get(label).getComponent<Text>()->color; }
  std::string state(const std::string& name) const { return get(name).getComponent<Animator>()->currentStateName(); }
};

using testing_support::LogCapture;

bool same(Color a, Color b) {
  return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
}
// These two colours carry the whole look of an item button: one is the face and the other the ink,
// and selecting the item swaps them.
const Color kWood = *parseHexColor("#876451");
const Color kDarkWood = *parseHexColor("#4B3229");

// A look of an item's button, as the store gives it.
void expectLook(const Game& g, const std::string& button, const char* text, bool selected) {
  SCOPED_TRACE(button);
  // The lookup relies on the naming rule that a button called X has its text on an object called
  // XLabel.
  EXPECT_EQ(g.label(button + "Label"), text);
  EXPECT_TRUE(same(g.face(button), selected ? kDarkWood : kWood));
  EXPECT_TRUE(same(g.ink(button + "Label"), selected ? kWood : kDarkWood));
}

// The panels share these objects. For example coin2 stands beside BuyHat1, BuyEnemy1 and
// BuyBackpack1 in turn, so a check on an icon means something only while the right panel is open.
const char* const kIcons[] = {"coin1", "coin2", "coin3", "coin4", "coin5", "gem4", "gem5", "gem6", "gem7"};
const char* const kInfos[] = {"Info1", "Info2", "Info3", "Info4", "Info5", "Info6", "Info7", "Info8"};

// Returning the shown names as a set lets one comparison catch both a missing object and one that
// should have been hidden, whatever order the names are listed in.
std::set<std::string> shownOf(const Game& g, const char* const* names, size_t n) {
  std::set<std::string> out;
  for (size_t i = 0; i < n; ++i)
    if (g.shown(names[i])) out.insert(names[i]);
  return out;
}

}  // namespace

// Each row goes through the full life of an item: refused at one below the price, bought at
// exactly the price, selected by a further press, then deselected by pressing the default item of
// the same group.
TEST(Store, EachItemWantsItsPriceThenIsBoughtForExactlyItThenSelected) {
  const struct {
    const char* tab;
    const char* button;
    int price;
    const char* currency;
    const char* owned;
    const char* selection;
    const char* value;
    const char* notice;
    const char* icon;
    const char* defaultButton;  // the group's selection before
  } items[] = {
      {"ShowCharacters", "BuyHat1", 150, "Coins", "Hat1Bought", "CharacterSelected", "sHat1", "Not1", "coin2",
       "SelectDefault"},
      {"ShowCharacters", "BuyHat2", 300, "Coins", "Hat2Bought", "CharacterSelected", "sHat2", "Not2", "coin3",
       "SelectDefault"},
      {"ShowCharacters", "BuyBanded", 500, "Coins", "bandedBought", "CharacterSelected", "banded", "Not3", "coin4",
       "SelectDefault"},
      {"ShowCharacters", "BuyGalactic", 15, "Gems", "galacticBought", "CharacterSelected", "galactic", "Not4", "gem5",
       "SelectDefault"},
      {"ShowEnemies", "BuyEnemy1", 200, "Coins", "Enemy1Bought", "EnemySelected", "Enemy1", "Not1", "coin2",
       "SelectDefaultEnemy"},
      {"ShowEnemies", "BuyEnemy2", 420, "Coins", "Enemy2Bought", "EnemySelected", "Enemy2", "Not2", "coin3",
       "SelectDefaultEnemy"},
      {"ShowEnemies", "BuyEnemy3", 10, "Gems", "Enemy3Bought", "EnemySelected", "Enemy3", "Not3", "gem4",
       "SelectDefaultEnemy"},
      {"ShowBackpacks", "BuyBackpack1", 100, "Coins", "Backpack1Bought", "BackpackSelected", "backp1", "Not1", "coin2",
       "SelectDefaultBackPack"},
      {"ShowBackpacks", "BuyBackpack2", 250, "Coins", "Backpack2Bought", "BackpackSelected", "backp2", "Not2", "coin3",
       "SelectDefaultBackPack"},
      {"ShowBackpacks", "BuyBackpack3", 425, "Coins", "Backpack3Bought", "BackpackSelected", "backp3", "Not3", "coin4",
       "SelectDefaultBackPack"},
      {"ShowBackpacks", "BuyBackpack4", 540, "Coins", "Backpack4Bought", "BackpackSelected", "backp4", "Not4", "coin5",
       "SelectDefaultBackPack"},
      {"ShowBackpacks", "BuyBackpack5", 6, "Gems", "Backpack5Bought", "BackpackSelected", "backp5", "Not5", "gem6",
       "SelectDefaultBackPack"},
      {"ShowBackpacks", "BuyBackpack6", 13, "Gems", "Backpack6Bought", "BackpackSelected", "backp6", "Not6", "gem7",
       "SelectDefaultBackPack"},
  };
  for (const auto& it : items) {
    SCOPED_TRACE(it.button);
    // The other currency is filled with 9999, so a purchase that looked at or drew from the wrong
    // balance would show up, either as a sale that should be refused or as a changed total.
    const std::string other = std::string(it.currency) == "Coins" ? "Gems" : "Coins";
    const std::string total = std::string(it.currency) == "Coins" ? "CoinsText" : "GemsText";
    // Every item gets a new game, so no purchase or selection carries over. For BuyHat1 the
    // profile starts with 149 Coins and 9999 Gems.
    Game g("en", [&](ProfileStore& p) {
      p.setInt(it.currency, it.price - 1);
      p.setInt(other, 9999);
    });
    g.t->start(2);
    g.tap(it.tab);
    // An assertion rather than an expectation, because none of the steps below mean anything if
    // the button is not on the open panel.
    ASSERT_TRUE(g.shown(it.button));
    EXPECT_EQ(g.label(std::string(it.button) + "Label"), std::to_string(it.price));
    EXPECT_TRUE(g.shown(it.icon));
    expectLook(g, it.defaultButton, "Selected", true);

    // One short: nothing is written, and the slot's notice shows for 2 s of game time.
    g.tap(it.button);
    EXPECT_EQ(g.profile().getInt(it.currency), it.price - 1);
    // The key itself must be absent. Reading its value would not tell a key that was never written
    // from one written with some other content.
    EXPECT_FALSE(g.profile().hasKey(it.owned));
    EXPECT_EQ(g.label(total), std::to_string(it.price - 1));
    EXPECT_TRUE(g.shown(it.notice));
    EXPECT_EQ(g.state(it.button), tandleberry::ButtonsAnim::kPressState) << "the press animation plays";
    // The game runs at 60 frames a second, so 100 frames are about 1.67 s and 30 more make about
    // 2.17 s. The two checks close in on the 2 s limit from both sides.
    g.frames(100);
    EXPECT_TRUE(g.shown(it.notice)) << "1.7 s";
    g.frames(30);
    EXPECT_FALSE(g.shown(it.notice)) << "2.2 s";

    // Exactly the price, earned while the store is open (the balance is read again at the press).
    g.profile().setInt(it.currency, it.price);
    // The same Game goes on after the refusal, which shows that a refused press leaves nothing
    // behind to block a later purchase.
    g.tap(it.button);
    EXPECT_EQ(g.profile().getInt(it.currency), 0);
    EXPECT_EQ(g.profile().getInt(other), 9999);
    EXPECT_EQ(g.profile().getString(it.owned), "bought");
    EXPECT_EQ(g.label(total), "0");
    // The earlier notice had already run out, so this proves that a successful purchase raises no
    // new one.
    EXPECT_FALSE(g.shown(it.notice));
    EXPECT_EQ(g.profile().getString(it.selection), "default") << "bought is not selected yet";
    expectLook(g, it.button, "Select", false);
    // The fourth backpack's icon is the panel's to hide, the next time it is shown.
    const bool iconStays = std::string(it.icon) == "coin5";
    // The other icons must vanish with the purchase itself. Only the row with coin5, which is
    // BuyBackpack4, expects its icon to be still there at this point.
    EXPECT_EQ(g.shown(it.icon), iconStays);
    // Pressing the tab of the panel that is already open shows the panel again, and that works out
    // the icons afresh from what is owned.
    g.tap(it.tab);
    EXPECT_FALSE(g.shown(it.icon));

    // The next press selects it, and the default item goes back to the select look.
    g.tap(it.button);
    EXPECT_EQ(g.profile().getString(it.selection), it.value);
    expectLook(g, it.button, "Selected", true);
    expectLook(g, it.defaultButton, "Select", false);
    // Selecting is free: the balance was brought to 0 by the purchase and has to stay there, not
    // go below.
    EXPECT_EQ(g.profile().getInt(it.currency), 0);
    // Selecting the default again swaps the looks back.
    g.tap(it.defaultButton);
    EXPECT_EQ(g.profile().getString(it.selection), "default");
    expectLook(g, it.button, "Select", false);
    expectLook(g, it.defaultButton, "Selected", true);
  }
}

// Unlike the other items a spell never becomes owned, so each press is a new purchase that adds
// one to the count and takes 50 coins. With a count of 3 and 120 coins, one press gives 4 and 70.
TEST(Store, SpellsAreBoughtAgainAndAgainAndCounted) {
  const struct {
    const char* button;
    const char* countKey;
    const char* boughtKey;
    const char* countLabel;
    const char* notice;
    // An empty optional leaves the key out of the profile, which is a different starting point
    // from a stored 0.
    std::optional<int> before;
    int coins;
    int after;  // the count after the press
    int coinsAfter;
  } cases[] = {
      {"BuyPower", "PowerCount", "PowerBought", "PowerCount", "Not0", std::nullopt, 50, 1, 0},
      {"BuyPower", "PowerCount", "PowerBought", "PowerCount", "Not0", 3, 120, 4, 70},
      {"BuyPotion", "PotionCount", "PotionBought", "PotionCount", "Not1", std::nullopt, 50, 1, 0},
      {"BuyPotion", "PotionCount", "PotionBought", "PotionCount", "Not1", 3, 50, 4, 0},
      // A count at its limit cannot grow: the coins are not taken for nothing.
      {"BuyPotion", "PotionCount", "PotionBought", "PotionCount", "Not1", kIntMax, 50, kIntMax, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.before.value_or(-1)));
    Game g("en", [&](ProfileStore& p) {
      p.setInt("Coins", c.coins);
      if (c.before) p.setInt(c.countKey, *c.before);
    });
    g.t->start(2);
    // The fallback of -1 makes a key that is still missing visible, since a fallback of 0 would
    // look the same as the expected value.
    EXPECT_EQ(g.profile().getInt(c.countKey, -1), c.before.value_or(0)) << "a missing count is written as 0";
    g.tap("ShowSpells");
    EXPECT_EQ(g.label(c.countLabel), std::to_string(c.before.value_or(0)));
    g.tap(c.button);
    EXPECT_EQ(g.profile().getInt(c.countKey), c.after);
    EXPECT_EQ(g.profile().getInt("Coins"), c.coinsAfter);
    EXPECT_EQ(g.label(c.countLabel), std::to_string(c.after));
    // Unchanged coins mean that the press was refused. Among these cases that is only the one with
    // the count at its limit, and no purchase mark may be written there.
    EXPECT_EQ(g.profile().getString(c.boughtKey), c.coins == c.coinsAfter ? "" : "bought");
    EXPECT_EQ(g.label(std::string(c.button) + "Label"), "50") << "a spell keeps its price";
    // Both price icons stay after the purchase, because a spell can be bought again and its price
    // still applies.
    EXPECT_TRUE(g.shown("coin1"));
    EXPECT_TRUE(g.shown("coin2"));
    // With less than 50 left, the notice of the spell's slot.
    g.profile().setInt("Coins", 49);
    g.tap(c.button);
    EXPECT_EQ(g.profile().getInt(c.countKey), c.after);
    EXPECT_EQ(g.profile().getInt("Coins"), 49);
    EXPECT_TRUE(g.shown(c.notice));
    // Another panel hides the notice at once.
    g.tap("ShowMaps");
    EXPECT_FALSE(g.shown(c.notice));
  }
}

// Price icons depend on the profile and are listed for each case, while info buttons depend only
// on the panel and are listed once for all cases.
TEST(Store, EachPanelShowsThePriceIconsOfWhatIsNotOwnedAndItsInfoButtons) {
  using Set = std::set<std::string>;
  // The lookups use at, which throws for an unknown key, so a control added to a case below needs
  // an entry here too.
  const std::map<std::string, Set> infos = {
      {"ShowCharacters", {"Info5"}},
      {"ShowEnemies", {}},
      {"ShowBackpacks", {"Info1", "Info2", "Info3", "Info4", "Info5", "Info6", "Info7", "Info8"}},
      {"ShowSpells", {"Info1", "Info2"}},
      {"ShowMaps", {"Info1"}},
      {"ShowCoinsGems", {"Info1", "Info2"}},
      {"PlusCoins", {"Info1", "Info2"}},
      {"PlusGems", {"Info1", "Info2"}},
  };
  // In the last case sHat1 is selected without a purchase, which is enough to hide coin2, and the
  // bought Hat2 hides coin3, so coin4 and gem5 remain. Enemy3Bought holds a text other than
  // "bought" and counts as not owned, so gem4 stays.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> keys;
    std::map<std::string, Set> icons;  // by the control that opens the panel
  } cases[] = {
      {"nothing owned",
       {},
       {{"ShowCharacters", {"coin2", "coin3", "coin4", "gem5"}},
        {"ShowEnemies", {"coin2", "coin3", "gem4"}},
        {"ShowBackpacks", {"coin2", "coin3", "coin4", "coin5", "gem6", "gem7"}},
        {"ShowSpells", {"coin1", "coin2"}},
        {"ShowMaps", {}},
        {"ShowCoinsGems", {}}}},
      {"everything owned",
       {{"Hat1Bought", "bought"},
        {"Hat2Bought", "bought"},
        {"bandedBought", "bought"},
        {"galacticBought", "bought"},
        {"Enemy1Bought", "bought"},
        {"Enemy2Bought", "bought"},
        {"Enemy3Bought", "bought"},
        {"Backpack1Bought", "bought"},
        {"Backpack2Bought", "bought"},
        {"Backpack3Bought", "bought"},
        {"Backpack4Bought", "bought"},
        {"Backpack5Bought", "bought"},
        {"Backpack6Bought", "bought"},
        {"PowerBought", "bought"},
        {"PotionBought", "bought"}},
       {{"ShowCharacters", {}},
        {"ShowEnemies", {}},
        {"ShowBackpacks", {}},
        {"ShowSpells", {"coin1", "coin2"}},
        {"PlusGems", {}}}},
      {"some owned, one look selected without its purchase",
       {{"Hat2Bought", "bought"},
        {"CharacterSelected", "sHat1"},
        {"Enemy1Bought", "bought"},
        {"Backpack4Bought", "bought"},
        {"Backpack5Bought", "bought"},
        {"Enemy3Bought", "not"}},
       {{"ShowCharacters", {"coin4", "gem5"}},
        {"ShowEnemies", {"coin3", "gem4"}},
        {"ShowBackpacks", {"coin2", "coin3", "coin4", "gem7"}},
        {"PlusCoins", {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Game g("en", [&](ProfileStore& p) {
      for (const auto& [key, value] : c.keys) p.setString(key, value);
    });
    g.t->start(2);
    // The store opens on the characters.
    EXPECT_EQ(shownOf(g, kIcons, std::size(kIcons)), c.icons.at("ShowCharacters"));
    EXPECT_EQ(shownOf(g, kInfos, std::size(kInfos)), infos.at("ShowCharacters"));
    // Every way round twice, so a panel shown after any other shows the same.
    for (int round = 0; round < 2; ++round)
      for (const auto& [control, expected] : c.icons) {
        // The map is walked in name order. In the last case that is PlusCoins, ShowBackpacks,
        // ShowCharacters, ShowEnemies, so in the second round PlusCoins follows the enemies and no
        // longer the opening panel.
        SCOPED_TRACE(control);
        g.tap(control);
        EXPECT_EQ(shownOf(g, kIcons, std::size(kIcons)), expected);
        EXPECT_EQ(shownOf(g, kInfos, std::size(kInfos)), infos.at(control));
      }
  }
}

// The lock hangs on the purchase of another item, the galactic character, and the seventh backpack
// has no price of its own: once unlocked, its first press selects it.
TEST(Store, TheSeventhBackpackIsLockedUntilTheGalacticCharacterIsBought) {
  const struct {
    const char* locale;
    const char* locked;
    const char* unlocked;
    const char* selected;
  } cases[] = {
      {"en", "You need to buy the galactic character to unlock this backpack",
       "This backpack can store:\n\n∞ common fruits\n25 Rare fruits\n20 Epic fruits\n15 Legendary fruits", "Selected"},
      {"es", "Necesitas comprar el personaje galáctico para desbloquear esta mochila",
       "Esta mochila puede almacenar:\n\n∞ frutas comunes\n25 frutas raras\n20 frutas épicas\n15 frutas legendarias",
       "Seleccionado"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // 15 gems are exactly the price of the galactic character, so the purchase further down needs
    // no other preparation.
    Game g(c.locale, [](ProfileStore& p) { p.setInt("Gems", 15); });
    g.t->start(2);
    g.tap("ShowBackpacks");
    EXPECT_TRUE(g.shown("LockPanel"));
    EXPECT_FALSE(g.usable("BuyBackpack7"));
    // The press on the locked button is made all the same, to show that it has no effect and is
    // not merely drawn as unavailable.
    g.tap("BuyBackpack7");
    EXPECT_EQ(g.profile().getString("BackpackSelected"), "default");
    g.tap("Info8");
    EXPECT_TRUE(g.shown("InfoBubble8"));
    EXPECT_EQ(g.label("InfoBubble8Text"), c.locked);
    // Another bubble opens beside it; a second press closes one.
    g.tap("Info1");
    EXPECT_TRUE(g.shown("InfoBubble1"));
    EXPECT_TRUE(g.shown("InfoBubble8"));
    g.tap("Info8");
    EXPECT_FALSE(g.shown("InfoBubble8"));
    EXPECT_TRUE(g.shown("InfoBubble1"));
    // Opens the eighth bubble again, so that two bubbles are up when the panel changes and both
    // have to close.
    g.tap("Info8");

    // The purchase takes effect on the lock the next time the panel is shown.
    g.tap("ShowCharacters");
    EXPECT_FALSE(g.shown("InfoBubble1")) << "a panel change closes every bubble";
    EXPECT_FALSE(g.shown("InfoBubble8"));
    g.tap("BuyGalactic");
    // If the purchase failed, every unlocking check below would fail for a reason that has nothing
    // to do with the lock.
    ASSERT_EQ(g.profile().getString("galacticBought"), "bought");
    g.tap("ShowBackpacks");
    EXPECT_FALSE(g.shown("LockPanel"));
    EXPECT_TRUE(g.usable("BuyBackpack7"));
    // The same button and bubble now have to give the other text, so the wording must follow the
    // purchase and not stay as it was when the scene opened.
    g.tap("Info8");
    EXPECT_EQ(g.label("InfoBubble8Text"), c.unlocked);
    g.tap("BuyBackpack7");
    EXPECT_EQ(g.profile().getString("BackpackSelected"), "backp7");
    EXPECT_EQ(g.label("BuyBackpack7Label"), c.selected);
    // A repeated press on a selected item must not toggle it off or fall back to the default.
    g.tap("BuyBackpack7");
    EXPECT_EQ(g.profile().getString("BackpackSelected"), "backp7") << "selected at every press";
  }
}

// The counter goes up by one on each exit and returns to 0 on the one that would make it 7: 5
// becomes 6 without a request, 6 becomes 0 with one. A missing counter behaves like 0.
TEST(Store, EverySeventhExitAsksForAnInterstitialAndEveryExitLeadsToTheMainMenu) {
  const struct {
    std::optional<int> before;
    int after;
    bool asked;
  } cases[] = {{std::nullopt, 1, false}, {0, 1, false}, {5, 6, false}, {6, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.value_or(-1));
    Game g("en", [&](ProfileStore& p) {
      if (c.before) p.setInt("ShowStoreAd", *c.before);
    });
    ads::HouseAdSettings quick;
    // The latency is kept well below the 30 frames, or half a second, that the test waits. A
    // slower load would leave nothing to show at the exit, and the last case would fail.
    quick.latencySeconds = 0.1f;
    // The ads are in place before the store starts, because its interstitial loads while the store
    // is open.
    tandleberry::provideHouseAds(g.engine(), quick);
    g.t->start(2);
    g.frames(30);  // the store's interstitial has loaded
    g.tap("Back");
    // The scene change does not wait for the interstitial: the main menu is already the current
    // scene in the case that asks for one too.
    EXPECT_EQ(g.scene(), 0);
    EXPECT_EQ(g.profile().getInt("ShowStoreAd", -1), c.after);
    // The seventh exit shows the interstitial, up over the main menu.
    g.frames(1);
    // The interstitial suspends the game while it is up, so the flag tells whether one is showing.
    // The cases that ask for none must leave the game running.
    EXPECT_EQ(g.t->suspended(), c.asked);
  }
}

// Labels get their text in several ways, so each is read after the event that sets it: at the
// opening, after a purchase, after a selection, when a bubble opens and when a press is refused.
TEST(Store, EveryTextIsInThePlayersLanguage) {
  const struct {
    const char* locale;
    const char* select;
    const char* selected;
    std::vector<std::pair<std::string, std::string>> labels;  // name → text, on the panel opened first
    const char* spell;                                        // info 1 on the spells panel
    const char* map;                                          // and on the maps panel
    const char* gems;                                         // info 2 on the coins-and-gems panel
  } cases[] = {
      {"en",
       "Select",
       "Selected",
       {{"StoreTitle", "Store"},
        {"BackLabel", "Back"},
        {"ShowCharactersLabel", "Characters"},
        {"ShowEnemiesLabel", "Enemies"},
        {"ShowBackpacksLabel", "Backpacks"},
        {"ShowSpellsLabel", "Spells"},
        {"ShowMapsLabel", "Maps"},
        {"ShowCoinsGemsLabel", "Coins & gems"}},
       "This spell allows you to kill one enemy per game",
       "Jungle map - On this map the fruits give the following score:\n\ncommon fruits: 1 point\nrare fruits: 3 "
       "points\nepic fruits: 5 points\nlegendary fruits: 8 points",
       "Watch an ad to get 2 gems of reward"},
      {"es",
       "Seleccionar",
       "Seleccionado",
       {{"StoreTitle", "Tienda"},
        {"BackLabel", "Volver"},
        {"ShowCharactersLabel", "Personajes"},
        {"ShowEnemiesLabel", "Enemigos"},
        {"ShowBackpacksLabel", "Mochilas"},
        {"ShowSpellsLabel", "Hechizos"},
        {"ShowMapsLabel", "Mapas"},
        {"ShowCoinsGemsLabel", "Monedas y gemas"}},
       "Este hechizo te permite eliminar un enemigo por partida",
       "Mapa de la jungla - En este mapa las frutas otorgan las siguientes puntuaciones:\n\nFrutas comunes: 1 "
       "punto\nFrutas raras: 3 puntos\nFrutas épicas: 5 puntos\nFrutas legendarias: 8 puntos",
       "Mira un anuncio para obtener 2 gemas de recompensa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // The coins pay for the first hat during the test, while Enemy2 is owned from the start, so
    // the select text is checked both after a purchase and as read from the profile.
    Game g(c.locale, [](ProfileStore& p) {
      p.setInt("Coins", 1000);
      p.setString("Enemy2Bought", "bought");
    });
    g.t->start(2);
    for (const auto& [name, text] : c.labels) EXPECT_EQ(g.label(name), text) << name;
    EXPECT_EQ(g.label("SelectDefaultLabel"), c.selected);
    // The first press buys and leaves the select text, and the second one selects. The default
    // item's label has to change along with it.
    g.tap("BuyHat1");
    EXPECT_EQ(g.label("BuyHat1Label"), c.select);
    g.tap("BuyHat1");
    EXPECT_EQ(g.label("BuyHat1Label"), c.selected);
    EXPECT_EQ(g.label("SelectDefaultLabel"), c.select);
    g.tap("ShowEnemies");
    EXPECT_EQ(g.label("BuyEnemy2Label"), c.select) << "owned at the store's opening";
    EXPECT_EQ(g.label("SelectDefaultEnemyLabel"), c.selected);
    g.tap("ShowBackpacks");
    EXPECT_EQ(g.label("BuyBackpack7Label"), c.select) << "always selectable";
    g.tap("ShowSpells");
    g.tap("Info1");
    EXPECT_EQ(g.label("InfoBubble1Text"), c.spell);
    g.tap("ShowMaps");
    EXPECT_EQ(g.label("SelectDefaultMapLabel"), c.selected);
    // The same Info1 button serves several panels, so what it opens depends on the panel that is
    // showing.
    g.tap("Info1");
    EXPECT_TRUE(g.shown("MapBubble"));
    EXPECT_FALSE(g.shown("InfoBubble1")) << "the map has a bubble of its own";
    EXPECT_EQ(g.label("MapBubbleText"), c.map);
    g.tap("PlusGems");
    g.tap("Info2");
    EXPECT_EQ(g.label("InfoBubble2Text"), c.gems);
    // Without coins the next press on BuyHat2 is refused, which brings up the notice whose text is
    // checked last.
    g.profile().setInt("Coins", 0);
    g.tap("ShowCharacters");
    g.tap("BuyHat2");
    EXPECT_EQ(g.label("Not2Text"), std::string(c.locale) == "es" ? "Aún no te alcanza" : "You can't afford it yet");
  }
}

TEST(Store, EveryTextFitsItsBoxInBothLanguages) {
  // The test measures with SDL_ttf directly, so the library has to be running. It is started here
  // only if nothing has done so already.
  ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
  Fonts fonts;
  // The boxes are measured on a 1920 by 1080 canvas, independent of the 1280 by 720 window that
  // the fixture runs with.
  const Canvas canvas = Canvas::forScreen(1920, 1080);
  // Whether the label's text fits its box at the size the engine gives it (no smaller than its
  // least size, where a text that still does not fit would run out of its box).
  auto fits = [&](const Text& t) {
    float scale = 1;
    // The call also fills in scale, which turns the text's own units into pixels. The sizes below
    // depend on it, so this has to come first.
    const Rect box = t.gameObject().getComponent<UiRect>()->rect(canvas, &scale);
    TextRequest r;
    r.text = t.text;
    r.pixels = static_cast<int>(std::lround(t.fontSize * scale));
    // A text with no least size of its own may shrink to 0.6 of its font size: 40 at scale 1 may
    // go down to 24 pixels.
    r.minPixels = static_cast<int>(std::lround((t.minFontSize > 0 ? t.minFontSize : t.fontSize * 0.6f) * scale));
    // A thin outline must not round away to nothing: 0.4 pixels would round to 0 and is raised to
    // 1, while a text without an outline keeps 0.
    r.outline = t.outline > 0 ? std::max(1, static_cast<int>(std::lround(t.outline * scale))) : 0;
    r.boxWidth = static_cast<int>(std::lround(box.w));
    r.boxHeight = static_cast<int>(std::lround(box.h));
    const FittedText fitted = fitText(fonts, r);
    // The result is measured again with the font at the fitted size rather than taken on trust,
    // because fitting stops at the least size even when the text is still too large.
    TTF_Font* font = fonts.get(fitted.pixels, 0);
    // The line count starts at 1 because a text without any line break is still one line, and each
    // break found adds another.
    int lines = 1, widest = 0;
    size_t start = 0;
    while (true) {
      const size_t end = fitted.lines.find('\n', start);
      // For the last line end is npos, and handing it on as the length takes the rest of the text.
      // For the others the length is the distance to the break.
      const std::string line = fitted.lines.substr(start, end == std::string::npos ? end : end - start);
      int w = 0, h = 0;
      // An empty line, as between the paragraphs of the info texts, has no width to measure but
      // still counts towards the height.
      if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
      widest = std::max(widest, w);
      if (end == std::string::npos) break;
      ++lines;
      start = end + 1;
    }
    // The outline takes room on both sides, so a box 300 pixels wide with an outline of 2 leaves
    // 296 for the widest line. The height is the number of lines times the font's line spacing.
    return widest <= r.boxWidth - 2 * r.outline && lines * TTF_FontLineSkip(font) <= r.boxHeight;
  };
  auto checkShown = [&](Game& g, const std::string& when) {
    for (const auto& o : g.t->scene().objects()) {
      const Text* t = o->getComponent<Text>();
      // Inactive objects are skipped, so only the texts of the panel now open are measured. That
      // is why the caller has to bring up each panel, bubble and notice in turn.
      if (!t || !o->activeInHierarchy() || t->text.empty()) continue;
      EXPECT_TRUE(fits(*t)) << when << ": " << o->name() << " \"" << t->text << "\"";
    }
  };
  for (const char* locale : {"en", "es"}) {
    SCOPED_TRACE(locale);
    Game g(locale, [](ProfileStore& p) {
      // The largest amounts give totals and counts of ten digits, the longest numbers those labels
      // can be asked to hold.
      p.setInt("Coins", 2147483647);
      p.setInt("Gems", 2147483647);
      p.setInt("PowerCount", 2147483647);
      p.setString("galacticBought", "bought");
      p.setString("Hat1Bought", "bought");
    });
    g.t->start(2);
    // Every panel with every info bubble it has open, and every notice up.
    for (const char* tab :
         {"ShowCharacters", "ShowEnemies", "ShowBackpacks", "ShowSpells", "ShowMaps", "ShowCoinsGems"}) {
      g.tap(tab);
      // Only the info buttons on the open panel are pressed. The panel change has closed the
      // bubbles of the last one, so each press opens a bubble and never closes one.
      for (const char* info : kInfos)
        if (g.shown(info)) g.tap(info);
      // The notices are switched on by hand, since with this much money no press would be refused
      // and each notice would vanish after 2 s anyway.
      for (int i = 0; i < 8; ++i) g.get("Not" + std::to_string(i)).setActive(true);
      g.frames(1);
      checkShown(g, tab);
    }
    // The seventh backpack's other text, and the selected looks.
    g.profile().setString("galacticBought", "");
    g.tap("ShowBackpacks");
    g.tap("Info8");
    g.tap("BuyHat1");
    checkShown(g, "locked");
    g.tap("ShowCharacters");
    // The first hat is already owned in this profile, so a single press selects it and two labels
    // change their text.
    g.tap("BuyHat1");
    checkShown(g, "selected");
  }
}

// The rows are matched by position with the animation table in ButtonsAnim, so both lists must
// keep the same order.
TEST(Store, EachPressAnimationPlaysOnItsOwnButton) {
  // Control → the name its press plays; the reward places have no button of their own yet.
  const struct {
    // The panel opened first. To test a tab button, the row names a different tab here, so that
    // the press under test is a real change of panel.
    const char* tab;
    const char* control;
    const char* animation;
  } presses[] = {
      {"ShowCharacters", "SelectDefault", "ch1"},
      {"ShowCharacters", "BuyHat1", "ch2"},
      {"ShowCharacters", "BuyHat2", "ch3"},
      {"ShowCharacters", "BuyBanded", "ch4"},
      {"ShowCharacters", "BuyGalactic", "ch5"},
      {"ShowEnemies", "SelectDefaultEnemy", "enem1"},
      {"ShowEnemies", "BuyEnemy1", "enem2"},
      {"ShowEnemies", "BuyEnemy2", "enem3"},
      {"ShowEnemies", "BuyEnemy3", "enem4"},
      {"ShowBackpacks", "SelectDefaultBackPack", "bp1"},
      {"ShowBackpacks", "BuyBackpack1", "bp2"},
      {"ShowBackpacks", "BuyBackpack2", "bp3"},
      {"ShowBackpacks", "BuyBackpack3", "bp4"},
      {"ShowBackpacks", "BuyBackpack4", "bp5"},
      {"ShowBackpacks", "BuyBackpack5", "bp6"},
      {"ShowBackpacks", "BuyBackpack6", "bp7"},
      {"ShowBackpacks", "BuyBackpack7", "bp8"},
      {"ShowCoinsGems", nullptr, "cin1"},
      {"ShowCoinsGems", nullptr, "cin2"},
      {"ShowSpells", "BuyPower", "spell1"},
      {"ShowSpells", "BuyPotion", "spell2"},
      {"ShowMaps", "SelectDefaultMap", "map1"},
      {"ShowEnemies", "ShowCharacters", "chpanel"},
      {"ShowEnemies", "ShowBackpacks", "bpanel"},
      {"ShowCharacters", "ShowEnemies", "enempanel"},
      {"ShowEnemies", "ShowSpells", "spanel"},
      {"ShowEnemies", "ShowMaps", "mapanel"},
      {"ShowEnemies", "ShowCoinsGems", "cgpanel"},
      {"ShowEnemies", "PlusCoins", "pluscoins"},
      {"ShowEnemies", "PlusGems", "plusgems"},
  };
  // An animation added to the table without a row here stops the build, where otherwise it would
  // go untested.
  static_assert(std::size(presses) == std::size(tandleberry::ButtonsAnim::kAnimations));
  // The galactic character is owned so that BuyBackpack7 is unlocked and its press reaches the
  // animation.
  Game g("en", [](ProfileStore& p) { p.setString("galacticBought", "bought"); });
  g.t->start(2);
  auto* anim = g.t->scene().findObjectOfType<tandleberry::ButtonsAnim>();
  ASSERT_NE(anim, nullptr);
  std::set<const Animator*> distinct;
  for (size_t i = 0; i < std::size(presses); ++i) {
    const auto& p = presses[i];
    SCOPED_TRACE(p.animation);
    EXPECT_STREQ(tandleberry::ButtonsAnim::kAnimations[i].name, p.animation) << "compared in the table's order";
    // The table holds pointers to members, so each entry has to be applied to the ButtonsAnim
    // object of this scene to reach its Animator.
    const Animator* a = (anim->*tandleberry::ButtonsAnim::kAnimations[i].animation).get();
    ASSERT_NE(a, nullptr);
    distinct.insert(a);
    g.tap(p.tab);
    g.frames(30);  // the tab's own press has played out
    if (p.control) {
      EXPECT_EQ(&a->gameObject(), g.object(p.control)) << "on the button it belongs to";
      g.tap(p.control);
    } else {
      // With no button to press, the animation is started by its name, and one frame is run so
      // that the Animator can change state.
      anim->init(p.animation);
      g.frames(1);
    }
    EXPECT_EQ(a->currentStateName(), tandleberry::ButtonsAnim::kPressState);
    g.frames(4);
    // Four frames in, the press must be visible in the scale. Checking the state name alone would
    // pass for an animation that moves nothing.
    EXPECT_NE(a->gameObject().localScale().y, 1.0f) << "it squashes";
    // A press while it plays lets it go on; then it comes to rest at its own size.
    anim->init(p.animation);
    g.frames(30);
    EXPECT_EQ(a->currentStateName(), "idle");
    // The comparison is exact on purpose: a button that came to rest slightly off its own size
    // would drift further with every press.
    EXPECT_EQ(a->gameObject().localScale().x, 1.0f);
    EXPECT_EQ(a->gameObject().localScale().y, 1.0f);
  }
  // If two names led to the same Animator the set would be smaller than the list, even though each
  // row had passed by itself.
  EXPECT_EQ(distinct.size(), std::size(presses)) << "one animation per name";
  // A name of none, or one in another case, plays nothing.
  for (const char* name : {"no such name", "Ch1"}) {
    // Names are compared with their case, so "Ch1" must not start what "ch1" starts. After each
    // try every Animator is checked, not just the likely one.
    anim->init(name);
    g.frames(1);
    for (const auto& e : tandleberry::ButtonsAnim::kAnimations)
      EXPECT_EQ((anim->*e.animation)->currentStateName(), "idle") << name << " played " << e.name;
  }
}

// The choice has to survive two scene changes: it is made in the store, then read by the play
// scene, which is reached through the main menu.
TEST(Store, AGameFromTheMainMenuWearsTheLookAndTheBackpackBoughtAndSelected) {
  const struct {
    // The money covers the row's purchases exactly: 150 for the hat and 100 for the backpack make
    // 250, and the second row needs 425 coins and 15 gems. Both balances must therefore end at 0.
    int coins, gems;
    const char* character;
    const char* backpackTab;
    const char* backpack;
    const char* idle;  // the character's picture in play
    const char* pack;
    int rare, epic, legendary;
  } cases[] = {
      {250, 0, "BuyHat1", "ShowBackpacks", "BuyBackpack1", "hero_shat1_idle", "backpack_1_idle", 6, 4, 2},
      {425, 15, "BuyGalactic", "ShowBackpacks", "BuyBackpack3", "hero_galactic_idle", "backpack_3_idle", 12, 8, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.character);
    Game g("en", [&](ProfileStore& p) {
      p.setInt("Coins", c.coins);
      p.setInt("Gems", c.gems);
    });
    g.t->start(0);
    g.tap("Store");
    ASSERT_EQ(g.scene(), 2);
    g.tap(c.character);
    // The first press buys the look and this one selects it. The backpack below takes two presses
    // for the same reason.
    g.tap(c.character);
    g.tap(c.backpackTab);
    g.tap(c.backpack);
    g.tap(c.backpack);
    EXPECT_EQ(g.profile().getInt("Coins"), 0);
    EXPECT_EQ(g.profile().getInt("Gems"), 0);
    g.tap("Back");
    ASSERT_EQ(g.scene(), 0);
    g.tap("Play");
    ASSERT_EQ(g.scene(), 1);
    // The player is looked up only after the play scene has loaded, because each scene has its own
    // objects.
    auto* hero = g.t->scene().findWithTag("Player")->getComponent<tandleberry::Player>();
    EXPECT_EQ(hero->idle->name, c.idle);
    EXPECT_EQ(hero->BackPackIdle->name, c.pack);
    auto* room = g.t->scene().findObjectOfType<tandleberry::BackPackLimits>();
    EXPECT_EQ(room->rare1, c.rare);
    // Despite their names, rare2 holds the limit for epic fruits and rare3 the one for legendary
    // fruits.
    EXPECT_EQ(room->rare2, c.epic);
    EXPECT_EQ(room->rare3, c.legendary);
    EXPECT_EQ(g.label("fTxt1"), std::to_string(c.rare));
  }
}

namespace {
// Every key of a profile file and its value, as text.
std::map<std::string, std::string> profileFile(const std::string& path) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "select key, value from profile", -1, &s, nullptr);
    // The statement stays null if the query could not be prepared. The map then comes back empty,
    // and the callers' use of at throws instead of comparing nothing with nothing.
    while (s && sqlite3_step(s) == SQLITE_ROW)
      out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    sqlite3_finalize(s);
  }
  // Closed outside the condition, because SQLite usually hands out a connection even when opening
  // fails, and that one has to be released as well.
  sqlite3_close(db);
  return out;
}
}  // namespace

// One game is played and recorded, a second is driven by the recording alone, and the two profile
// files are then compared key by key.
TEST(Store, ARecordedPurchaseReplaysToTheSameProfile) {
  const testing_support::TemporaryFolder scratch;
  // Only a reference to the path, so the folder object above must live as long as the paths are in
  // use.
  const std::string& dir = scratch.path;
  const std::string log = dir + "/purchase.txt";
  // Both games start from the same balances. The recording holds presses and not their results, so
  // a different start would lead to a different profile.
  auto prepare = [](ProfileStore& p) {
    p.setInt("Coins", 800);
    p.setInt("Gems", 20);
  };
  // From the main menu: a look, a backpack a coin short of a second, a spell, then back.
  const std::vector<std::pair<int, std::string>> presses = {
      {5, "Store"},         {20, "BuyHat2"},       {40, "BuyHat2"},     {60, "ShowBackpacks"}, {80, "BuyBackpack3"},
      {95, "BuyBackpack3"}, {110, "BuyBackpack2"}, {130, "ShowSpells"}, {150, "BuyPotion"},    {170, "ShowEnemies"},
      {190, "BuyEnemy3"},   {210, "BuyEnemy3"},    {230, "Back"}};
  {
    // The block destroys the live game before its log is replayed and its profile file is opened.
    Game live("en", prepare, log, "", dir + "/live.db");
    live.t->start(0);
    for (int f = 0; f < 260; ++f) {
      for (const auto& [frame, control] : presses)
        if (frame == f) {
          // Press and release are both queued before the frame is run, so every click falls in one
          // known frame.
          live.t->queueButtonEvent(InputEvent::Kind::Press, control);
          live.t->queueButtonEvent(InputEvent::Kind::Release, control);
        }
      live.frames(1);
    }
    EXPECT_EQ(live.scene(), 0);
  }
  {
    Game replayed("en", prepare, "", log, dir + "/replayed.db");
    replayed.t->start(0);
    // As many frames as in the live game. The last press comes at frame 230, which leaves 30 for
    // the way back to the main menu.
    replayed.frames(260);
  }
  const auto live = profileFile(dir + "/live.db");
  const auto replayed = profileFile(dir + "/replayed.db");
  EXPECT_EQ(live.at("CharacterSelected"), "sHat2");
  EXPECT_EQ(live.at("BackpackSelected"), "backp3");
  EXPECT_EQ(live.at("EnemySelected"), "Enemy3");
  EXPECT_EQ(live.at("PotionCount"), "1");
  // The hat, the third backpack and the potion leave 25 coins. When BuyBackpack2 is pressed only
  // 75 are left of the 250 it costs, so that press must change nothing.
  EXPECT_EQ(live.at("Coins"), std::to_string(800 - 300 - 425 - 50)) << "backp2 was out of reach";
  EXPECT_EQ(live.at("Gems"), "10");
  EXPECT_EQ(live.count("Backpack2Bought"), 0u);
  // Whole maps are compared, so a key that only one of the runs wrote fails the test as well.
  EXPECT_EQ(replayed, live);

  // The README's log, recorded in a window, buys and selects a look and a backpack every time.
  for (const char* run : {"documented-1.db", "documented-2.db"}) {
    // Starting from 500 coins, the first hat for 150 and the first backpack for 100 leave the 250
    // expected below.
    Game g(
        "en", [](ProfileStore& p) { p.setInt("Coins", 500); }, "",
        std::string(TANDLEBERRY_SOURCE_DIR) + "/tests/data/store_purchase.txt", dir + "/" + run);
    g.t->start(0);
    g.frames(540);
  }
  const auto documented = profileFile(dir + "/documented-1.db");
  EXPECT_EQ(documented.at("CharacterSelected"), "sHat1");
  EXPECT_EQ(documented.at("BackpackSelected"), "backp1");
  EXPECT_EQ(documented.at("Coins"), "250");
  // Each run had a profile file of its own, so agreement means that the log gives the same result
  // every time and not that one run read what the other had left.
  EXPECT_EQ(profileFile(dir + "/documented-2.db"), documented);
}
