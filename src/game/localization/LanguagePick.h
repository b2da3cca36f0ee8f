#pragma once
// What both language pickers do when the player picks an entry.

#include <array>
#include <string>

namespace engine {
class Engine;
}

namespace tandleberry {

// Stores the picked position in "_language_index" and the code at that position in "_language",
// and loads scene 0, where the new language shows. Returns the code stored ("" for a position
// outside the list, which changes nothing).
std::string storeLanguagePick(engine::Engine& engine, const std::array<std::string, 2>& langs, int position);

}  // namespace tandleberry
