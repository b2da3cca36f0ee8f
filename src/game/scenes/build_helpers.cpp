/*
 * Creates scene objects with their components already attached and returns references for the
 * caller to adjust further. The interface helpers build on one another: image(), text() and
 * button() place their rectangle through ui(), and button() adds its label through text().
 */
#include "game/scenes/build_helpers.h"

#include "game/common/Tags.h"
#include "game/scenes/palette.h"

namespace tandleberry::build {

using namespace engine;

GameObject& camera(Scene& scene, Vec3 position, float halfHeight) {
  GameObject& o = scene.createObject("Main Camera");
  o.setTag(tags::kMainCamera);
  o.setLocalPosition(position);
  o.addComponent<Camera>().orthographicSize = halfHeight;
  return o;
}

GameObject& spriteObject(Scene& scene, const std::string& name, Sprite sprite, Vec3 position, int order,
                         GameObject* parent) {
  GameObject& o = scene.createObject(name, parent);
  o.setLocalPosition(position);
  o.addComponent<SpriteRenderer>(std::move(sprite), order);
  return o;
}

GameObject& ui(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
               int layer) {
  return uiObject(scene, name, parent, anchor, offset, size, layer);
}

Image& image(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
             Sprite sprite, int layer) {
  return ui(scene, name, parent, anchor, offset, size, layer).addComponent<Image>(std::move(sprite));
}

Text& text(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
           const std::string& value, float fontSize, Color color, int layer) {
  auto& t = ui(scene, name, parent, anchor, offset, size, layer).addComponent<Text>(value, fontSize, color);
  // Large text gets the thicker outline: size 40 takes 4, size 36 takes 2. Callers can override it
  // on the returned text.
  t.outline = fontSize >= 40 ? 4.0f : 2.0f;
  return t;
}

ParticleSettings particles(const std::string& picture, float size, Color tint, int order) {
  ParticleSettings p;
  p.sprite = sprite(picture, {size, size});
  p.followRotation = false;
  p.direction = {0, 1};
  p.colorStart = tint;
  // The end colour keeps the tint and drops only alpha, so particles fade out without shifting
  // towards another colour.
  p.colorEnd = {tint.r, tint.g, tint.b, 0};
  p.sortingOrder = order;
  return p;
}

Button& button(Scene& scene, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
               Sprite sprite, const std::string& label, float fontSize, int layer) {
  GameObject& o = ui(scene, name, parent, anchor, offset, size, layer);
  auto& img = o.addComponent<Image>(std::move(sprite));
  // The test reads the image's own sprite because the parameter has just been moved from. Without
  // a picture the plain rectangle is coloured as wood; with one, the image's colour is left alone.
  if (!img.sprite) img.color = palette::kWood;
  img.preserveAspect = false;
  auto& b = o.addComponent<Button>();
  // The label is a child as large as the button, named after it with "Label" added; an empty label
  // creates no child.
  if (!label.empty()) {
    // Buttons are light wood: their labels are dark ink.
    auto& t = text(scene, name + "Label", &o, kCentre, {0, 0}, size, label, fontSize, palette::kInk, layer);
    // Removes the outline that text() has just set.
    t.outline = 0;
  }
  return b;
}

}  // namespace tandleberry::build
