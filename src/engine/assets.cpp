#include "engine/assets.h"

#include <SDL.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

// The installed data folder relative to the installed executable's folder (the build works it out
// from the install folders; this is CMake's default layout).
#ifndef TANDLEBERRY_INSTALLED_ASSETS
#define TANDLEBERRY_INSTALLED_ASSETS "../share/tandleberry"
#endif

namespace engine {

namespace {
bool holdsSprites(const std::string& folder) {
  struct stat st {};
  return ::stat((folder + "/sprites").c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string& chosen() {
  static std::string dir;
  return dir;
}

std::string& directory() {
  std::string& dir = chosen();
  if (dir.empty()) {
    // SDL's base path is the executable's folder (from /proc/self/exe on Linux); without it, the
    // current folder is the best guess.
    std::string base = ".";
    if (char* b = SDL_GetBasePath()) {
      base = b;
      SDL_free(b);
    }
    AssetSearch search = findAssetDirectory(base);
    if (search.found.empty()) {
      std::string names;
      for (size_t i = 0; i < search.tried.size(); ++i)
        names += (i == 0 ? "" : i + 1 == search.tried.size() ? " nor " : ", ") + search.tried[i];
      throw AssetError("cannot find the game's pictures and sounds: neither " + names + " holds sprites/");
    }
    dir = std::move(search.found);
  }
  return dir;
}

bool readable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

AssetSearch findAssetDirectory(const std::string& executableFolder) {
  AssetSearch search;
  for (const char* relative : {TANDLEBERRY_INSTALLED_ASSETS, "../assets"}) {
    std::string folder = (std::filesystem::path(executableFolder) / relative).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    search.tried.push_back(folder);
    if (holdsSprites(folder)) {
      search.found = folder;
      break;
    }
  }
  return search;
}

const std::string& assetDirectory() { return directory(); }
void setAssetDirectory(std::string d) { chosen() = std::move(d); }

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
  // Shared by everything that makes one: scenes are rebuilt often and each build asks for the same
  // pictures. The same picture at another size, pivot or frame rate is another sprite.
  static std::map<std::tuple<std::string, float, float, int, float, float, float>, Sprite> made;
  auto key = std::make_tuple(name, size.x, size.y, frames, framesPerSecond, pivot.x, pivot.y);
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
