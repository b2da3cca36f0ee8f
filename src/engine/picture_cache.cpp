/*
 * Turns SVG files into pixel surfaces of an exact size and keeps the results on disk.
 * rasteriseSvg() rewrites the root element, renders it through SDL_image and notes whether every
 * pixel is opaque. PictureCache::store() writes such a picture under a name that entryFor()
 * derives from the source file's state, and load() finds it again by deriving the same name. A
 * miss or a failed read yields a picture without pixels, while a failed write leaves no entry and
 * reports nothing.
 */
#include "engine/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'B', 'P', 'X'};
// Raised whenever the rasteriser draws differently, so pictures kept by an older build go unused.
constexpr uint32_t kRasteriserVersion = 3;
constexpr int32_t kOpaque = 1;  // entry flag: every pixel is opaque

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The document with its root element asking for exactly width × height pixels, stretched.
// nanosvg sizes the picture from the root's width and height, fitting the viewBox into them
// without keeping its shape when preserveAspectRatio is "none".
std::string sizedDocument(const std::string& svg, int width, int height) {
  // Only the text from "<svg" up to its closing '>' is edited; a document without such an element
  // is returned unchanged.
  const size_t open = svg.find("<svg");
  const size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) return svg;
  std::string root = svg.substr(open, close - open);
  // The leading space in each pattern keeps width from matching inside stroke-width. An attribute
  // is cut from that space through its closing quote, so the new values don't duplicate it.
  for (const char* attribute : {" width=\"", " height=\"", " preserveAspectRatio=\""}) {
    const size_t at = root.find(attribute);
    if (at == std::string::npos) continue;
    const size_t end = root.find('"', at + std::strlen(attribute));
    if (end != std::string::npos) root.erase(at, end + 1 - at);
  }
  root +=
      " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
  return svg.substr(0, open) + root + svg.substr(close);
}

}  // namespace

Picture rasteriseSvg(const std::string& path, int width, int height) {
  const std::string svg = readFile(path);
  if (svg.empty()) {
    SDL_SetError("cannot read %s", path.c_str());
    return {};
  }
  const std::string sized = sizedDocument(svg, width, height);
  // The stream reads straight from the string's memory without copying it, so `sized` has to
  // outlive the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  if (!rw) return {};
  Picture picture{IMG_LoadSizedSVG_RW(rw, width, height), false};
  SDL_RWclose(rw);
  // The alpha test relies on RGBA32 keeping alpha as the fourth byte of each pixel. A surface in
  // another format simply stays marked as not opaque.
  if (SDL_Surface* s = picture.pixels; s && s->format->format == SDL_PIXELFORMAT_RGBA32) {
    picture.opaque = true;
    for (int y = 0; y < s->h && picture.opaque; ++y) {
      const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
      for (int x = 0; x < s->w; ++x)
        if (row[x * 4 + 3] != 255) {
          picture.opaque = false;
          break;
        }
    }
  }
  return picture;
}

// Builds the entry's file name, or an empty string when no directory is set or the source can't be
// examined; callers take empty as "no caching". For art/hero.svg at 64 by 32 the name is
// hero.svg-64x32-, then 16 hex digits and .px.
std::string PictureCache::entryFor(const std::string& path, int width, int height) const {
  if (directory_.empty()) return {};
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  auto mix = [&](const void* data, size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) hash = (hash ^ b[i]) * 1099511628211ull;
  };
  // The whole path goes into the hash because the readable part of the name holds only the last
  // component, which files in different folders can share. Size and modification time make an
  // edited source lead to a new name, so its old entry is no longer looked up.
  mix(path.data(), path.size());
  const long long size = st.st_size, time = st.st_mtim.tv_sec, nanos = st.st_mtim.tv_nsec;
  mix(&size, sizeof size);
  mix(&time, sizeof time);
  mix(&nanos, sizeof nanos);
  mix(&kRasteriserVersion, sizeof kRasteriserVersion);
  const auto slash = path.find_last_of('/');
  std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
  char tail[64];
  std::snprintf(tail, sizeof tail, "-%dx%d-%016llx.px", width, height, static_cast<unsigned long long>(hash));
  return directory_ + "/" + stem + tail;
}

Picture PictureCache::load(const std::string& path, int width, int height) const {
  const std::string entry = entryFor(path, width, height);
  if (entry.empty()) return {};
  FILE* f = std::fopen(entry.c_str(), "rb");
  if (!f) return {};
  char magic[4];
  int32_t header[3] = {0, 0, 0};  // width, height, flags
  SDL_Surface* s = nullptr;
  // The header must match the requested size before anything is allocated, since the row length
  // and count below come from the arguments.
  if (std::fread(magic, 1, 4, f) == 4 && std::memcmp(magic, kMagic, 4) == 0 && std::fread(header, 4, 3, f) == 3 &&
      header[0] == width && header[1] == height) {
    s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; s && y < height; ++y) {
      // A short read means a truncated entry: the surface is freed and nulled, which also ends the
      // loop, and the caller sees a miss.
      if (std::fread(static_cast<char*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch), 1, row,
                     f) != row) {
        SDL_FreeSurface(s);
        s = nullptr;
      }
    }
  }
  std::fclose(f);
  return {s, s && (header[2] & kOpaque) != 0};
}

void PictureCache::store(const std::string& path, const Picture& picture) const {
  // Entries hold four bytes per pixel with no format field, and load() always reads them as
  // RGBA32, so other formats are not stored.
  if (!picture.pixels || picture.pixels->format->format != SDL_PIXELFORMAT_RGBA32) return;
  const SDL_Surface& surface = *picture.pixels;
  const std::string entry = entryFor(path, surface.w, surface.h);
  if (entry.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  // Written under a temporary name and renamed, so a reader never sees half a picture.
  const std::string temporary = entry + ".tmp" + std::to_string(::getpid());
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) return;
  const int32_t header[3] = {surface.w, surface.h, picture.opaque ? kOpaque : 0};
  bool ok = std::fwrite(kMagic, 1, 4, f) == 4 && std::fwrite(header, 4, 3, f) == 3;
  // Row by row: a surface's rows may be padded beyond its width.
  const size_t row = static_cast<size_t>(surface.w) * 4;
  for (int y = 0; ok && y < surface.h; ++y)
    ok = std::fwrite(
             static_cast<const char*>(surface.pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch), 1,
             row, f) == row;
  // fclose comes first in the test so that the file is closed even after a failed write, and
  // because flushing the last buffered bytes can itself fail.
  if (std::fclose(f) == 0 && ok)
    std::filesystem::rename(temporary, entry, ec);
  else
    std::filesystem::remove(temporary, ec);
}

}  // namespace engine
