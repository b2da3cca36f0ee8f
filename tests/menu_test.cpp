// The main menu, the instructions screen and the rate-us prompt, driven headless through the real
// scenes and their real buttons: the first start's defaults, the rate-us counter on its whole
// walk between the menu, the store and game over, the language pickers, a tampered "_language",
// and the instructions page each language gets.

#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/hazards/GOMenu.h"
#include "game/localization/GameMultiLang.h"
#include "game/menus/RateUs.h"
#include "game/scenes/scene_table.h"
#include "tests/support/game_fixture.h"
#include "tests/support/log_capture.h"

using namespace engine;

namespace {

// The game's real scenes on a fresh profile, the system language as given.
struct Game : testing_support::GameFixture {
  explicit Game(const std::string& locale = "en", std::function<void(ProfileStore&)> prepare = {})
      : GameFixture(std::move(prepare), settings(locale)) {}
  static testing_support::GameSettings settings(const std::string& locale) {
    testing_support::GameSettings s;
    s.locale = locale;
    s.seed = 3;
    s.width = 1280;
    s.height = 720;
    return s;
  }
};

using testing_support::LogCapture;

}  // namespace

TEST(MainMenu, FirstStartWritesTheDefaultsAndShowsZerosInTheSystemsLanguage) {
  const struct {
    const char* locale;
    const char* language;
    int index;
    const char* play;
  } cases[] = {{"en", "en", 0, "Play"},      {"es", "sp", 1, "Jugar"}, {"es_MX.UTF-8", "sp", 1, "Jugar"},
               {"es-419", "sp", 1, "Jugar"}, {"fr", "en", 0, "Play"},  {"est", "en", 0, "Play"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    Game g(c.locale);
    g.t->time().timeScale = 0;  // as the results panel leaves it
    g.t->start(0);
    ProfileStore& p = g.profile();
    for (const char* key : {"CharacterSelected", "EnemySelected", "BackpackSelected"})
      EXPECT_EQ(p.getString(key), "default") << key;
    EXPECT_EQ(p.getString("Timer"), "00:00");
    EXPECT_EQ(p.getInt("ShowGoAd", -1), 0);
    EXPECT_EQ(p.getInt("ShowCountDown"), 1);
    EXPECT_EQ(p.getInt("rateUs"), 2) << "1 by the counter's step, 2 at the end";
    EXPECT_EQ(p.getString("_language"), c.language);
    EXPECT_EQ(p.getInt("_language_index", -1), c.index);
    EXPECT_FALSE(p.hasKey("rated"));
    EXPECT_EQ(g.t->time().timeScale, 1.0f);
    EXPECT_EQ(g.label("BestScore"), "0");
    EXPECT_EQ(g.label("BestTime"), "00:00");
    EXPECT_EQ(g.label("CoinsText"), "0");
    EXPECT_EQ(g.label("GemsText"), "0");
    EXPECT_EQ(g.label("PlayLabel"), c.play);
    EXPECT_FALSE(g.shown("RateUsPopup"));
    // The next game opens with its countdown.
    g.tap("Play");
    EXPECT_EQ(g.scene(), 1);
    EXPECT_TRUE(g.shown("CountDownPanel"));
  }
}

TEST(MainMenu, ShowsTheStoredRecordsAndBalancesAndItsButtonsLeadToTheirScenes) {
  Game g("en", [](ProfileStore& p) {
    p.setInt("HighScore", 87);
    p.setString("Timer", "04:12");
    p.setInt("Coins", 1234);
    p.setInt("Gems", 7);
    p.setString("CharacterSelected", "galactic");
  });
  g.t->start(0);
  EXPECT_EQ(g.label("BestScore"), "87");
  EXPECT_EQ(g.label("BestTime"), "04:12");
  EXPECT_EQ(g.label("CoinsText"), "1234");
  EXPECT_EQ(g.label("GemsText"), "7");
  EXPECT_EQ(g.profile().getString("CharacterSelected"), "galactic") << "only missing selections are written";

  // Each way out, and each way back (a tap, or Escape through the same Back button).
  const struct {
    const char* button;
    int scene;
    bool escapeBack;
  } ways[] = {{"Play", 1, false}, {"Store", 2, true}, {"Challenges", 3, false}, {"Instructions", 4, true}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.button);
    g.tap(w.button);
    EXPECT_EQ(g.scene(), w.scene);
    if (w.scene == 1) {
      g.t->loadScene(0);
      g.frames(1);
      continue;
    }
    if (w.escapeBack)
      g.key(SDL_SCANCODE_ESCAPE);
    else
      g.tap("Back");
    EXPECT_EQ(g.scene(), 0);
  }
  g.tap("Exit");
  EXPECT_TRUE(g.t->quitRequested());
}

