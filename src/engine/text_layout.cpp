#include "engine/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {

namespace {
constexpr float kShrinkStep = 0.92f;  // each try is this much smaller than the one before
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
  return std::tie(text, pixels, outline, minPixels, boxWidth, boxHeight, align) <
         std::tie(o.text, o.pixels, o.outline, o.minPixels, o.boxWidth, o.boxHeight, o.align);
}

namespace {

int widthOf(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks one paragraph (no line breaks in it) into lines no wider than `width` where it can: at
// spaces, keeping the paragraph's leading spaces and dropping the spaces at each break.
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
    std::vector<std::string> paragraph;
    breakParagraph(font, text.substr(start, end == std::string::npos ? std::string::npos : end - start), width, paragraph);
    lines.insert(lines.end(), paragraph.begin(), paragraph.end());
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
  const int least = std::max(4, std::min(r.minPixels > 0 ? r.minPixels : r.pixels, r.pixels));
  int pixels = std::max(4, r.pixels);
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

TextPixels renderText(Fonts& fonts, const TextRequest& r) {
  const FittedText fitted = fitText(fonts, r);
  const int align = r.align == 0 ? TTF_WRAPPED_ALIGN_LEFT : r.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
  auto render = [&](int rim) -> SDL_Surface* {
    TTF_Font* f = fonts.get(fitted.pixels, rim);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align);
    // The lines are already broken: wrap only at the breaks, so the fill and the rim match.
    return TTF_RenderUTF8_Blended_Wrapped(f, fitted.lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  };
  TextPixels out;
  out.fill = render(0);
  if (r.outline > 0 && out.fill) {
    // The rim's size follows the size the text was fitted at.
    const int rim = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.outline) * fitted.pixels / r.pixels)));
    out.rim = render(rim);
  }
  return out;
}

}  // namespace engine
