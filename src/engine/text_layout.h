#pragma once
// Texts fitted into their boxes and turned into pixels with the game's font.
//
// Every label has a box. A text is broken into lines at its spaces where a line would run out of
// the box's width (line breaks written in the text are kept, and so are leading spaces), and when
// the lines still do not fit the box it is made smaller, step by step, down to a least size. So a
// Spanish text that is longer than its English one wraps or shrinks instead of running out of its
// panel, and no label needs a tweak of its own.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's font at each pixel size and outline width, opened once from one copy of the file.
// Not shared between threads: FreeType's library may be used by one thread at a time.
class Fonts {
 public:
  Fonts() = default;
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  TTF_Font* get(int pixels, int outline);

 private:
  std::string file_;
  std::map<std::pair<int, int>, TTF_Font*> open_;
};

// What to draw: the text and its box, in screen pixels.
struct TextRequest {
  std::string text;
  int pixels = 0;     // font size asked for
  int outline = 0;    // rim width, 0 for none
  int minPixels = 0;  // least size it may shrink to
  int boxWidth = 0, boxHeight = 0;
  int align = 0;  // 0 left, 1 centre, 2 right
  // A rich text (RichText): its colour marks are read, and the pixels come in their colours,
  // `baseColour` (0xRRGGBBAA) outside the marks, instead of white to be tinted.
  bool rich = false;
  uint32_t baseColour = 0xFFFFFFFF;
  bool operator<(const TextRequest& o) const;
  bool operator==(const TextRequest& o) const = default;
};

// A rich text without its colour marks, and the colour (0xRRGGBBAA) of each byte that is left.
struct RichRuns {
  std::string plain;
  std::vector<uint32_t> colours;
};
RichRuns parseRichText(const std::string& text, uint32_t baseColour);

struct FittedText {
  std::string lines;  // the text with its line breaks
  int pixels = 0;
};
FittedText fitText(Fonts& fonts, const TextRequest& request);

// The fitted text drawn white (to be tinted; a rich text in its colours), and its rim, white,
// when it has an outline.
struct TextPixels {
  SDL_Surface* fill = nullptr;
  SDL_Surface* rim = nullptr;
};
TextPixels renderText(Fonts& fonts, const TextRequest& request);

}  // namespace engine
