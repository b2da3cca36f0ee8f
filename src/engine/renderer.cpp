#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace engine {

namespace {
// Rounds a pixel size up to a step of about an eighth of its power of two.
int sizeStep(float pixels) {
  const int v = std::max(1, static_cast<int>(std::ceil(pixels)));
  if (v <= 16) return v;
  int p = 1;
  while (p * 2 <= v) p *= 2;
  const int step = std::max(2, p / 8);
  return (v + step - 1) / step * step;
}

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void ensureLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  if (TTF_Init() != 0) logLine(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
}
}  // namespace

Renderer::Renderer(SDL_Renderer* r, SDL_Surface* target, SDL_Window* window) : renderer_(r), target_(target), window_(window) {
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
    for (auto& [size, t] : sizes) SDL_DestroyTexture(t);
  for (auto& [k, t] : texts_) {
    if (t.fill) SDL_DestroyTexture(t.fill);
    if (t.rim) SDL_DestroyTexture(t.rim);
  }
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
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
  w = sizeStep(static_cast<float>(w));
  h = sizeStep(static_cast<float>(h));
  const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
  // Found without copying the path: this runs for every picture of every frame.
  auto byPath = textures_.find(path);
  if (byPath == textures_.end()) byPath = textures_.emplace(path, std::map<std::pair<int, int>, SDL_Texture*>{}).first;
  const std::pair<int, int> size{svg ? w : 0, svg ? h : 0};
  if (auto it = byPath->second.find(size); it != byPath->second.end()) return it->second;
  SDL_Surface* surface = svg ? rasterise(path, w, h) : IMG_Load(path.c_str());
  SDL_Texture* t = nullptr;
  if (surface) {
    t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  } else {
    logLine("cannot draw " + path + ": " + IMG_GetError());
  }
  byPath->second[size] = t;
  return t;
}

namespace {
constexpr char kCacheMagic[4] = {'T', 'B', 'P', 'X'};

// Names a cached picture by what it was made from: the file's path, size and time, and the size.
std::string cacheName(const std::string& path, int w, int h) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](const void* data, size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) hash = (hash ^ b[i]) * 1099511628211ull;
  };
  mix(path.data(), path.size());
  const long long size = st.st_size, time = st.st_mtim.tv_sec, nanos = st.st_mtim.tv_nsec;
  mix(&size, sizeof size);
  mix(&time, sizeof time);
  mix(&nanos, sizeof nanos);
  const auto slash = path.find_last_of('/');
  std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
  char tail[64];
  std::snprintf(tail, sizeof tail, "-%dx%d-%016llx.px", w, h, static_cast<unsigned long long>(hash));
  return stem + tail;
}
}  // namespace

SDL_Surface* Renderer::rasterise(const std::string& path, int w, int h) {
  const std::string name = pictureCache_.empty() ? std::string() : cacheName(path, w, h);
  const std::string cached = name.empty() ? std::string() : pictureCache_ + "/" + name;
  if (!cached.empty()) {
    if (FILE* f = std::fopen(cached.c_str(), "rb")) {
      char magic[4];
      int32_t size[2] = {0, 0};
      SDL_Surface* s = nullptr;
      if (std::fread(magic, 1, 4, f) == 4 && std::memcmp(magic, kCacheMagic, 4) == 0 && std::fread(size, 4, 2, f) == 2 &&
          size[0] == w && size[1] == h) {
        s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        if (s && (s->pitch != w * 4 || std::fread(s->pixels, 1, bytes, f) != bytes)) {
          SDL_FreeSurface(s);
          s = nullptr;
        }
      }
      std::fclose(f);
      if (s) return s;
    }
  }
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (surface && !cached.empty() && surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == w * 4) {
    // Written under a temporary name and renamed, so a reader never sees half a picture.
    std::error_code ec;
    std::filesystem::create_directories(pictureCache_, ec);
    const std::string temporary = cached + ".tmp" + std::to_string(::getpid());
    if (FILE* f = std::fopen(temporary.c_str(), "wb")) {
      const int32_t size[2] = {w, h};
      const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
      const bool ok = std::fwrite(kCacheMagic, 1, 4, f) == 4 && std::fwrite(size, 4, 2, f) == 2 &&
                      std::fwrite(surface->pixels, 1, bytes, f) == bytes;
      if (std::fclose(f) == 0 && ok)
        std::filesystem::rename(temporary, cached, ec);
      else
        std::filesystem::remove(temporary, ec);
    }
  }
  return surface;
}

