#include "bare/bare_draw.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

namespace bare {

struct Scene {
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;
  SDL_Texture* background = nullptr;
  std::vector<SDL_Texture*> pictures;
  struct Sprite {
    SDL_Texture* texture;
    SDL_Rect at;
    SDL_RendererFlip flip;
  };
  std::vector<Sprite> sprites;
};

namespace {
// SDL_image keeps a picture's shape, so the surface may be a pixel off the size asked for; it is
// drawn at the size it came out, unscaled.
SDL_Texture* load(SDL_Renderer* r, const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}
}  // namespace

Scene* make(SDL_Renderer* renderer, const char* assets, int width, int height, int sprites) {
  auto* scene = new Scene{renderer, width, height, nullptr, {}, {}};
  const std::string dir = std::string(assets) + "/sprites/";
  scene->background = load(renderer, dir + "rink.svg", width, height);
  if (scene->background) SDL_SetTextureBlendMode(scene->background, SDL_BLENDMODE_NONE);
  // Pictures of the play scene's kinds and sizes: the character, an enemy, fruit, buttons, icons.
  const struct {
    const char* file;
    float size;  // pixels on a 1080-pixel-high screen
  } kinds[] = {{"hero_default_idle.svg", 108}, {"enemy_0_idle.svg", 108},  {"fruit_common.svg", 81},
               {"ui_btn_left.svg", 175},       {"ui_chance_full.svg", 80}, {"ui_tier_rare.svg", 72}};
  const float k = static_cast<float>(height) / 1080.0f;
  for (const auto& kind : kinds) {
    const int px = static_cast<int>(kind.size * k + 0.5f);
    if (SDL_Texture* t = load(renderer, dir + kind.file, px, px)) scene->pictures.push_back(t);
  }
  if (!scene->background || scene->pictures.empty()) {
    destroy(scene);
    return nullptr;
  }
  for (int i = 0; i < sprites; ++i) {
    SDL_Texture* t = scene->pictures[static_cast<size_t>(i) % scene->pictures.size()];
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    const int x = static_cast<int>((40 + (i * 97) % 1800) * k), y = static_cast<int>((40 + (i * 53) % 960) * k);
    // Enemies walking right are drawn mirrored, as in the game.
    const bool enemy = i % static_cast<int>(scene->pictures.size()) == 1;
    scene->sprites.push_back({t, SDL_Rect{x, y, w, h}, enemy ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
  }
  return scene;
}

void draw(Scene* s) {
  SDL_SetRenderDrawColor(s->renderer, 15, 61, 62, 255);
  SDL_RenderClear(s->renderer);
  SDL_RenderCopy(s->renderer, s->background, nullptr, nullptr);
  for (const Scene::Sprite& sp : s->sprites) {
    if (sp.flip == SDL_FLIP_NONE)
      SDL_RenderCopy(s->renderer, sp.texture, nullptr, &sp.at);
    else
      SDL_RenderCopyEx(s->renderer, sp.texture, nullptr, &sp.at, 0, nullptr, sp.flip);
  }
}

void destroy(Scene* s) {
  if (!s) return;
  if (s->background) SDL_DestroyTexture(s->background);
  for (SDL_Texture* t : s->pictures) SDL_DestroyTexture(t);
  delete s;
}

}  // namespace bare
