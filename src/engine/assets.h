#pragma once
// Pictures and sounds by name. A name that has no file stops the game with one line naming the
// file (AssetError), checked when a scene is built rather than when the picture is first drawn.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the game's pictures and sounds are, found beside the executable so a build can be moved,
// installed or packaged: the first of these folders that holds sprites/, each relative to the
// executable's folder.
//   ../share/tandleberry   installed (bin/tandleberry beside share/tandleberry/)
//   ../assets              run from a build folder inside the source tree (build/, build-asan/)
struct AssetSearch {
  std::string found;               // "" when none holds sprites/
  std::vector<std::string> tried;  // every folder looked at, in order
};
AssetSearch findAssetDirectory(const std::string& executableFolder);

// The folder holding sprites/, sounds/, fonts/ and Languages/: found with findAssetDirectory from
// SDL's base path on first use, unless set. Throws AssetError naming the folders tried when none
// holds the game's files.
const std::string& assetDirectory();
void setAssetDirectory(std::string directory);
// Full path of an asset; throws AssetError when the file cannot be read.
std::string assetPath(const std::string& relative);
// Reads a text resource ("Languages/en"); throws AssetError when it cannot be read.
std::string readTextAsset(const std::string& relative);
bool assetExists(const std::string& relative);

// A picture, or a cycle of pictures shown one after the other.
struct SpriteAsset {
  std::vector<std::string> frames;  // full paths of the SVG or PNG files
  Vec2 size;                        // world units (or reference pixels on a UI image)
  Vec2 pivot{0.5f, 0.5f};           // the point of the picture placed at the object's position
  float framesPerSecond = 10.0f;
  std::string name;
};
using Sprite = std::shared_ptr<const SpriteAsset>;

// "hero_default_idle" → sprites/hero_default_idle.svg; with frames > 1, "hero_default_run" →
// hero_default_run_0.svg .. _N-1.svg. Each sprite is made once and shared.
Sprite sprite(const std::string& name, Vec2 size, int frames = 1, float framesPerSecond = 10.0f,
              Vec2 pivot = {0.5f, 0.5f});

}  // namespace engine