TTF_Font* Renderer::font(int pixels, int outline) {
  auto key = std::make_pair(pixels, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(assetPath("fonts/DejaVuSans-Bold.ttf").c_str(), pixels);
  if (f) {
    TTF_SetFontOutline(f, outline);
  } else {
    logLine(std::string("text: cannot open the font: ") + TTF_GetError());
  }
  fonts_[key] = f;
  return f;
}

void Renderer::draw(Scene& scene) {
  ++frame_;
  const Camera* cam = scene.camera();
  const Color bg = cam ? cam->background : Color::rgb255(15, 61, 62);
  SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  SDL_RenderClear(renderer_);
  drawWorld(scene);
  drawInterface(scene);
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
  const Vec3 camPos = cam->gameObject().position();
  auto toScreen = [&](Vec2 p) {
    return Vec2{(p.x - camPos.x) * ppu + W * 0.5f, H * 0.5f - (p.y - camPos.y) * ppu};
  };

  drawables_.clear();
  int sequence = 0;
  for (SpriteRenderer* s : scene.spriteRenderers()) {
    ++sequence;
    if (!s->isActiveAndEnabled() || !s->currentFrame()) continue;
    drawables_.push_back({s->sortingOrder, sequence, 0, s});
  }
  for (ParticleSystem* p : scene.particleSystems()) {
    ++sequence;
    if (!p->gameObject().activeInHierarchy() || p->particles().empty() || !p->settings.sprite || p->settings.screenSpace)
      continue;
    drawables_.push_back({p->settings.sortingOrder, sequence, 1, p});
  }
  std::stable_sort(drawables_.begin(), drawables_.end(), [](const Drawable& a, const Drawable& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });

  for (const Drawable& d : drawables_) {
    if (d.kind == 0) {
      auto* s = static_cast<SpriteRenderer*>(d.item);
      const GameObject& o = s->gameObject();
      const GameObject::Affine A = o.worldAffine();
      const SpriteAsset& asset = *s->sprite;
      const Vec2 localCentre{s->offset.x + (0.5f - asset.pivot.x) * asset.size.x,
                             s->offset.y + (0.5f - asset.pivot.y) * asset.size.y};
      const Vec2 centre = A.apply(localCentre);
      const float sx = std::hypot(A.a, A.b), sy = std::hypot(A.c, A.d);
      const bool mirrored = (A.a * A.d - A.b * A.c) < 0;
      const float angle = mirrored ? std::atan2(-A.b, -A.a) : std::atan2(A.b, A.a);
      const float w = asset.size.x * sx * ppu, h = asset.size.y * sy * ppu;
      if (w < 0.5f || h < 0.5f) continue;
      const Vec2 c = toScreen(centre);
      // Off the screen: not drawn, and not rasterised either.
      const float ca = std::fabs(std::cos(angle)), sa = std::fabs(std::sin(angle));
      const float ex = 0.5f * (w * ca + h * sa), ey = 0.5f * (w * sa + h * ca);
      if (c.x + ex <= 0.5f || c.x - ex >= W - 0.5f || c.y + ey <= 0.5f || c.y - ey >= H - 0.5f) continue;
      SDL_Texture* t = picture(*s->currentFrame(), static_cast<int>(w), static_cast<int>(h));
      if (!t) continue;
      const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
      const Color col = s->color;
      SDL_SetTextureColorMod(t, byte(col.r), byte(col.g), byte(col.b));
      SDL_SetTextureAlphaMod(t, byte(col.a * o.inheritedAlpha()));
      const int flip = (mirrored != s->flipX) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
      SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -angle * 180.0f / kPi, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
      auto* p = static_cast<ParticleSystem*>(d.item);
      drawParticles(*p, ppu, Vec2{W * 0.5f - camPos.x * ppu, H * 0.5f + camPos.y * ppu});
    }
  }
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
  uiOrder_.assign(scene.uiElements().begin(), scene.uiElements().end());
  std::stable_sort(uiOrder_.begin(), uiOrder_.end(), [](const UiRect* a, const UiRect* b) { return a->layer < b->layer; });
  for (UiRect* r : uiOrder_) {
    if (!r->isActiveAndEnabled()) continue;
    GameObject& o = r->gameObject();
    float scale = 1.0f;
    const Rect ref = r->rect(canvas, &scale);
    const float x = ref.x * canvas.scale;
    const float y = static_cast<float>(H) - (ref.y + ref.h) * canvas.scale;
    const float w = ref.w * canvas.scale, h = ref.h * canvas.scale;
    const float alpha = o.inheritedAlpha();
    if (auto* img = o.getComponent<Image>(); img && img->enabled()) {
      Color col = img->color;
      if (auto* b = o.getComponent<Button>()) {
        const Color tint = b->currentTint();
        col = {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a};
      }
      if (!img->sprite) {
        SDL_SetRenderDrawColor(renderer_, byte(col.r), byte(col.g), byte(col.b), byte(col.a * alpha));
        const SDL_FRect box{x, y, w, h};
        SDL_RenderFillRectF(renderer_, &box);
      } else {
        float dw = w, dh = h;
        if (img->preserveAspect && img->sprite->size.x > 0 && img->sprite->size.y > 0) {
          const float aspect = img->sprite->size.x / img->sprite->size.y;
          if (dw / dh > aspect)
            dw = dh * aspect;
          else
            dh = dw / aspect;
        }
        if (dw >= 0.5f && dh >= 0.5f) {
          SDL_Texture* t = picture(img->sprite->frames[0], static_cast<int>(dw), static_cast<int>(dh));
          if (t) {
            const SDL_FRect dst{x + (w - dw) * 0.5f, y + (h - dh) * 0.5f, dw, dh};
            SDL_SetTextureColorMod(t, byte(col.r), byte(col.g), byte(col.b));
            SDL_SetTextureAlphaMod(t, byte(col.a * alpha));
            SDL_RenderCopyF(renderer_, t, nullptr, &dst);
          }
        }
      }
    }
    if (auto* text = o.getComponent<Text>(); text && text->enabled() && !text->text.empty())
      drawText(*text, x, y, w, h, canvas.scale * scale, alpha);
    if (auto* p = o.getComponent<ParticleSystem>(); p && p->settings.screenSpace && p->settings.sprite)
      drawParticles(*p, canvas.scale, Vec2{x + w * 0.5f, y + h * 0.5f});
  }
}

void Renderer::drawText(const Text& text, float x, float y, float w, float h, float scale, float alpha) {
  const int pixels = std::max(4, static_cast<int>(std::lround(text.fontSize * scale)));
  const int outline = text.outline > 0 ? std::max(1, static_cast<int>(std::lround(text.outline * scale))) : 0;
  CachedText& c = texts_[&text];
  c.lastUsed = frame_;
  if (c.text != text.text || c.pixels != pixels || c.outline != outline || !c.fill) {
    if (c.fill) SDL_DestroyTexture(c.fill);
    if (c.rim) SDL_DestroyTexture(c.rim);
    c = CachedText{text.text, pixels, outline, nullptr, nullptr, 0, 0, 0, 0, frame_};
    const int align = text.align == Text::Align::Left ? TTF_WRAPPED_ALIGN_LEFT
                      : text.align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER;
    auto render = [&](int rim, SDL_Texture*& out, int& ow, int& oh) {
      TTF_Font* f = font(pixels, rim);
      if (!f) return;
      TTF_SetFontWrappedAlign(f, align);
      SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
      if (!s) return;
      out = SDL_CreateTextureFromSurface(renderer_, s);
      ow = s->w;
      oh = s->h;
      SDL_FreeSurface(s);
    };
    render(0, c.fill, c.w, c.h);
    if (outline > 0) render(outline, c.rim, c.rimW, c.rimH);
  }
  if (!c.fill) return;
  auto place = [&](int tw, int th) {
    float px = x + (w - tw) * 0.5f;
    if (text.align == Text::Align::Left) px = x;
    if (text.align == Text::Align::Right) px = x + w - tw;
    return SDL_FRect{px, y + (h - th) * 0.5f, static_cast<float>(tw), static_cast<float>(th)};
  };
  if (c.rim) {
    const SDL_FRect d = place(c.rimW, c.rimH);
    const Color oc = text.outlineColor;
    SDL_SetTextureColorMod(c.rim, byte(oc.r), byte(oc.g), byte(oc.b));
    SDL_SetTextureAlphaMod(c.rim, byte(oc.a * text.color.a * alpha));
    SDL_RenderCopyF(renderer_, c.rim, nullptr, &d);
  }
  const SDL_FRect d = place(c.w, c.h);
  SDL_SetTextureColorMod(c.fill, byte(text.color.r), byte(text.color.g), byte(text.color.b));
  SDL_SetTextureAlphaMod(c.fill, byte(text.color.a * alpha));
  SDL_RenderCopyF(renderer_, c.fill, nullptr, &d);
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
