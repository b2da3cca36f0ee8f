/*
 * Stores a picked language's position and code in the profile, then loads scene 0.
 */
#include "game/localization/LanguagePick.h"

#include "engine/engine.h"
#include "engine/profile_store.h"

namespace tandleberry {

std::string storeLanguagePick(engine::Engine& engine, const std::array<std::string, 2>& langs, int position) {
  // With two languages, positions 0 and 1 pass; -1 or 2 returns an empty code and stores nothing.
  if (position < 0 || position >= static_cast<int>(langs.size())) return "";
  const std::string& code = langs[static_cast<size_t>(position)];
  engine.profile().setInt("_language_index", position);
  engine.profile().setString("_language", code);
  engine.loadScene(0);
  return code;
}

}  // namespace tandleberry
