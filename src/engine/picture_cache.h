#pragma once
// SVG pictures turned into pixels, and the folder that keeps those pixels between runs.
//
// Rasterising the play field at 1080p takes tens of milliseconds; reading its pixels back from a
// file takes one or two. Entries are named by what decides their pixels (the file's path, size and
// time, the pixel size, and the rasteriser's own version), so a changed SVG is rasterised again.

#include <string>

struct SDL_Surface;

namespace engine {

// Pixels of a picture, and whether every one of them is opaque (then it can be copied without
// blending, which the software renderer does several times faster).
struct Picture {
  SDL_Surface* pixels = nullptr;
  bool opaque = false;
};

// Rasterises the SVG file at exactly `width` × `height` pixels: the picture is stretched to fill
// them, so callers ask for the shape the picture is drawn in. No pixels when the file is unreadable.
Picture rasteriseSvg(const std::string& path, int width, int height);

class PictureCache {
 public:
  // "" keeps nothing.
  explicit PictureCache(std::string directory = {}) : directory_(std::move(directory)) {}
  const std::string& directory() const { return directory_; }

  // The pixels kept for the picture at that size, if any.
  Picture load(const std::string& path, int width, int height) const;
  // Keeps a picture (RGBA, as rasteriseSvg makes them). A failure only costs a later rasterise.
  void store(const std::string& path, const Picture& picture) const;

 private:
  std::string entryFor(const std::string& path, int width, int height) const;
  std::string directory_;
};

}  // namespace engine