TEST(RateUs, TheCounterWalksThroughTheMenuTheStoreAndGameOver) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Main menu openings: below 30 a visit adds 2; at 30 or more the prompt shows and the count
  // starts again (0, then 1); once rated, a visit adds 1 and nothing shows, and a count at the
  // 32-bit limit stays there instead of wrapping round.
  const struct {
    const char* what;
    std::optional<std::string> rated;
    int before;
    int openings;
    bool promptAtLast;
    int after;
  } openings[] = {
      {"29, opened once", std::nullopt, 29, 1, false, 31},
      {"29, opened twice", std::nullopt, 29, 2, true, 1},
      {"30", std::nullopt, 30, 1, true, 1},
      {"rated, 100", std::string("true"), 100, 1, false, 101},
      {"rated, at the limit", std::string("true"), kMax, 2, false, kMax},
      {"rated anything else", std::string("yes"), 30, 1, true, 1},
  };
  for (const auto& c : openings) {
    SCOPED_TRACE(c.what);
    Game g("en", [&](ProfileStore& p) {
      p.setInt("rateUs", c.before);
      if (c.rated) p.setString("rated", *c.rated);
    });
    g.t->start(0);
    for (int i = 1; i < c.openings; ++i) {
      g.t->loadScene(0);
      g.frames(1);
    }
    EXPECT_EQ(g.shown("RateUsPopup"), c.promptAtLast);
    EXPECT_EQ(g.profile().getInt("rateUs"), c.after);
  }

  // The store button adds 1 before the store loads; coming back adds 2 more.
  {
    Game g("en", [](ProfileStore& p) { p.setInt("rateUs", 5); });
    g.t->start(0);
    EXPECT_EQ(g.profile().getInt("rateUs"), 7);
    g.tap("Store");
    EXPECT_EQ(g.profile().getInt("rateUs"), 8);
    g.key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(g.scene(), 0);
    EXPECT_EQ(g.profile().getInt("rateUs"), 10);
  }
  // Rated, at the limit: the store button and the way back leave it there.
  {
    Game g("en", [&](ProfileStore& p) {
      p.setInt("rateUs", kMax);
      p.setString("rated", "true");
    });
    g.t->start(0);
    g.tap("Store");
    EXPECT_EQ(g.profile().getInt("rateUs"), kMax);
    g.key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(g.scene(), 0);
    EXPECT_EQ(g.profile().getInt("rateUs"), kMax);
  }

  // Game over: 19 shows nothing; play again makes it 20 and the next game over shows the prompt
  // over the results and starts the count again; back to the menu adds 1 and the menu its own.
  {
    Game g("en", [](ProfileStore& p) { p.setInt("rateUs", 19); });
    g.t->start(1);
    auto gameOver = [&] {
      g.t->scene().findObjectOfType<tandleberry::GOMenu>()->GameOver();
      g.frames(130);  // the results come 2 s later
      EXPECT_TRUE(g.shown("ResultsShade"));
    };
    gameOver();
    EXPECT_FALSE(g.shown("RateUsPopup"));
    EXPECT_EQ(g.profile().getInt("rateUs"), 19);
    g.tap("PlayAgain");
    EXPECT_EQ(g.profile().getInt("rateUs"), 20);
    gameOver();
    EXPECT_TRUE(g.shown("RateUsPopup"));
    EXPECT_EQ(g.profile().getInt("rateUs"), 0);
    g.key(SDL_SCANCODE_ESCAPE);  // answers the prompt first
    EXPECT_FALSE(g.shown("RateUsPopup"));
    EXPECT_EQ(g.scene(), 1);
    g.tap("MainMenu");
    EXPECT_EQ(g.scene(), 0);
    EXPECT_EQ(g.profile().getInt("rateUs"), 3) << "1 for the button, 2 for the menu";
  }
}

TEST(RateUs, ItsButtonsInEitherLanguage) {
  const struct {
    const char* button;
    const char* locale;
    const char* later;  // the Later button's caption while shown
    const char* rated;
    int rateUs;  // after the press (the menu left it at 1)
    bool linkOpened;
    bool offeredAgain;  // at the next menu with the count at 30
  } cases[] = {
      {"RateLater", "es", "Después", "", 0, false, true},
      {"RateLater", "en", "Later", "", 0, false, true},
      {"RateNever", "en", "Later", "true", 1, false, false},
      {"RateNow", "es", "Después", "true", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.locale);
    Game g(c.locale, [](ProfileStore& p) { p.setInt("rateUs", 30); });
    LogCapture log;
    g.t->start(0);
    ASSERT_TRUE(g.shown("RateUsPopup"));
    EXPECT_EQ(g.label("RateLaterLabel"), c.later);
    EXPECT_EQ(g.label("RateLaterShadow"), c.later) << "both labels of a caption";
    const bool spanish = std::string(c.locale) == "es";
    EXPECT_EQ(g.label("RateTitle"), spanish ? "Califica Tandleberry" : "Rate Tandleberry");
    EXPECT_EQ(g.label("RateRequest"),
              spanish ? "¿Por favor califique, toma menos de un minuto!" : "Please Rate, takes less than a minute!");
    ASSERT_EQ(g.profile().getInt("rateUs"), 1) << "0 when shown, then 1 at the end of the menu's creation";
    g.tap(c.button);
    EXPECT_FALSE(g.shown("RateUsPopup"));
    EXPECT_EQ(g.profile().getString("rated"), c.rated);
    EXPECT_EQ(g.profile().getInt("rateUs"), c.rateUs);
    EXPECT_EQ(log.count(std::string("open link: ") + tandleberry::RateUs::RateLink()), c.linkOpened ? 1 : 0);
    g.profile().setInt("rateUs", 30);
    g.t->loadScene(0);
    g.frames(1);
    EXPECT_EQ(g.shown("RateUsPopup"), c.offeredAgain);
  }
}

