#include "game/pilot/MovementModel.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/Jump.h"
#include "game/scenes/play_layout.h"

namespace tandleberry {

namespace L = layout;

namespace {
constexpr float kSkin = 0.01f;        // Box2D's polygon radius around the body's box
constexpr float kProbeDrop = 0.2f;    // the probe sits this far below the centre
constexpr float kProbeSpread = 0.2f;  // its two rays start this far left and right of it
constexpr float kProbeLength = 0.2f;
constexpr float kWallInside = L::kWallX - MovementModel::kHalfWidth - kSkin;

bool overlapsX(const L::Platform& p, float x) {
  return x + MovementModel::kHalfWidth + kSkin > p.left && x - MovementModel::kHalfWidth - kSkin < p.right;
}
}  // namespace

bool MovementModel::probeHitsGround(float x, float y) {
  const float from = y - kProbeDrop, to = from - kProbeLength;
  for (const L::Platform& p : L::kPlatforms) {
    // A ray that starts inside a platform does not see it (Box2D ray casts ignore shapes around
    // their start), so a character rising through a platform is not on ground there.
    if (from < p.top || to > p.top) continue;
    for (float rx : {x + kProbeSpread, x - kProbeSpread})
      if (rx >= p.left && rx <= p.right) return true;
  }
  return false;
}

int MovementModel::platformUnder(float x, float y) {
  for (size_t i = 0; i < L::kPlatforms.size(); ++i) {
    const L::Platform& p = L::kPlatforms[i];
    if (std::fabs(y - (p.top + kRestAbove)) < 0.06f && x + kProbeSpread >= p.left && x - kProbeSpread <= p.right)
      return static_cast<int>(i) + 1;
  }
  return 0;
}

// The ends are kept well inside the range where a probe ray still finds the platform, so a
// character that overshoots its mark by a step is still on ground and can jump.
float MovementModel::standLeft(int p) { return L::kPlatforms[static_cast<size_t>(p - 1)].left - kProbeSpread + 0.15f; }
float MovementModel::standRight(int p) {
  return L::kPlatforms[static_cast<size_t>(p - 1)].right + kProbeSpread - 0.15f;
}

float MovementModel::clampOn(int p, float x) {
  return std::clamp(x, std::max(standLeft(p), -kWallInside), std::min(standRight(p), kWallInside));
}

MovementModel::State MovementModel::standing(int p, float x) {
  State s;
  s.x = x;
  s.y = L::kPlatforms[static_cast<size_t>(p - 1)].top + kRestAbove;
  s.onGround = true;
  return s;
}

MovementModel::State MovementModel::step(const State& s, Input in) {
  State n = s;
  // Physics: gravity at the scale the probe chose, then the move, then the contacts.
  const float scale =
      s.onGround ? Jump::kGroundGravityScale : (s.falling ? Jump::kFallingGravityScale : Jump::kRisingGravityScale);
  n.vy = s.vy - kGravity * scale * kDelta;
  const float oldBottom = s.y - kHalfHeight - kSkin;
  n.x = s.x + s.vx * kDelta;
  n.y = s.y + n.vy * kDelta;
  n.x = std::clamp(n.x, -kWallInside, kWallInside);
  if (n.vy <= 0.01f) {
    const float newBottom = n.y - kHalfHeight - kSkin;
    for (const L::Platform& p : L::kPlatforms) {
      if (!overlapsX(p, n.x)) continue;
      // Solid only for a body that was above the top one step ago and comes down onto it.
      if (oldBottom >= p.top - 0.05f && newBottom < p.top + 0.005f) {
        n.y = p.top + kRestAbove;
        n.vy = 0;
        break;
      }
    }
  }
  // Frame steps: the run sets the horizontal velocity, the probe tests the ground and jumps.
  n.vx = static_cast<float>(in.direction) * kSpeed;
  n.onGround = probeHitsGround(n.x, n.y);
  if (in.jump && n.onGround) n.vy = kJumpSpeed;
  if (n.vy < 0) n.falling = true;
  if (n.onGround) n.falling = false;
  return n;
}

}  // namespace tandleberry
