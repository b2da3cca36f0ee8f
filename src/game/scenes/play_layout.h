#pragma once
// Where the play field's pieces stand, in world units. The picture `rink` draws the same
// platforms; scripts/art/field.py holds the same table.

#include <array>
#include <cstdint>

namespace tandleberry::layout {

struct Platform {
  float left, right, top;
};

// Platform N is kPlatforms[N - 1]. A character standing at rest on platform N stands in standing
// zone N: its centre rests 0.315 above the top (half its 0.6 height and Box2D's contact skin).
// The walls stand 0.15 behind the trunks drawn at x ±6 (the platforms reach them under the bark),
// so a fruit on the outermost spot of platforms 2, 8 and 10 — a rarer fruit stands 0.25 right of its
// spot, at up to 6.1 — can be touched, while a character against a wall still stands in its zone.
constexpr float kWallX = 6.15f;
constexpr std::array<Platform, 10> kPlatforms{{
    {-kWallX, -2.35f, 1.485f},
    {2.02f, kWallX, 1.485f},
    {-1.98f, 1.64f, 0.585f},
    {-3.95f, -1.64f, -0.415f},
    {1.45f, 3.81f, -0.415f},
    {-kWallX, -4.12f, -1.415f},
    {-1.29f, 1.14f, -1.315f},
    {4.19f, kWallX, -1.415f},
    {-kWallX, -0.78f, -2.415f},
    {0.74f, kWallX, -2.415f},
}};
constexpr float kPlatformThickness = 0.25f;

// Where enemies drop in, over platforms 1 and 2: just below the top bar (the chance marks above the
// left one, the spell buttons above the right one), so an enemy is seen from the moment it appears.
struct Point {
  float x, y;
};
constexpr std::array<Point, 2> kEnemySpawns{{{-4.2f, 2.45f}, {4.2f, 2.45f}}};

// The picture and the view.
constexpr float kRinkWidth = 14.2222f;
constexpr float kRinkHeight = 8.0f;
constexpr float kRinkCentreY = -0.2f;

// Collision layers.
constexpr uint16_t kGround = 0x0001;
constexpr uint16_t kPlayerLayer = 0x0002;
constexpr uint16_t kEnemyLayer = 0x0004;
constexpr uint16_t kEnemySensor = 0x0008;
constexpr uint16_t kItem = 0x0010;
constexpr uint16_t kMarker = 0x0020;
constexpr uint16_t kHazard = 0x0040;

// Character and enemy bodies.
constexpr float kHeroWidth = 0.44f, kHeroHeight = 0.6f;
constexpr float kEnemyWidth = 0.5f, kEnemyHeight = 0.6f;

}  // namespace tandleberry::layout
