// The language files: their format, read as small files are, the message for a key the table
// lacks, and the game's two files, whose keys every scene's labels find in both languages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/text_layout.h"
#include "game/localization/GameMultiLang.h"
#include "game/scenes/scene_table.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

using tandleberry::GameMultiLang;

namespace {

using testing_support::LogCapture;

using Entries = std::map<std::string, std::string>;

// The table after loading one file's content into an empty one.
Entries load(const std::string& content, bool* complete = nullptr) {
  // Fields is static and shared by all tests, so a fresh table keeps entries of an earlier load
  // out of this result. The table stays in place after the return, which lets a test call
  // GetTraduction on what it has just loaded.
  GameMultiLang::Fields = std::make_unique<GameMultiLang::Table>();
  const bool whole = GameMultiLang::AddEntries(content, "Languages/test");
  if (complete) *complete = whole;
  // The copy outlives the next load, which replaces Fields, and its sorted order makes comparisons
  // independent of the table's own.
  return Entries(GameMultiLang::Fields->begin(), GameMultiLang::Fields->end());
}

}  // namespace

// Each row is loaded on its own. A line splits at its first equals sign, so "A=B=C" gives key A
// with text "B=C". One CR directly before the LF belongs to the line end, so "A=1\r\r\n" keeps
// "1\r".
TEST(LanguageFile, IsReadAsTheFormatSays) {
  const struct {
    const char* what;
    std::string content;
    Entries entries;
    // False only for a repeated key: with A=1, B=2, A=3, C=4 the first A keeps its text, B stays,
    // and C is never reached.
    bool complete;
  } cases[] = {
      {"the example",
       "# menu\nTITLE=Main menu\nHINT=Tap\\nto jump\nA=B=C\n",
       {{"TITLE", "Main menu"}, {"HINT", "Tap\nto jump"}, {"A", "B=C"}},
       true},
      {"CR LF line ends",
       "# menu\r\nTITLE=Main menu\r\nHINT=Tap\\nto jump\r\nA=B=C\r\n",
       {{"TITLE", "Main menu"}, {"HINT", "Tap\nto jump"}, {"A", "B=C"}},
       true},
      {"no break after the last line", "A=1\nB=2", {{"A", "1"}, {"B", "2"}}, true},
      {"nothing trimmed", "KEY = value\n", {{"KEY ", " value"}}, true},
      {"leading spaces kept", "INDENT=   three\n", {{"INDENT", "   three"}}, true},
      {"a comment with an equals sign", "#KEY=value\nK=v\n", {{"K", "v"}}, true},
      {"a hash later in the line", "K=#1\n", {{"K", "#1"}}, true},
      {"lines without an equals sign and empty lines", "just words\n\n\r\nK=v\n", {{"K", "v"}}, true},
      {"an empty key", "=empty key\n", {{"", "empty key"}}, true},
      {"an empty text", "K=\n", {{"K", ""}}, true},
      {"a lone CR is no break", "A=1\rB=2\n", {{"A", "1\rB=2"}}, true},
      {"CR CR LF leaves one CR", "A=1\r\r\nB=2\n", {{"A", "1\r"}, {"B", "2"}}, true},
      {"only n after a backslash", "K=a\\tb\\\\nc\\\n", {{"K", "a\\tb\\\nc\\"}}, true},
      {"two escapes", "K=1\\n2\\n3\n", {{"K", "1\n2\n3"}}, true},
      {"UTF-8 as it is", "K=¿Cómo?\n", {{"K", "¿Cómo?"}}, true},
      {"a key twice stops at its second", "A=1\nB=2\nA=3\nC=4\n", {{"A", "1"}, {"B", "2"}}, false},
      {"keys differ by case and spaces", "K=1\nk=2\nK =3\n", {{"K", "1"}, {"k", "2"}, {"K ", "3"}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each row starts the line count at zero.
    LogCapture log;
    bool complete = false;
    EXPECT_EQ(load(c.content, &complete), c.entries);
    EXPECT_EQ(complete, c.complete);
    EXPECT_EQ(log.lines.size(), c.complete ? 0u : 1u) << "only a key seen twice is logged";
  }
}

TEST(LanguageFile, AKeyTheTableLacksIsLoggedAndGivesNoText) {
  // The stored key is "KEY " with its trailing space, so the lookup of "KEY" misses.
  load("KEY = value\n");
  LogCapture log;
  EXPECT_FALSE(GameMultiLang::GetTraduction("KEY").has_value());
  EXPECT_EQ(GameMultiLang::GetTraduction("KEY "), " value");
  // Exactly one line also shows that the successful lookup logged nothing. The assertion stops the
  // test here, because lines[0] must exist below.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "There is no key with name: [KEY] in your text files");
}

TEST(LanguageFile, TheGamesTwoFilesLoadWholeWithTheSameKeys) {
  // Index 0 collects the keys of en and index 1 those of sp, following the loop's order through n.
  std::set<std::string> keys[2];
  int n = 0;
  for (const char* code : {"en", "sp"}) {
    SCOPED_TRACE(code);
    bool complete = false;
    const Entries e = load(engine::readTextAsset(std::string("Languages/") + code), &complete);
    EXPECT_TRUE(complete);
    // Without a lower bound, two empty files would pass the comparison of their keys.
    EXPECT_GT(e.size(), 40u);
    for (const auto& [key, text] : e) {
      keys[n].insert(key);
      // A mark that does not parse would show on screen as written.
      const engine::RichRuns runs = engine::parseRichText(text, 0xFFFFFFFF);
      // The plain text is what remains once marks are parsed, so a tag still found in it was not
      // understood.
      EXPECT_EQ(runs.plain.find("<color"), std::string::npos) << key;
      EXPECT_EQ(runs.plain.find("</color>"), std::string::npos) << key;
    }
    ++n;
  }
  EXPECT_EQ(keys[0], keys[1]);
}

TEST(LanguageFile, EveryLabelOfEveryScreenFindsItsKeyInBothLanguages) {
  for (const char* locale : {"en", "es"}) {
    SCOPED_TRACE(locale);
    testing_support::TestEngine t(tandleberry::sceneTable());
    LogCapture log;
    for (int scene : {0, 2, 3, 4, 1}) {
      SCOPED_TRACE(scene);
      // Set before the load, since the scene takes its language from the profile as it starts. The
      // stored code for Spanish is "sp", while the locale is "es".
      t->profile().setString("_language", std::string(locale) == "es" ? "sp" : "en");
      t->loadScene(scene);
      t.frames(2);
      // In a wrong scene the labels meant here would never be looked up, and the log check would
      // pass for nothing.
      ASSERT_EQ(t->activeSceneIndex(), scene);
      // Panels shown later: in play the results, the challenge popup's title, the prompt; in the
      // store its other panels and the not-enough notices.
      for (const char* panel :
           {"ResultsShade", "ChallengeBoard", "RateUsPopup", "EnemiesPanel", "BackpacksPanel", "SpellsPanel",
            "MapsPanel", "CoinsGemsPanel", "Not0", "Not1", "Not2", "Not3", "Not4", "Not5", "Not6", "Not7"})
        if (engine::GameObject* o = t->scene().findByName(panel)) o->setActive(true);
      // Gives the labels of the panels just activated a frame to look up their keys. Names the
      // current scene lacks were skipped.
      t.frames(1);
    }
    // Checked once per locale over the log of all five scenes. Other messages are allowed, and a
    // failure prints the line naming the missing key.
    for (const auto& line : log.lines) EXPECT_EQ(line.find("There is no key"), std::string::npos) << line;
  }
}
