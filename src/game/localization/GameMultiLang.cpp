#include "game/localization/GameMultiLang.h"

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/profile_store.h"
#include "engine/scene.h"

namespace tandleberry {

namespace {
constexpr size_t kLongestCode = 8;
constexpr std::string_view kFolder = "Languages/";

// The text of an entry with its "\n" pairs turned into line breaks.
std::string unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

void GameMultiLang::onCreate() {
  if (!Instance) {
    Instance = this;
    gameObject().keepAcrossScenes();
  } else {
    // The table is still reloaded below: that is how a new language takes effect.
    destroy(gameObject());
  }
  LoadLanguage();
}

void GameMultiLang::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool GameMultiLang::IsLanguageCode(std::string_view code) {
  if (code.empty() || code.size() > kLongestCode) return false;
  for (const char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

void GameMultiLang::LoadLanguage() {
  if (!Fields) Fields = std::make_unique<Table>();
  Fields->clear();
  defaultLang = engine().platform().systemLanguageIsSpanish() ? "sp" : "en";
  auto& store = profile();
  if (!store.hasKey("_language")) store.setString("_language", defaultLang);
  const std::string code = store.getString("_language", defaultLang);
  if (store.getInt("_language_index", -1) == -1) store.setInt("_language_index", defaultLang == "sp" ? 1 : 0);

  // The code comes from a file the player can edit and becomes part of a path: only letters
  // reach the file system, anything else counts as a language without a file.
  if (!IsLanguageCode(code)) {
    engine::logLine("language: the profile's \"_language\" is not a language code; no language file is loaded");
    return;
  }
  const std::string file = std::string(kFolder) + code;
  std::string content;
  try {
    content = engine::readTextAsset(file);
  } catch (const engine::AssetError&) {
    engine::logLine("language: there is no language file " + file);
    return;
  }
  AddEntries(content, file);
}

bool GameMultiLang::AddEntries(std::string_view content, std::string_view fileName) {
  if (!Fields) Fields = std::make_unique<Table>();
  size_t start = 0;
  while (start <= content.size()) {
    // A line ends at CR LF or at a lone LF; a lone CR belongs to the line.
    const size_t lf = content.find('\n', start);
    const size_t end = lf == std::string_view::npos ? content.size() : lf;
    const size_t textEnd = (lf != std::string_view::npos && end > start && content[end - 1] == '\r') ? end - 1 : end;
    const std::string_view line = content.substr(start, textEnd - start);
    start = lf == std::string_view::npos ? content.size() + 1 : lf + 1;

    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || (!line.empty() && line[0] == '#')) continue;
    std::string key(line.substr(0, equals));
    if (Fields->count(key)) {
      engine::logLine("language: the key [" + key + "] is in " + std::string(fileName) +
                      " twice; the lines from its second one on are not read");
      return false;
    }
    Fields->emplace(std::move(key), unescaped(line.substr(equals + 1)));
  }
  return true;
}

std::optional<std::string> GameMultiLang::GetTraduction(const std::string& key) {
  if (Fields) {
    auto it = Fields->find(key);
    if (it != Fields->end()) return it->second;
  }
  engine::logLine("There is no key with name: [" + key + "] in your text files");
  return std::nullopt;
}

}  // namespace tandleberry