TEST(LanguagePicker, APickStoresTheLanguageAndReloadsTheMainMenuInIt) {
  const struct {
    int scene;  // the picker's: the main menu's plain one, the instructions' rich one
    const char* locale;
    int entry;
    const char* code;
    const char* play;  // the menu's Play caption after the reload
    bool logged;       // the rich picker also logs the change
  } cases[] = {{0, "en", 1, "sp", "Jugar", false},
               {0, "es", 0, "en", "Play", false},
               {4, "en", 1, "sp", "Jugar", true},
               {4, "es", 0, "en", "Play", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.scene) + " " + c.code);
    Game g(c.locale);
    g.t->start(0);
    if (c.scene != 0) g.tap("Instructions");
    ASSERT_EQ(g.scene(), c.scene);
    LogCapture log;
    g.pick("LanguagePicker", c.entry);
    EXPECT_EQ(g.scene(), 0);
    EXPECT_EQ(g.profile().getString("_language"), c.code);
    EXPECT_EQ(g.profile().getInt("_language_index"), c.entry);
    EXPECT_EQ(g.label("PlayLabel"), c.play);
    EXPECT_EQ(g.label("LanguagePickerLabel"), c.entry == 1 ? "Español" : "English") << "read back from the profile";
    EXPECT_EQ(g.object("LanguagePicker")->getComponent<Dropdown>()->value, c.entry);
    EXPECT_EQ(log.count(std::string("language changed to ") + c.code), c.logged ? 1 : 0);
    EXPECT_EQ(log.count("There is no key"), 0);
    // The first loader stays for the whole run; each later one reloads the table and goes.
    g.frames(2);
    int loaders = 0;
    for (const auto& o : g.t->scene().objects())
      if (!o->isDestroyed() && o->getComponent<tandleberry::GameMultiLang>()) ++loaders;
    EXPECT_EQ(loaders, 1);
    EXPECT_NE(tandleberry::GameMultiLang::Instance, nullptr);
  }
}

TEST(Language, ATamperedLanguageCodeOpensNoFileAndLeavesTheLabelsEmpty) {
  // Codes the pickers never write, some naming real files outside Languages/ that would fill the
  // table (an SVG has "=" on most lines) if they were read.
  const struct {
    const char* code;
    const char* logged;
  } cases[] = {{"../sprites/ui_plate.svg", "not a language code"},
               {"../Languages/en", "not a language code"},
               {"/etc/passwd", "not a language code"},
               {"", "not a language code"},
               {"e n", "not a language code"},
               {"en\n", "not a language code"},
               {"enenenenen", "not a language code"},
               {"fr", "there is no language file Languages/fr"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Game g("en", [&](ProfileStore& p) { p.setString("_language", c.code); });
    LogCapture log;
    g.t->start(0);
    EXPECT_EQ(log.count(c.logged), 1);
    ASSERT_TRUE(tandleberry::GameMultiLang::Fields);
    EXPECT_TRUE(tandleberry::GameMultiLang::Fields->empty());
    EXPECT_EQ(g.label("PlayLabel"), "");
    EXPECT_EQ(log.count("There is no key with name: [MENU_PLAY] in your text files"), 1);
    EXPECT_EQ(g.profile().getString("_language"), c.code) << "the profile is left as it was";
    // The instructions give such a code the English page.
    g.tap("Instructions");
    EXPECT_TRUE(g.shown("English"));
    EXPECT_FALSE(g.shown("Spanish"));
  }
}

TEST(Instructions, ShowTheSpanishPageForSpAndTheEnglishOneForAnythingElse) {
  const struct {
    const char* locale;
    std::optional<std::string> language;
    bool spanish;
  } cases[] = {{"en", std::string("sp"), true},
               {"es", std::string("en"), false},
               {"es", std::nullopt, true},  // the first start's: the device's
               {"en", std::nullopt, false},
               {"es", std::string("SP"), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.language.value_or("missing"));
    Game g(c.locale, [&](ProfileStore& p) {
      if (c.language) p.setString("_language", *c.language);
    });
    g.t->start(4);
    EXPECT_EQ(g.shown("English"), !c.spanish);
    EXPECT_EQ(g.shown("Spanish"), c.spanish);
    g.tap("Back");
    EXPECT_EQ(g.scene(), 0);
  }
}
