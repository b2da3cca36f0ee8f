#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/object.h"

namespace tandleberry {

// The language table: every text placed in a scene, by key, in the player's language, loaded
// from assets/Languages/<code> and shared by the whole game. The first loader made stays for
// the whole run (its object is kept across scene changes); each later one, in each scene that
// holds one, reloads the table from the profile's "_language" and removes itself. So a language
// picked in a picker shows once scene 0 is loaded again.
class GameMultiLang : public engine::Behaviour {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  static inline GameMultiLang* Instance = nullptr;
  static inline std::unique_ptr<Table> Fields;  // made by the first load
  std::string defaultLang = "en";

  void onCreate() override;
  void onDestroy() override;

  // Clears the table and fills it from the language file the profile names, writing the first
  // start's "_language" and "_language_index" from the device's language.
  void LoadLanguage();

  // The table's text for the key; none (logged) when the table has no such key.
  static std::optional<std::string> GetTraduction(const std::string& key);

  // Adds the entries of a language file's content to the table, in file order. Lines end at CR LF
  // or LF; a line without "=" or starting with "#" is skipped; the key is everything before the
  // first "=", the text everything after it, neither trimmed; "\n" in a text is a line break. A
  // key already in the table stops the load there (logged): returns false then.
  static bool AddEntries(std::string_view content, std::string_view fileName);

  // A language code the file system may see: letters only, as the pickers write.
  static bool IsLanguageCode(std::string_view code);
};

}  // namespace tandleberry
