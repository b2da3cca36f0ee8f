// Rasterises SVG files with the same loader the game uses (SDL_image's nanosvg) and lays them out
// on one PNG contact sheet, so a drawing can be checked as the game will show it.
//
//   g++ -O2 -std=c++20 scripts/svg_sheet.cpp -o /tmp/svg_sheet $(pkg-config --cflags --libs sdl2 SDL2_image)
//   /tmp/svg_sheet out.png 160 assets/sprites/hero_*.svg
//
// Each cell is SIZE pixels on its longer side; the picture keeps its aspect ratio. A checkerboard
// behind each cell shows transparency.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUT.png SIZE FILE.svg...\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  const int size = std::max(16, std::atoi(argv[2]));
  std::vector<std::string> files(argv + 3, argv + argc);
  const int columns = std::min<int>(8, static_cast<int>(files.size()));
  const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  const int pad = 8;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (size + pad) + pad, rows * (size + pad) + pad, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 60, 60, 60, 255));
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    const int cx = pad + static_cast<int>(i % columns) * (size + pad);
    const int cy = pad + static_cast<int>(i / columns) * (size + pad);
    for (int y = 0; y < size; y += 16)
      for (int x = 0; x < size; x += 16) {
        SDL_Rect r{cx + x, cy + y, std::min(16, size - x), std::min(16, size - y)};
        const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
        SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, dark ? 150 : 200, dark ? 150 : 200, dark ? 150 : 200, 255));
      }
    SDL_RWops* rw = SDL_RWFromFile(files[i].c_str(), "rb");
    SDL_Surface* natural = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!natural) {
      std::fprintf(stderr, "cannot load %s: %s\n", files[i].c_str(), IMG_GetError());
      ++failures;
      continue;
    }
    const float aspect = static_cast<float>(natural->w) / static_cast<float>(natural->h);
    SDL_FreeSurface(natural);
    const int w = aspect >= 1 ? size : std::max(1, static_cast<int>(size * aspect));
    const int h = aspect >= 1 ? std::max(1, static_cast<int>(size / aspect)) : size;
    rw = SDL_RWFromFile(files[i].c_str(), "rb");
    SDL_Surface* pic = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!pic) {
      ++failures;
      continue;
    }
    SDL_Rect dst{cx + (size - w) / 2, cy + (size - h) / 2, w, h};
    SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(pic, nullptr, sheet, &dst);
    SDL_FreeSurface(pic);
  }
  IMG_SavePNG(sheet, out.c_str());
  SDL_FreeSurface(sheet);
  std::printf("%s: %zu pictures, %d failed\n", out.c_str(), files.size(), failures);
  return failures == 0 ? 0 : 1;
}
