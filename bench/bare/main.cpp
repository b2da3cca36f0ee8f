// The bare SDL program the game's start, memory and frames are measured against. It shares no
// code with the game: SDL_Renderer, SDL_image and the game's picture files only.
//
//   tandleberry_bare present WxH                      open a window, present one cleared frame, quit
//   tandleberry_bare window WxH FRAMES SPRITES ASSETS  draw the background and the sprites for FRAMES
//                                                     frames at 60 per second in a window, quit
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bare/bare_draw.h"

int main(int argc, char** argv) {
  int w = 0, h = 0;
  if (argc < 3 || std::sscanf(argv[2], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "usage: %s present WxH | window WxH FRAMES SPRITES ASSETS\n", argv[0]);
    return 2;
  }
  const bool present = std::strcmp(argv[1], "present") == 0;
  if (!present && argc < 6) return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  if (present) {
    SDL_SetRenderDrawColor(renderer, 15, 61, 62, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  } else {
    bare::Scene* scene = bare::make(renderer, argv[5], w, h, std::atoi(argv[4]));
    if (!scene) return 1;
    const int frames = std::atoi(argv[3]);
    for (int i = 0; i < frames; ++i) {
      const Uint64 start = SDL_GetPerformanceCounter();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      bare::draw(scene);
      SDL_RenderPresent(renderer);
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
      if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
    bare::destroy(scene);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
