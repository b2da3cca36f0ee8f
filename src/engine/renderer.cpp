#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/picture_loader.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace engine {

namespace {
// Pictures drawn at a scale that is a whole number of eighths of their own size (1 for a picture at
// rest) are rasterised at exactly the pixels they cover and copied without scaling. A scale that an
// animation is changing is rounded to the nearest eighth for rasterising, and the picture is scaled
// the rest of the way: a pop-in from 0.2 to 1.2 then rasterises 9 sizes once, not one per frame.
constexpr float kScaleSteps = 8.0f;

bool wholeEighths(float scale) {
  const float steps = scale * kScaleSteps;
  return std::fabs(steps - std::round(steps)) < 1e-3f;
}

// The pixel size to rasterise a picture at, drawn `drawn` pixels wide and high at `scale` × its
// own size.
struct PixelSize {
  int w, h;
};
PixelSize rasterSize(Vec2 drawn, Vec2 scale) {
  auto one = [](float pixels, float s) {
    if (s <= 0.0f || wholeEighths(s)) return std::max(1, static_cast<int>(std::lround(pixels)));
    const float stepped = std::max(1.0f, std::round(s * kScaleSteps)) / kScaleSteps;
    return std::max(1, static_cast<int>(std::lround(pixels / s * stepped)));
  };
  return {one(drawn.x, scale.x), one(drawn.y, scale.y)};
}

// A text's box and sizes in screen pixels, `scale` being screen pixels per reference pixel, written
// over every field of `r`: a request kept from frame to frame takes the text into the room it
// already has, so asking again each frame allocates nothing.
void describeText(const Text& text, float w, float h, float scale, TextRequest& r) {
  r.text = text.text;
  r.pixels = std::max(4, static_cast<int>(std::lround(text.fontSize * scale)));
  r.outline = text.outline > 0 ? std::max(1, static_cast<int>(std::lround(text.outline * scale))) : 0;
  const float least = text.minFontSize > 0 ? text.minFontSize : text.fontSize * 0.6f;
  r.minPixels = std::max(4, static_cast<int>(std::lround(least * scale)));
  r.boxWidth = static_cast<int>(std::lround(w));
  r.boxHeight = static_cast<int>(std::lround(h));
  r.align = text.align == Text::Align::Left ? 0 : text.align == Text::Align::Right ? 2 : 1;
  r.rich = dynamic_cast<const RichText*>(&text) != nullptr;
  // A rich text's pixels come in their colours: the label's own colour (its opacity aside) is drawn
  // into them.
  r.baseColour = r.rich ? packRgba({text.color.r, text.color.g, text.color.b, 1}) : TextRequest{}.baseColour;
}

bool exactly(const PixelSize& raster, float w, float h) {
  return raster.w == static_cast<int>(std::lround(w)) && raster.h == static_cast<int>(std::lround(h));
}

// Where a world sprite lands on the screen this frame and at what size it is rasterised.
struct SpritePlace {
  Vec2 centre;  // screen pixels
  float w, h;   // drawn size in pixels
  PixelSize raster;
  double degrees;
  bool mirrored;
};
std::optional<SpritePlace> placeSprite(const SpriteRenderer& s, const Renderer::WorldView& view) {
  const GameObject::Affine A = s.gameObject().worldAffine();
  const SpriteAsset& asset = *s.sprite;
  const Vec2 localCentre{s.offset.x + (0.5f - asset.pivot.x) * asset.size.x,
                         s.offset.y + (0.5f - asset.pivot.y) * asset.size.y};
  const float sx = std::hypot(A.a, A.b), sy = std::hypot(A.c, A.d);
  const bool mirrored = (A.a * A.d - A.b * A.c) < 0;
  const float angle = mirrored ? std::atan2(-A.b, -A.a) : std::atan2(A.b, A.a);
  const float w = asset.size.x * sx * view.pixelsPerUnit, h = asset.size.y * sy * view.pixelsPerUnit;
  if (w < 0.5f || h < 0.5f) return std::nullopt;
  const Vec2 c = view.toScreen(A.apply(localCentre));
  // Off the screen: not drawn, and not rasterised either.
  const float ca = std::fabs(std::cos(angle)), sa = std::fabs(std::sin(angle));
  const float ex = 0.5f * (w * ca + h * sa), ey = 0.5f * (w * sa + h * ca);
  if (c.x + ex <= 0.5f || c.x - ex >= view.width - 0.5f || c.y + ey <= 0.5f || c.y - ey >= view.height - 0.5f)
    return std::nullopt;
  return SpritePlace{c, w, h, rasterSize({w, h}, {sx, sy}), -angle * 180.0f / kPi, mirrored};
}

// An interface picture inside its rectangle (x, y: top left in screen pixels): its drawn size,
// keeping the picture's shape when asked to, and its raster size.
struct ImagePlace {
  float cx, cy, w, h;
  PixelSize raster;
};
std::optional<ImagePlace> placeImage(const Image& img, float x, float y, float w, float h, float scale) {
  float dw = w, dh = h;
  if (img.preserveAspect && img.sprite->size.x > 0 && img.sprite->size.y > 0) {
    const float aspect = img.sprite->size.x / img.sprite->size.y;
    if (dw / dh > aspect)
      dw = dh * aspect;
    else
      dh = dw / aspect;
  }
  if (dw < 0.5f || dh < 0.5f) return std::nullopt;
  return ImagePlace{x + w * 0.5f, y + h * 0.5f, dw, dh, rasterSize({dw, dh}, {scale, scale})};
}

// An interface rectangle in screen pixels (x, y: top left) and the product of its UI scales.
struct UiBox {
  float x, y, w, h, scale;
};
UiBox uiBox(const UiRect& r, const Canvas& canvas, int screenHeight) {
  float scale = 1.0f;
  const Rect ref = r.rect(canvas, &scale);
  return {ref.x * canvas.scale, static_cast<float>(screenHeight) - (ref.y + ref.h) * canvas.scale, ref.w * canvas.scale,
          ref.h * canvas.scale, scale};
}

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void ensureLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  IMG_Init(IMG_INIT_PNG);
}
}  // namespace

