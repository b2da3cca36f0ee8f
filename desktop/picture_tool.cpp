// Pictures for the desktop build, with the same loader the game uses (SDL_image's nanosvg):
//
//   tandleberry_picture_tool render FILE.svg SIZE OUT.png
//       draws the SVG on a transparent SIZE x SIZE square, fitted and centred (the launcher icons
//       are made this way at build time, so no rasterised icon is kept in the source tree);
//   tandleberry_picture_tool inspect FILE.png
//       prints "WIDTHxHEIGHT COLOURS", COLOURS being the number of distinct RGBA values, so a
//       script can tell a drawn screenshot or icon from a blank one.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

namespace {

int render(const char* svg, int size, const char* out) {
  SDL_RWops* rw = SDL_RWFromFile(svg, "rb");
  SDL_Surface* natural = rw ? IMG_LoadSVG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!natural) {
    std::fprintf(stderr, "picture_tool: cannot load %s: %s\n", svg, IMG_GetError());
    return 1;
  }
  const float aspect = static_cast<float>(natural->w) / static_cast<float>(natural->h);
  SDL_FreeSurface(natural);
  const int w = aspect >= 1 ? size : std::max(1, static_cast<int>(static_cast<float>(size) * aspect + 0.5f));
  const int h = aspect >= 1 ? std::max(1, static_cast<int>(static_cast<float>(size) / aspect + 0.5f)) : size;
  rw = SDL_RWFromFile(svg, "rb");
  SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  int status = 1;
  if (picture && square) {
    SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_Rect at{(size - w) / 2, (size - h) / 2, w, h};
    if (SDL_BlitSurface(picture, nullptr, square, &at) == 0 && IMG_SavePNG(square, out) == 0) status = 0;
  }
  if (status != 0) std::fprintf(stderr, "picture_tool: cannot draw %s at %d: %s\n", svg, size, SDL_GetError());
  SDL_FreeSurface(picture);
  SDL_FreeSurface(square);
  return status;
}

int inspect(const char* png) {
  SDL_Surface* loaded = IMG_Load(png);
  SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!pixels) {
    std::fprintf(stderr, "picture_tool: cannot read %s: %s\n", png, IMG_GetError());
    return 1;
  }
  std::unordered_set<Uint32> colours;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + static_cast<ptrdiff_t>(y) * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) {
      Uint32 value;
      std::memcpy(&value, row + x * 4, 4);
      colours.insert(value);
    }
  }
  std::printf("%dx%d %zu\n", pixels->w, pixels->h, colours.size());
  SDL_FreeSurface(pixels);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  int status = 2;
  if (command == "render" && argc == 5 && std::atoi(argv[3]) > 0) {
    status = render(argv[2], std::atoi(argv[3]), argv[4]);
  } else if (command == "inspect" && argc == 3) {
    status = inspect(argv[2]);
  } else {
    std::fprintf(stderr, "usage: %s render FILE.svg SIZE OUT.png | inspect FILE.png\n", argv[0]);
  }
  return status;
}
