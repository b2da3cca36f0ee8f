/*
 * Fills, shows and closes a two-language prompt, and records the player's answer in the profile.
 * Creation reads the language and the "rated" flag, which ShowRateUs checks before opening the
 * popup. Each of the three buttons ends by hiding it: Later resets the counter, Never stores the
 * flag, and Rate does both and opens the store link.
 */
#include "game/menus/RateUs.h"

#include "engine/engine.h"
#include "engine/profile_store.h"

// Set by the build (CMake cache variables TANDLEBERRY_RATE_LINK and TANDLEBERRY_RATE_WEB_LINK).
#ifndef TANDLEBERRY_RATE_LINK
#define TANDLEBERRY_RATE_LINK "market://details?id=io.github.tandleberry.Tandleberry"
#endif
#ifndef TANDLEBERRY_RATE_WEB_LINK
#define TANDLEBERRY_RATE_WEB_LINK "https://play.google.com/store/apps/details?id=io.github.tandleberry.Tandleberry"
#endif

namespace tandleberry {

namespace {
struct Texts {
  const char* title;
  const char* question;
  const char* request;
  const char* never;
  const char* later;
  const char* rate;
};
// Filled by position, so the strings must follow the order of the fields in Texts.
constexpr Texts kSpanish{"Califica Tandleberry",
                         "¡Te encanta jugar Tandleberry?",
                         "¿Por favor califique, toma menos de un minuto!",
                         "Nunca",
                         "Después",
                         "Calificar"};
constexpr Texts kEnglish{"Rate Tandleberry",
                         "Do you love playing Tandleberry?",
                         "Please Rate, takes less than a minute!",
                         "Never",
                         "Later",
                         "Rate"};

void set(const engine::Ref<engine::Text>& label, const char* text) {
  if (label) label->text = text;
}
}  // namespace

const char* RateUs::MarketLink() { return TANDLEBERRY_RATE_LINK; }
const char* RateUs::WebLink() { return TANDLEBERRY_RATE_WEB_LINK; }

// Decided when compiling, not by asking the device at run time.
const char* RateUs::RateLink() {
#if defined(__ANDROID__)
  return MarketLink();
#else
  // No app store answers "market:" links here: the store's page opens in the browser instead.
  return WebLink();
#endif
}

void RateUs::onCreate() {
  lang = profile().getString("_language");
  rated = profile().getString("rated") == "true";
  InitText();
}

// Uses the language read at creation; some labels share a string, as txt4 and txt41 do.
void RateUs::InitText() {
  const Texts& t = lang == "sp" ? kSpanish : kEnglish;
  set(txt1, t.title);
  set(txt2, t.question);
  set(txt3, t.request);
  set(txtNever, t.never);
  set(txtNever2, t.never);
  set(txt4, t.later);
  set(txt41, t.later);
  set(txt5, t.rate);
  set(txt51, t.rate);
}

void RateUs::ShowRateUs() {
  if (rated) return;
  if (Popup) Popup->setActive(true);
  InitText();
}

void RateUs::hide() {
  if (Popup) Popup->setActive(false);
}

void RateUs::Later() {
  // The main menu prompts once this count has reached 30, so zero puts its next offer off.
  profile().setInt("rateUs", 0);
  hide();
}

void RateUs::Never() {
  profile().setString("rated", "true");
  hide();
}

void RateUs::Rate() {
  profile().setString("rated", "true");
  profile().setInt("rateUs", 0);
  engine().platform().openLink(RateLink());
  hide();
}

}  // namespace tandleberry
