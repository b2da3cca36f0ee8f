#include "engine/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/math.h"

namespace engine {

namespace {
constexpr float kShrinkStep = 0.92f;  // each try is this much smaller than the one before
constexpr int kSmallestPixels = 4;    // no text is fitted smaller, whatever its least size
}  // namespace

Fonts::~Fonts() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* Fonts::get(int pixels, int outline) {
  const auto key = std::make_pair(pixels, outline);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (file_.empty()) file_ = readTextAsset("fonts/DejaVuSans-Bold.ttf");
  SDL_RWops* rw = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
  if (f)
    TTF_SetFontOutline(f, outline);
  else
    logLine(std::string("text: cannot open the font: ") + TTF_GetError());
  open_[key] = f;
  return f;
}

bool TextRequest::operator<(const TextRequest& o) const {
  return std::tie(text, pixels, outline, minPixels, boxWidth, boxHeight, align, rich, baseColour) <
         std::tie(o.text, o.pixels, o.outline, o.minPixels, o.boxWidth, o.boxHeight, o.align, o.rich, o.baseColour);
}

namespace {

int widthOf(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks one paragraph (no line breaks in it) into lines no wider than `width` where it can, added
// to `lines`: at spaces, keeping the paragraph's leading spaces and dropping the spaces at each
// break.
void breakParagraph(TTF_Font* font, const std::string& paragraph, int width, std::vector<std::string>& lines) {
  std::string line;
  bool first = true;
  for (size_t i = 0; i < paragraph.size();) {
    // A token: the spaces before a word, then the word.
    size_t j = i;
    while (j < paragraph.size() && paragraph[j] == ' ') ++j;
    while (j < paragraph.size() && paragraph[j] != ' ') ++j;
    const std::string token = paragraph.substr(i, j - i);
    i = j;
    if (first || widthOf(font, line + token) <= width) {
      line += token;
      first = false;
      continue;
    }
    lines.push_back(line);
    const size_t word = token.find_first_not_of(' ');
    line = word == std::string::npos ? std::string() : token.substr(word);
  }
  lines.push_back(line);
}

struct Layout {
  std::string text;
  int width = 0, height = 0;
};

Layout layOut(TTF_Font* font, const std::string& text, int width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    breakParagraph(font, text.substr(start, end == std::string::npos ? std::string::npos : end - start), width, lines);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Layout out;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k) out.text += '\n';
    out.text += lines[k];
    out.width = std::max(out.width, widthOf(font, lines[k]));
  }
  out.height = static_cast<int>(lines.size()) * TTF_FontLineSkip(font);
  return out;
}

}  // namespace

FittedText fitText(Fonts& fonts, const TextRequest& r) {
  const int least = std::max(kSmallestPixels, std::min(r.minPixels > 0 ? r.minPixels : r.pixels, r.pixels));
  int pixels = std::max(kSmallestPixels, r.pixels);
  while (true) {
    TTF_Font* font = fonts.get(pixels, 0);
    if (!font) return {r.text, pixels};
    // The rim adds its width on every side.
    const int room = std::max(1, r.boxWidth - 2 * r.outline);
    const Layout layout = layOut(font, r.text, room);
    const bool fits = layout.width <= room && layout.height <= r.boxHeight;
    if (fits || pixels <= least || r.boxWidth <= 0 || r.boxHeight <= 0) return {layout.text, pixels};
    pixels = std::max(least, static_cast<int>(std::floor(static_cast<float>(pixels) * kShrinkStep)));
  }
}

RichRuns parseRichText(const std::string& text, uint32_t baseColour) {
  static constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  RichRuns out;
  out.plain.reserve(text.size());
  out.colours.reserve(text.size());
  std::vector<uint32_t> stack{baseColour};
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, kOpen.size(), kOpen) == 0) {
      const size_t end = text.find('>', i);
      if (end != std::string::npos) {
        const std::string_view value(text.data() + i + kOpen.size(), end - i - kOpen.size());
        if (const std::optional<Color> c = parseHexColor(value)) {
          stack.push_back(packRgba(*c));
          i = end + 1;
          continue;
        }
      }
    }
    if (text.compare(i, kClose.size(), kClose) == 0 && stack.size() > 1) {
      stack.pop_back();
      i += kClose.size();
      continue;
    }
    out.plain += text[i];
    out.colours.push_back(stack.back());
    ++i;
  }
  return out;
}