Renderer::Renderer(SDL_Renderer* r, SDL_Surface* target, SDL_Window* window)
    : renderer_(r), target_(target), window_(window) {
  ensureLibraries();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawables_.reserve(512);
}

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
  return std::unique_ptr<Renderer>(new Renderer(r, nullptr, window));
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
  return std::unique_ptr<Renderer>(new Renderer(r, s, nullptr));
}

Renderer::~Renderer() {
  for (auto& [path, sizes] : textures_)
    for (auto& [size, t] : sizes)
      if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : texts_) {
    if (t.fill) SDL_DestroyTexture(t.fill);
    if (t.rim) SDL_DestroyTexture(t.rim);
  }
  SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

int Renderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

SDL_Texture* Renderer::picture(const std::string& path, int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
  // Found without copying the path: this runs for every picture of every frame.
  auto byPath = textures_.find(path);
  if (byPath == textures_.end()) byPath = textures_.emplace(path, std::map<std::pair<int, int>, Texture>{}).first;
  const std::pair<int, int> size{svg ? w : 0, svg ? h : 0};
  if (auto it = byPath->second.find(size); it != byPath->second.end()) return it->second.texture;
  Picture picture;
  if (svg) {
    picture = pictures_->load(path, w, h);
  } else {
    picture.pixels = IMG_Load(path.c_str());
  }
  Texture made;
  if (picture.pixels) {
    made = {SDL_CreateTextureFromSurface(renderer_, picture.pixels), picture.opaque};
    SDL_FreeSurface(picture.pixels);
  } else {
    logLine("cannot draw " + path + ": " + IMG_GetError());
  }
  if (made.texture) {
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    if (made.opaque) opaque_.insert(made.texture);
  }
  byPath->second[size] = made;
  return made.texture;
}

