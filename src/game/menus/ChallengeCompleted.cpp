/*
 * Runs the popup for a met challenge from a text table, a profile flag and three nested routines.
 * ShowPanel checks the flag, fills in the text, brings up the panels without their words and
 * starts the routines, then stores the flag. The start hook has to run before that, since it reads
 * the language and hides the panels.
 */
#include "game/menus/ChallengeCompleted.h"

#include "engine/profile_store.h"

namespace tandleberry {

namespace {
struct ChallengeTexts {
  const char* key;
  const char* english;
  const char* spanish;
};

constexpr ChallengeTexts kChallenges[] = {
    {"reto1", "Collect 50 common fruits in a game", "Recoge 50 frutas comunes en una partida"},
    {"reto2", "Collect 80 common fruits in a game", "Recoge 80 frutas comunes en una partida"},
    {"reto3", "Make a score of 100 in a game", "Consigue una puntuación de 100 en una partida"},
    {"reto4", "Collect 120 common fruits in a game", "Recoge 120 frutas comunes en una partida"},
    {"reto5", "Make a score of 150 in a game", "Consigue una puntuación de 150 en una partida"},
    {"reto6", "Collect 5 epic fruits in a game", "Recoge 5 frutas épicas en una partida"},
    {"reto7", "Make a score of 200 in a game", "Consigue una puntuación de 200 en una partida"},
    {"reto8", "Collect 3 legendary fruits in a game", "Recoge 3 frutas legendarias en una partida"},
};

// The challenge's text for a progress key: Spanish for "sp", English otherwise; empty for a key
// outside the eight.
std::string challengeText(const std::string& reto, const std::string& lang) {
  // A linear match on the key: "reto3" with "sp" gives the Spanish line about a score of 100.
  for (const auto& c : kChallenges)
    if (reto == c.key) return lang == "sp" ? c.spanish : c.english;
  return "";
}
}  // namespace

void ChallengeCompleted::onStart() {
  lang = profile().getString("_language");
  showPanels(false);
}

void ChallengeCompleted::showDetails(bool shown) {
  if (rText) rText->gameObject().setActive(shown);
  if (Text2) Text2->gameObject().setActive(shown);
  if (check) check->gameObject().setActive(shown);
}

void ChallengeCompleted::showPanels(bool shown) {
  if (wPanel) wPanel->setActive(shown);
  if (wPanel2) wPanel2->setActive(shown);
}

void ChallengeCompleted::ShowPanel(const std::string& reto) {
  // Any other stored value, or none, lets the popup through.
  if (profile().getString(reto) == "done") return;
  // A key outside the eight leaves the popup's text as it was.
  if (rText) {
    if (std::string text = challengeText(reto, lang); !text.empty()) rText->text = std::move(text);
  }
  // The words stay hidden until Show turns them on after the pop-in.
  showDetails(false);
  showPanels(true);
  startRoutine(Show3());
  profile().setString(reto, "done");
}

engine::Routine ChallengeCompleted::Show3() {
  // The nested routine reaches its own wait before this one begins waiting, so the delays overlap
  // instead of adding up: words at 0.3 s, words gone at 3.0 s, panels gone at 3.5 s, not 6.8 s.
  startRoutine(Show2());
  co_await wait(kHiddenAt);
  showPanels(false);
}

engine::Routine ChallengeCompleted::Show2() {
  startRoutine(Show());
  co_await wait(kWordsHiddenAt);
  showDetails(false);
  if (anim) anim->play("invokeEnd");
}

engine::Routine ChallengeCompleted::Show() {
  if (anim) anim->play("invoke2");
  co_await wait(kPopInSeconds);
  showDetails(true);
}

}  // namespace tandleberry
