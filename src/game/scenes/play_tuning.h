#pragma once
// The play field's tuning: the values the play scene sets on its character and enemies, in one
// place that the scene and the pilot's model of the character both read, so a change to the scene
// cannot leave the pilot planning with old numbers.

namespace tandleberry::tuning {

constexpr float kHeroSpeed = 4.0f;  // world units per second, left or right
constexpr float kHeroMass = 1.0f;
// The impulse of a jump: 7.5 units per second up on a mass of 1. Rising at twice the gravity, the
// feet rise 1.43: one step of the field (platforms stand 0.9 to 1.1 above the next) with a third of
// a unit to spare, while two steps (1.9 and more) stay half a unit out of reach, well short of the
// top rather than just under it.
constexpr float kJumpForce = 7.5f;
constexpr float kGravity = 9.81f;    // world units per second per second, before a body's own scale
constexpr float kEnemySpeed = 1.6f;  // world units per second along a platform
constexpr float kEnemyMass = 1.0f;

}  // namespace tandleberry::tuning
