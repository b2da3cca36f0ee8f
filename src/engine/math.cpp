/*
 * Converts colours between text, floats and packed integers, and turns Euler angles into a
 * direction.
 */
#include "engine/math.h"

#include <algorithm>

namespace engine {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> parseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  // Each pass reads one pair after the '#': "#0F3D3E" gives 15, 61, 62, and alpha keeps its preset
  // 255 unless a fourth pair follows.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = hexDigit(text[i + 1]);
    const int lo = hexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::rgb255(bytes[0], bytes[1], bytes[2], bytes[3]);
}

uint32_t packRgba(Color c) {
  // Clamping first keeps an out-of-range component from spilling into its neighbour's bits; 0.5
  // becomes 127.5 and rounds to 128.
  auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

Vec3 eulerForward(Vec3 e) {
  const double d = 3.14159265358979323846 / 180.0;
  const double cx = std::cos(e.x * d), sx = std::sin(e.x * d);
  const double cy = std::cos(e.y * d), sy = std::sin(e.y * d);
  // Forward (0,0,1): Z leaves it alone; X turns it to (0, -sx, cx); Y then turns x and z.
  const double y = -sx;
  const double z = cx;
  // For example, (90, 0, 0) gives (0, -1, 0) and (0, 90, 0) gives (1, 0, 0).
  const double x = z * sy;
  const double z2 = z * cy;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z2)};
}

}  // namespace engine
