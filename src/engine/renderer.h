#pragma once
// Draws a scene through SDL_Renderer: world sprites and particles through the camera, then the
// interface on top. SVG pictures are rasterised at the size they take on screen (in steps of about
// an eighth, so a picture that grows and shrinks does not rasterise every frame) and kept.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class ParticleSystem;
class Scene;
class Text;
class UiRect;

class Renderer {
 public:
  // Draws into a window.
  static std::unique_ptr<Renderer> forWindow(SDL_Window* window);
  // Draws into memory, for headless screenshots and benchmarks.
  static std::unique_ptr<Renderer> offscreen(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void draw(Scene& scene);
  // Writes what was drawn last to a PNG file.
  bool savePng(const std::string& path);
  int width() const;
  int height() const;
  SDL_Renderer* sdl() const { return renderer_; }
  // A picture at a pixel size (rounded to the cache's steps).
  SDL_Texture* picture(const std::string& path, int width, int height);
  // Keeps rasterised SVG pictures in this folder between runs, so a start does not rasterise
  // every picture again ("" keeps nothing). Entries are keyed by the file's size and time.
  void setPictureCache(std::string directory) { pictureCache_ = std::move(directory); }

 private:
  Renderer(SDL_Renderer* r, SDL_Surface* target, SDL_Window* window);
  void drawWorld(Scene& scene);
  void drawInterface(Scene& scene);
  void drawParticles(const ParticleSystem& particles, float pixelsPerUnit, Vec2 origin);
  void drawText(const Text& text, float x, float y, float w, float h, float scale, float alpha);
  TTF_Font* font(int pixels, int outline);

  SDL_Surface* rasterise(const std::string& path, int width, int height);
  std::string pictureCache_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // offscreen only
  SDL_Window* window_ = nullptr;
  // Pictures by file, then by pixel size (PNGs are kept once, at size 0×0).
  std::map<std::string, std::map<std::pair<int, int>, SDL_Texture*>, std::less<>> textures_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  struct CachedText {
    std::string text;
    int pixels = 0;
    int outline = 0;
    SDL_Texture* fill = nullptr;
    SDL_Texture* rim = nullptr;
    int w = 0, h = 0, rimW = 0, rimH = 0;
    int64_t lastUsed = 0;
  };
  std::unordered_map<const Text*, CachedText> texts_;
  int64_t frame_ = 0;
  struct Drawable {
    int order;
    int sequence;
    int kind;  // 0 sprite, 1 particle system
    void* item;
  };
  std::vector<Drawable> drawables_;
  std::vector<UiRect*> uiOrder_;
};

}  // namespace engine
