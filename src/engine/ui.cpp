/*
 * Works out interface rectangles on demand and keeps the press state of the controls. No layout is
 * stored: a query climbs through the UI parents to the canvas and scales on the way back, so a
 * moved parent counts at the next call. Buttons notify on the first hold and the last release.
 */
#include "engine/ui.h"

#include "engine/scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

GameObject& uiObject(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                     int layer) {
  GameObject& o = scene.createObject(name, parent);
  o.setLocalPosition({offset.x, offset.y, 0});
  o.addComponent<UiRect>(anchor, size).layer = layer;
  return o;
}

Canvas Canvas::forScreen(int pixelWidth, int pixelHeight) {
  Canvas c;
  const float w = static_cast<float>(std::max(1, pixelWidth));
  const float h = static_cast<float>(std::max(1, pixelHeight));
  // The tighter side sets the scale and the other gains room: 2560×1080 gives min(1.33, 1) = 1 and
  // a canvas 2560 units wide.
  c.scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
  c.width = w / c.scale;
  c.height = h / c.scale;
  return c;
}

Rect UiRect::rect(const Canvas& canvas, float* accumulatedScale) const {
  Rect parentRect{0, 0, canvas.width, canvas.height};
  float parentScale = 1.0f;
  // A parent without a UiRect ends the climb, and the canvas stands in for it.
  if (GameObject* p = gameObject().parent())
    if (auto* pr = p->getComponent<UiRect>()) parentRect = pr->rect(canvas, &parentScale);
  const Vec3 s = gameObject().localScale();
  const float scale = parentScale * std::fabs(s.x);
  const float scaleY = parentScale * std::fabs(s.y);
  const Vec3 p = gameObject().localPosition();
  const Vec2 anchorPoint{parentRect.x + anchor.x * parentRect.w, parentRect.y + anchor.y * parentRect.h};
  // The offset follows the parents' scale only; the object's own scale grows it about its centre.
  const Vec2 centre{anchorPoint.x + p.x * parentScale, anchorPoint.y + p.y * parentScale};
  if (accumulatedScale) *accumulatedScale = scale;
  return Rect{centre.x - size.x * scale * 0.5f, centre.y - size.y * scaleY * 0.5f, size.x * scale, size.y * scaleY};
}

Color Button::currentTint() const {
  if (!interactable) return disabledTint;
  return holds_ > 0 ? pressedTint : normalTint;
}

void Button::press() {
  if (!interactable) return;
  ++holds_;
  if (holds_ == 1)
    for (auto& f : onPress) f();
}

void Button::release(bool click) {
  if (holds_ == 0) return;
  --holds_;
  if (holds_ > 0) return;
  for (auto& f : onRelease) f();
  // Checked again, as the button may have been disabled while held; onRelease has run either way.
  if (click && interactable)
    for (auto& f : onClick) f();
}

void Dropdown::setValueWithoutNotify(int v) {
  if (v < 0 || v >= static_cast<int>(options.size())) return;
  value = v;
  if (caption) caption->text = options[static_cast<size_t>(v)];
}

void Dropdown::pick(int index) {
  if (index < 0 || index >= static_cast<int>(options.size())) return;
  setValueWithoutNotify(index);
  for (auto& f : onValueChanged) f(index);
}

}  // namespace engine
