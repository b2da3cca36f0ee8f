#pragma once
// Small helpers the scene builders share: a camera, world sprites, interface rectangles, texts
// and buttons placed in one call.

#include <functional>
#include <string>

#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace tandleberry::build {

engine::GameObject& camera(engine::Scene& scene, engine::Vec3 position, float halfHeight);
engine::GameObject& spriteObject(engine::Scene& scene, const std::string& name, engine::Sprite sprite,
                                 engine::Vec3 position, int order, engine::GameObject* parent = nullptr);
// An interface object anchored in its parent's rectangle (or the screen), `offset` in reference pixels.
engine::GameObject& ui(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                       engine::Vec2 offset, engine::Vec2 size, int layer = 0);
engine::Image& image(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                     engine::Vec2 offset, engine::Vec2 size, engine::Sprite sprite, int layer = 0);
engine::Text& text(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                   engine::Vec2 offset, engine::Vec2 size, const std::string& value, float fontSize,
                   engine::Color color = engine::Color::white(), int layer = 0);
// A button with a picture (or a plain panel colour when `sprite` is empty) and an optional label.
engine::Button& button(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                       engine::Vec2 offset, engine::Vec2 size, engine::Sprite sprite, const std::string& label = "",
                       float fontSize = 44, int layer = 0);

// A particle effect of one picture that fades out in its own tint, emitted upwards; callers
// change what differs.
engine::ParticleSettings particles(const std::string& picture, float size, engine::Color tint, int order);

// Common anchors.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
constexpr engine::Vec2 kBottomLeft{0.0f, 0.0f};
constexpr engine::Vec2 kBottomRight{1.0f, 0.0f};

}  // namespace tandleberry::build
