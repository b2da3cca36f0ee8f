/*
 * Writes the popup's two texts from the stored language when it is created and hides the popup on
 * request; a reference left unset is skipped.
 */
#include "game/menus/connFailed.h"

#include "engine/profile_store.h"

namespace tandleberry {

void connFailed::onCreate() {
  lang = profile().getString("_language");
  const bool spanish = lang == "sp";
  if (txt1) txt1->text = spanish ? "El anuncio no se pudo cargar" : "Ad failed to load";
  if (txt2)
    txt2->text = spanish ? "Verifique su conexión a Internet e intente nuevamente"
                         : "Check your internet connection and try again";
}

void connFailed::ClosePopup() {
  if (popup) popup->setActive(false);
}

}  // namespace tandleberry
