#pragma once
// Screen-space interface: rectangles laid out from a 1920×1080 reference screen, images, text
// labels, buttons (clicked, or pressed and released while held) and dropdowns.
//
// A UI object's rectangle is anchored to a point of its parent's rectangle (or of the screen);
// its local position is the offset from that point in reference pixels, y up. The whole interface
// is scaled by min(width / 1920, height / 1080), so a layout that fits 1920×1080 fits every screen
// shape from 4:3 to 21:9.

#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: lower-left corner
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// The screen in reference units, and the factor from reference units to pixels.
struct Canvas {
  float width = kReferenceWidth, height = kReferenceHeight, scale = 1.0f;
  static Canvas forScreen(int pixelWidth, int pixelHeight);
};

class UiRect : public Component {
 public:
  UiRect() = default;
  UiRect(Vec2 anchorPoint, Vec2 sizePixels) : anchor(anchorPoint), size(sizePixels) {}
  Vec2 anchor{0.5f, 0.5f};  // 0..1 within the parent's rectangle
  Vec2 size{100, 100};      // reference pixels
  int layer = 0;            // higher layers draw later, above

  // This rectangle in reference units, and the product of the scales of it and its UI parents.
  Rect rect(const Canvas& canvas, float* accumulatedScale = nullptr) const;
};

// A new interface object anchored in its parent's rectangle (or the screen), `offset` in reference
// pixels from the anchor.
GameObject& uiObject(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                     int layer = 0);

class Image : public Component {
 public:
  Image() = default;
  explicit Image(Sprite s, Color c = Color::white()) : sprite(std::move(s)), color(c) {}
  Sprite sprite;  // none: a plain rectangle of `color`
  Color color = Color::white();
  bool preserveAspect = true;
  bool raycastTarget = true;  // takes presses (and so hides what lies beneath from them)
};

class Text : public Component {
 public:
  enum class Align { Left, Centre, Right };
  Text() = default;
  Text(std::string t, float size, Color c = Color::white(), Align a = Align::Centre)
      : text(std::move(t)), fontSize(size), color(c), align(a) {}
  std::string text;     // UTF-8; "\n" breaks lines; leading spaces are kept
  float fontSize = 48;  // reference pixels
  // A text that does not fit its rectangle is broken into lines at its spaces, then made smaller
  // down to this size (reference pixels; 0: 60 % of fontSize).
  float minFontSize = 0;
  Color color = Color::white();
  Align align = Align::Centre;
  float outline = 0;  // reference pixels of dark rim around the letters, for reading over pictures
  Color outlineColor = Color::rgb255(43, 27, 18);
};

// A label that colours parts of its text: "<color=#RRGGBB>" starts a run in that colour and
// "</color>" goes back to the colour before it (runs nest); the rest is in `color`. Any other
// text between angle brackets is shown as written. Fitted into its box as a Text is.
class RichText : public Text {
 public:
  using Text::Text;
};

class Button : public Component {
 public:
  Button() = default;
  Button(const Button& o)
      : Component(o),
        interactable(o.interactable),
        normalTint(o.normalTint),
        pressedTint(o.pressedTint),
        disabledTint(o.disabledTint) {}

  bool interactable = true;
  Color normalTint = Color::white();
  Color pressedTint = Color::rgb255(200, 200, 200);
  Color disabledTint{1, 1, 1, 0.45f};

  std::vector<std::function<void()>> onClick;    // released over the button after a press
  std::vector<std::function<void()>> onPress;    // pressed (for buttons held down)
  std::vector<std::function<void()>> onRelease;  // let go, or slid off

  bool isHeld() const { return holds_ > 0; }
  Color currentTint() const;

  // Called by the input system with this frame's button events.
  void press();
  void release(bool click);

 private:
  int holds_ = 0;
};

// A control that picks one of a few entries; a press moves to the next entry (with two or three
// entries, as the language pickers have, that is the whole list at a glance).
class Dropdown : public Component {
 public:
  Dropdown() = default;
  Dropdown(const Dropdown& o) : Component(o), options(o.options), value(o.value), caption(o.caption) {}
  std::vector<std::string> options;
  int value = 0;
  Ref<Text> caption;  // shows the picked entry, when set
  std::vector<std::function<void(int)>> onValueChanged;
  void setValueWithoutNotify(int v);
  // Picks an entry as a player would (notifies the listeners).
  void pick(int index);
};

}  // namespace engine
