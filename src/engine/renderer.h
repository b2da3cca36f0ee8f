#pragma once
// Draws a scene through SDL_Renderer: world sprites and particles through the camera, then the
// interface on top. SVG pictures are rasterised at the size they take on screen (in steps of about
// an eighth, so a picture that grows and shrinks does not rasterise every frame) and kept.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/picture_loader.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Image;
class ParticleSystem;
class Scene;
class SpriteRenderer;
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

  // The scene, then the interface of each overlay over it, bottom first.
  void draw(Scene& scene, const std::vector<Scene*>& overlays = {});
  // Shows the scene's background colour at once: the window's first frame, while the first full
  // frame's pictures are still on their way to the graphics driver.
  void presentBackground(Scene& scene);
  // Writes what was drawn last to a PNG file.
  bool savePng(const std::string& path);
  int width() const;
  int height() const;
  SDL_Renderer* sdl() const { return renderer_; }
  // A picture at exactly this pixel size (SVGs are rasterised at it once and kept).
  SDL_Texture* picture(const std::string& path, int width, int height);
  // How the camera maps the world to this frame's pixels (y up in the world, down on screen).
  struct WorldView {
    Vec3 camera;
    float pixelsPerUnit;
    int width, height;
    Vec2 toScreen(Vec2 p) const {
      return {(p.x - camera.x) * pixelsPerUnit + width * 0.5f, height * 0.5f - (p.y - camera.y) * pixelsPerUnit};
    }
  };
  // The pictures (with their sizes) and texts that drawing the scene at this screen size needs, so
  // they can be made before the renderer exists (see PictureLoader).
  static FramePlan plan(Scene& scene, int width, int height);
  // Where pictures' pixels come from: the loader that may already be loading them, and whose cache
  // folder keeps rasterised SVG pictures between runs.
  void setPictureLoader(std::shared_ptr<PictureLoader> loader) { pictures_ = std::move(loader); }
  // A loader keeping rasterised pictures in this folder ("" keeps nothing).
  void setPictureCache(std::string directory) { pictures_ = std::make_shared<PictureLoader>(std::move(directory)); }

 private:
  Renderer(SDL_Renderer* r, SDL_Surface* target, SDL_Window* window);
  void drawWorld(Scene& scene);
  void drawSprite(const SpriteRenderer& sprite, const WorldView& view);
  void drawInterface(Scene& scene);
  void drawImage(const Image& image, float x, float y, float w, float h, float scale, float alpha);
  void drawParticles(const ParticleSystem& particles, float pixelsPerUnit, Vec2 origin);
  void drawText(const Text& text, float x, float y, float w, float h, float scale, float alpha);

  std::shared_ptr<PictureLoader> pictures_ = std::make_shared<PictureLoader>();
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // offscreen only
  SDL_Window* window_ = nullptr;
  struct Texture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };
  // Pictures by file, then by pixel size (PNGs are kept once, at size 0×0).
  std::map<std::string, std::map<std::pair<int, int>, Texture>, std::less<>> textures_;
  std::unordered_set<const SDL_Texture*> opaque_;
  void setOpacity(SDL_Texture* texture, float alpha);
  struct CachedText {
    TextRequest request;
    SDL_Texture* fill = nullptr;
    SDL_Texture* rim = nullptr;
    int w = 0, h = 0, rimW = 0, rimH = 0;
    int64_t lastUsed = 0;
  };
  std::unordered_map<const Text*, CachedText> texts_;
  TextRequest textRequest_;  // the label being drawn, asked anew for each label without allocating
  int64_t frame_ = 0;
  struct Drawable {
    int order;
    int sequence;
    std::variant<SpriteRenderer*, ParticleSystem*> item;
  };
  std::vector<Drawable> drawables_;
  std::vector<std::pair<int, int>> uiIndex_;  // layer, place in the scene's list of interface elements
};

}  // namespace engine
