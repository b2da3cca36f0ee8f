#pragma once
// Small value types shared by the whole runtime.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3&) const = default;
  Vec2 xy() const { return {x, y}; }
};

// RGBA with components in 0..1, multiplied into what is drawn.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  bool operator==(const Color&) const = default;
  static Color white() { return {1, 1, 1, 1}; }
  static Color rgb255(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

// Parses "#RRGGBB" (or "#RRGGBBAA"); anything else yields nothing.
std::optional<Color> parseHexColor(std::string_view text);
// The colour packed as 0xRRGGBBAA, each component rounded to 0..255.
uint32_t packRgba(Color c);

// The direction the local +Z axis points after a rotation given as Euler angles in degrees,
// applied Z first, then X, then Y; particle effects emit along it.
Vec3 eulerForward(Vec3 eulerDegrees);

constexpr float kPi = 3.1415927f;

}  // namespace engine
