#pragma once
// The play field's tuning: the values the play scene sets on its character and enemies, in one
// place that the scene and the pilot's model of the character both read, so a change to the scene
// cannot leave the pilot planning with old numbers.

namespace tandleberry::tuning {

constexpr float kHeroSpeed = 4.0f;  // world units per second, left or right
constexpr float kHeroMass = 1.0f;
constexpr float kJumpForce = 8.0f;   // the impulse of a jump: 8 units per second up on a mass of 1
constexpr float kGravity = 9.81f;    // world units per second per second, before a body's own scale
constexpr float kEnemySpeed = 1.6f;  // world units per second along a platform
constexpr float kEnemyMass = 1.0f;

}  // namespace tandleberry::tuning
