#include "engine/assets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <sys/stat.h>

namespace engine {

namespace {
std::string& directory() {
  static std::string dir =
#ifdef TANDLEBERRY_ASSET_DIR
      TANDLEBERRY_ASSET_DIR;
#else
      "assets";
#endif
  return dir;
}

bool readable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

const std::string& assetDirectory() { return directory(); }
void setAssetDirectory(std::string d) { directory() = std::move(d); }

bool assetExists(const std::string& relative) { return readable(directory() + "/" + relative); }

std::string assetPath(const std::string& relative) {
  std::string full = directory() + "/" + relative;
  if (!readable(full)) throw AssetError("missing or unreadable asset: " + full);
  return full;
}

std::string readTextAsset(const std::string& relative) {
  const std::string full = assetPath(relative);
  std::ifstream in(full, std::ios::binary);
  if (!in) throw AssetError("missing or unreadable asset: " + full);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Sprite sprite(const std::string& name, Vec2 size, int frames, float framesPerSecond, Vec2 pivot) {
  // Shared by name and size: scenes are rebuilt often and each build asks for the same pictures.
  static std::map<std::tuple<std::string, float, float, int, float, float>, Sprite> made;
  auto key = std::make_tuple(name, size.x, size.y, frames, pivot.x, pivot.y);
  if (auto it = made.find(key); it != made.end()) return it->second;
  auto asset = std::make_shared<SpriteAsset>();
  asset->name = name;
  asset->size = size;
  asset->pivot = pivot;
  asset->framesPerSecond = framesPerSecond;
  if (frames <= 1) {
    asset->frames.push_back(assetPath("sprites/" + name + ".svg"));
  } else {
    for (int i = 0; i < frames; ++i)
      asset->frames.push_back(assetPath("sprites/" + name + "_" + std::to_string(i) + ".svg"));
  }
  made[key] = asset;
  return asset;
}

}  // namespace engine