namespace {

SDL_Color sdlColour(uint32_t c) {
  return SDL_Color{static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                   static_cast<Uint8>(c)};
}

// The colour of each byte of the fitted lines: the fitting keeps the text as it was except where it
// broke a line at spaces, which it replaced by one line break.
std::vector<uint32_t> coloursOfLines(const RichRuns& runs, const std::string& lines) {
  std::vector<uint32_t> out;
  out.reserve(lines.size());
  size_t p = 0;
  const uint32_t last = runs.colours.empty() ? 0xFFFFFFFF : runs.colours.back();
  for (const char c : lines) {
    if (c == '\n' && p < runs.plain.size() && runs.plain[p] == ' ') {
      while (p < runs.plain.size() && runs.plain[p] == ' ') ++p;
      out.push_back(last);
      continue;
    }
    out.push_back(p < runs.colours.size() ? runs.colours[p] : last);
    ++p;
  }
  return out;
}

// Copies a run's pixels into the text's surface as they are (the runs lie side by side, so
// nothing needs blending, and blending onto the empty surface would darken the letters' edges).
void place(SDL_Surface* run, SDL_Surface* onto, int x, int y) {
  if (!run) return;
  SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
  SDL_Rect to{x, y, run->w, run->h};
  SDL_BlitSurface(run, nullptr, onto, &to);
  SDL_FreeSurface(run);
}

SDL_Surface* emptySurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

// The rim's size follows the size the text was fitted at; a text without an outline has none.
int rimPixels(const TextRequest& r, const FittedText& fitted) {
  if (r.outline <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(r.outline) * fitted.pixels / r.pixels)));
}

struct LineSpan {
  size_t start, length;
  int width;
};

// The lines of a fitted text: where each starts, its length and its width in pixels; `widest` is
// the widest's width.
std::vector<LineSpan> measureLines(TTF_Font* font, const std::string& text, int& widest) {
  std::vector<LineSpan> lines;
  widest = 0;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    const size_t length = (end == std::string::npos ? text.size() : end) - start;
    const int w = widthOf(font, text.substr(start, length));
    lines.push_back({start, length, w});
    widest = std::max(widest, w);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Draws one line from `x0`, `y`, run by run (each run a stretch of one colour), onto the fill and,
// when the text has one, in white onto the rim.
void drawRuns(const std::string& text, const std::vector<uint32_t>& colours, const LineSpan& line, int x0, int y,
              TTF_Font* font, TTF_Font* rimFont, TextPixels& out) {
  for (size_t a = line.start; a < line.start + line.length;) {
    size_t b = a;
    while (b < line.start + line.length && colours[b] == colours[a]) ++b;
    const std::string run = text.substr(a, b - a);
    const int x = x0 + widthOf(font, text.substr(line.start, a - line.start));
    place(TTF_RenderUTF8_Blended(font, run.c_str(), sdlColour(colours[a])), out.fill, x, y);
    if (out.rim) place(TTF_RenderUTF8_Blended(rimFont, run.c_str(), SDL_Color{255, 255, 255, 255}), out.rim, x, y);
    a = b;
  }
}

// A rich text: fitted as its plain text is, then drawn line by line and run by run, each run in
// its colour, the lines aligned as TTF's wrapped rendering aligns them.
TextPixels renderRich(Fonts& fonts, const TextRequest& r) {
  const RichRuns runs = parseRichText(r.text, r.baseColour);
  TextRequest plain = r;
  plain.text = runs.plain;
  plain.rich = false;
  const FittedText fitted = fitText(fonts, plain);
  const std::vector<uint32_t> colours = coloursOfLines(runs, fitted.lines);
  TTF_Font* font = fonts.get(fitted.pixels, 0);
  if (!font) return {};
  const int rim = rimPixels(r, fitted);
  TTF_Font* rimFont = rim > 0 ? fonts.get(fitted.pixels, rim) : nullptr;

  int widest = 0;
  const std::vector<LineSpan> lines = measureLines(font, fitted.lines, widest);
  const int skip = TTF_FontLineSkip(font);
  const int height = skip * static_cast<int>(lines.size());
  TextPixels out;
  out.fill = emptySurface(widest, height);
  if (rimFont) out.rim = emptySurface(widest + 2 * rim, height + 2 * rim);
  if (!out.fill) return out;
  for (size_t k = 0; k < lines.size(); ++k) {
    const LineSpan& line = lines[k];
    const int x0 = r.align == 0 ? 0 : r.align == 2 ? widest - line.width : (widest - line.width) / 2;
    drawRuns(fitted.lines, colours, line, x0, skip * static_cast<int>(k), font, rimFont, out);
  }
  return out;
}

}  // namespace

TextPixels renderText(Fonts& fonts, const TextRequest& r) {
  if (r.rich) return renderRich(fonts, r);
  const FittedText fitted = fitText(fonts, r);
  const int align = r.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                    : r.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                   : TTF_WRAPPED_ALIGN_CENTER;
  auto render = [&](int rim) -> SDL_Surface* {
    TTF_Font* f = fonts.get(fitted.pixels, rim);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align);
    // The lines are already broken: wrap only at the breaks, so the fill and the rim match.
    return TTF_RenderUTF8_Blended_Wrapped(f, fitted.lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  };
  TextPixels out;
  out.fill = render(0);
  if (r.outline > 0 && out.fill) out.rim = render(rimPixels(r, fitted));
  return out;
}

}  // namespace engine
