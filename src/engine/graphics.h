#pragma once
// What a scene draws in the world: sprites, and the camera that looks at them (particle effects are
// in particles.h).

#include <cstdint>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s, int order = 0) : sprite(std::move(s)), sortingOrder(order) {}

  Sprite sprite;
  Color color = Color::white();
  int sortingOrder = 0;
  Vec2 offset{};          // local offset of the picture from the object's position
  bool flipX = false;     // mirrored on top of what the rotation does
  bool loopCycle = true;  // false: a cycle of pictures plays once and holds its last picture

  // The picture of a cycle shown now (frame clocks run on game time).
  const std::string* currentFrame() const;
  void advance(float deltaTime);

 private:
  float clock_ = 0;
};

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // half the height of the view, world units
  Color background = Color::rgb255(15, 61, 62);
};

}  // namespace engine