void Renderer::setOpacity(SDL_Texture* t, float alpha) {
  const Uint8 a = byte(alpha);
  SDL_SetTextureAlphaMod(t, a);
  // An opaque picture drawn fully opaque needs no blending: copied straight, several times faster.
  SDL_SetTextureBlendMode(t, a == 255 && opaque_.count(t) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

namespace {
void clearTo(SDL_Renderer* r, const Scene& scene) {
  const Camera* cam = scene.camera();
  const Color bg = cam ? cam->background : Color::rgb255(15, 61, 62);
  SDL_SetRenderDrawColor(r, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  SDL_RenderClear(r);
}
}  // namespace

void Renderer::presentBackground(Scene& scene) {
  clearTo(renderer_, scene);
  if (window_) SDL_RenderPresent(renderer_);
}

void Renderer::draw(Scene& scene, const std::vector<Scene*>& overlays) {
  ++frame_;
  clearTo(renderer_, scene);
  drawWorld(scene);
  drawInterface(scene);
  for (Scene* o : overlays) drawInterface(*o);
  if (window_) SDL_RenderPresent(renderer_);
  // Texts not drawn for a while (their labels went away) give their textures back.
  if (frame_ % 120 == 0) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (frame_ - it->second.lastUsed > 120) {
        if (it->second.fill) SDL_DestroyTexture(it->second.fill);
        if (it->second.rim) SDL_DestroyTexture(it->second.rim);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void Renderer::drawWorld(Scene& scene) {
  const Camera* cam = scene.camera();
  if (!cam) return;
  const int W = width(), H = height();
  const float ppu = static_cast<float>(H) / (2.0f * cam->orthographicSize);
  const WorldView view{cam->gameObject().position(), ppu, W, H};

  drawables_.clear();
  int sequence = 0;
  for (SpriteRenderer* s : scene.spriteRenderers()) {
    ++sequence;
    if (!s->isActiveAndEnabled() || !s->currentFrame()) continue;
    drawables_.push_back({s->sortingOrder, sequence, s});
  }
  for (ParticleSystem* p : scene.particleSystems()) {
    ++sequence;
    if (!p->gameObject().activeInHierarchy() || p->particles().empty() || !p->settings.sprite ||
        p->settings.screenSpace)
      continue;
    drawables_.push_back({p->settings.sortingOrder, sequence, p});
  }
  // Sequences are unique, so this order is total and std::sort (which, unlike std::stable_sort,
  // allocates nothing) keeps equal orders in the order they were made.
  std::sort(drawables_.begin(), drawables_.end(), [](const Drawable& a, const Drawable& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });

  for (const Drawable& d : drawables_) {
    if (auto* const* sprite = std::get_if<SpriteRenderer*>(&d.item)) {
      drawSprite(**sprite, view);
    } else {
      drawParticles(*std::get<ParticleSystem*>(d.item), ppu, view.toScreen({0, 0}));
    }
  }
}

void Renderer::drawSprite(const SpriteRenderer& s, const WorldView& view) {
  const std::optional<SpritePlace> place = placeSprite(s, view);
  if (!place) return;
  SDL_Texture* t = picture(*s.currentFrame(), place->raster.w, place->raster.h);
  if (!t) return;
  const Color col = s.color;
  SDL_SetTextureColorMod(t, byte(col.r), byte(col.g), byte(col.b));
  setOpacity(t, col.a * s.gameObject().inheritedAlpha());
  const auto flip = static_cast<SDL_RendererFlip>((place->mirrored != s.flipX) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  const Vec2 c = place->centre;
  if (exactly(place->raster, place->w, place->h)) {
    // At its rasterised size: copied pixel for pixel, on whole pixels.
    const int w = place->raster.w, h = place->raster.h;
    const SDL_Rect dst{static_cast<int>(std::lround(c.x - w * 0.5f)), static_cast<int>(std::lround(c.y - h * 0.5f)), w,
                       h};
    if (flip == SDL_FLIP_NONE && std::fabs(place->degrees) < 1e-3)
      SDL_RenderCopy(renderer_, t, nullptr, &dst);
    else
      SDL_RenderCopyEx(renderer_, t, nullptr, &dst, place->degrees, nullptr, flip);
    return;
  }
  const SDL_FRect dst{c.x - place->w * 0.5f, c.y - place->h * 0.5f, place->w, place->h};
  SDL_RenderCopyExF(renderer_, t, nullptr, &dst, place->degrees, nullptr, flip);
}

void Renderer::drawParticles(const ParticleSystem& p, float ppu, Vec2 origin) {
  const ParticleSettings& st = p.settings;
  const float alpha = p.gameObject().inheritedAlpha();
  const float baseW = st.sprite->size.x * ppu, baseH = st.sprite->size.y * ppu;
  SDL_Texture* t = picture(st.sprite->frames[0], static_cast<int>(baseW * std::max(st.sizeStart, st.sizeEnd)),
                           static_cast<int>(baseH * std::max(st.sizeStart, st.sizeEnd)));
  if (!t) return;
  for (const ParticleSystem::Particle& q : p.particles()) {
    const float k = q.life > 0 ? std::clamp(q.age / q.life, 0.0f, 1.0f) : 1.0f;
    const float size = st.sizeStart + (st.sizeEnd - st.sizeStart) * k;
    const Color col{st.colorStart.r + (st.colorEnd.r - st.colorStart.r) * k,
                    st.colorStart.g + (st.colorEnd.g - st.colorStart.g) * k,
                    st.colorStart.b + (st.colorEnd.b - st.colorStart.b) * k,
                    st.colorStart.a + (st.colorEnd.a - st.colorStart.a) * k};
    // y grows upwards in the world and in reference units, downwards on screen.
    const Vec2 c{origin.x + q.position.x * ppu, origin.y - q.position.y * ppu};
    const float w = baseW * size, h = baseH * size;
    const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    SDL_SetTextureColorMod(t, byte(col.r), byte(col.g), byte(col.b));
    SDL_SetTextureAlphaMod(t, byte(col.a * alpha));
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, q.rotation, nullptr, SDL_FLIP_NONE);
  }
}

void Renderer::drawInterface(Scene& scene) {
  const int W = width(), H = height();
  const Canvas canvas = Canvas::forScreen(W, H);
  const std::vector<UiRect*>& elements = scene.uiElements();
  // Layers ascending, and within a layer the order the elements were made (their place in the
  // scene's list): a total order, so std::sort needs no scratch memory.
  uiIndex_.clear();
  for (size_t i = 0; i < elements.size(); ++i) uiIndex_.push_back({elements[i]->layer, static_cast<int>(i)});
  std::sort(uiIndex_.begin(), uiIndex_.end());
  for (const auto& [layer, index] : uiIndex_) {
    UiRect* r = elements[static_cast<size_t>(index)];
    if (!r->isActiveAndEnabled()) continue;
    GameObject& o = r->gameObject();
    const UiBox box = uiBox(*r, canvas, H);
    const float alpha = o.inheritedAlpha();
    if (auto* img = o.getComponent<Image>(); img && img->enabled())
      drawImage(*img, box.x, box.y, box.w, box.h, box.scale, alpha);
    if (auto* text = o.getComponent<Text>(); text && text->enabled() && !text->text.empty())
      drawText(*text, box.x, box.y, box.w, box.h, canvas.scale * box.scale, alpha);
    if (auto* p = o.getComponent<ParticleSystem>(); p && p->settings.screenSpace && p->settings.sprite)
      drawParticles(*p, canvas.scale, Vec2{box.x + box.w * 0.5f, box.y + box.h * 0.5f});
  }
}

void Renderer::drawImage(const Image& img, float x, float y, float w, float h, float scale, float alpha) {
  Color col = img.color;
  if (auto* b = img.gameObject().getComponent<Button>()) {
    const Color tint = b->currentTint();
    col = {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a};
  }
  if (!img.sprite) {
    SDL_SetRenderDrawColor(renderer_, byte(col.r), byte(col.g), byte(col.b), byte(col.a * alpha));
    const SDL_FRect box{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &box);
    return;
  }
  const std::optional<ImagePlace> place = placeImage(img, x, y, w, h, scale);
  if (!place) return;
  SDL_Texture* t = picture(img.sprite->frames[0], place->raster.w, place->raster.h);
  if (!t) return;
  SDL_SetTextureColorMod(t, byte(col.r), byte(col.g), byte(col.b));
  setOpacity(t, col.a * alpha);
  if (exactly(place->raster, place->w, place->h)) {
    const int pw = place->raster.w, ph = place->raster.h;
    const SDL_Rect dst{static_cast<int>(std::lround(place->cx - pw * 0.5f)),
                       static_cast<int>(std::lround(place->cy - ph * 0.5f)), pw, ph};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    return;
  }
  const SDL_FRect dst{place->cx - place->w * 0.5f, place->cy - place->h * 0.5f, place->w, place->h};
  SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

FramePlan Renderer::plan(Scene& scene, int width, int height) {
  FramePlan plan;
  std::vector<PictureRequest>& wanted = plan.pictures;
  if (const Camera* cam = scene.camera()) {
    const WorldView view{cam->gameObject().position(), static_cast<float>(height) / (2.0f * cam->orthographicSize),
                         width, height};
    for (SpriteRenderer* s : scene.spriteRenderers()) {
      if (!s->isActiveAndEnabled() || !s->currentFrame()) continue;
      if (const auto place = placeSprite(*s, view))
        wanted.push_back({*s->currentFrame(), place->raster.w, place->raster.h});
    }
  }
  const Canvas canvas = Canvas::forScreen(width, height);
  for (UiRect* r : scene.uiElements()) {
    if (!r->isActiveAndEnabled()) continue;
    const UiBox box = uiBox(*r, canvas, height);
    const auto* img = r->gameObject().getComponent<Image>();
    if (img && img->enabled() && img->sprite)
      if (const auto place = placeImage(*img, box.x, box.y, box.w, box.h, box.scale))
        wanted.push_back({img->sprite->frames[0], place->raster.w, place->raster.h});
    const auto* text = r->gameObject().getComponent<Text>();
    if (text && text->enabled() && !text->text.empty())
      describeText(*text, box.w, box.h, canvas.scale * box.scale, plan.texts.emplace_back());
  }
  return plan;
}

void Renderer::drawText(const Text& text, float x, float y, float w, float h, float scale, float alpha) {
  const TextRequest& request = textRequest_;
  describeText(text, w, h, scale, textRequest_);
  CachedText& c = texts_[&text];
  c.lastUsed = frame_;
  if (!c.fill || !(c.request == request)) {
    if (c.fill) SDL_DestroyTexture(c.fill);
    if (c.rim) SDL_DestroyTexture(c.rim);
    c = CachedText{request, nullptr, nullptr, 0, 0, 0, 0, frame_};
    const TextPixels pixels = pictures_->text(request);
    auto upload = [&](SDL_Surface* s, SDL_Texture*& out, int& ow, int& oh) {
      if (!s) return;
      out = SDL_CreateTextureFromSurface(renderer_, s);
      ow = s->w;
      oh = s->h;
      SDL_FreeSurface(s);
    };
    upload(pixels.fill, c.fill, c.w, c.h);
    upload(pixels.rim, c.rim, c.rimW, c.rimH);
  }
  if (!c.fill) return;
  // Text textures are made at the size they show, so they are copied on whole pixels, unscaled.
  auto place = [&](int tw, int th) {
    float px = x + (w - tw) * 0.5f;
    if (text.align == Text::Align::Left) px = x;
    if (text.align == Text::Align::Right) px = x + w - tw;
    return SDL_Rect{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(y + (h - th) * 0.5f)), tw, th};
  };
  if (c.rim) {
    const SDL_Rect d = place(c.rimW, c.rimH);
    const Color oc = text.outlineColor;
    SDL_SetTextureColorMod(c.rim, byte(oc.r), byte(oc.g), byte(oc.b));
    SDL_SetTextureAlphaMod(c.rim, byte(oc.a * text.color.a * alpha));
    SDL_RenderCopy(renderer_, c.rim, nullptr, &d);
  }
  const SDL_Rect d = place(c.w, c.h);
  if (request.rich)
    SDL_SetTextureColorMod(c.fill, 255, 255, 255);
  else
    SDL_SetTextureColorMod(c.fill, byte(text.color.r), byte(text.color.g), byte(text.color.b));
  SDL_SetTextureAlphaMod(c.fill, byte(text.color.a * alpha));
  SDL_RenderCopy(renderer_, c.fill, nullptr, &d);
}

bool Renderer::savePng(const std::string& path) {
  if (target_) return IMG_SavePNG(target_, path.c_str()) == 0;
  const int W = width(), H = height();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
