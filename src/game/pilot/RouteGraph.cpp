/*
 * Works out by simulation how the character can get from one standing spot to another by air. The
 * constructor lays out the spots, lists the schedules a thumb can press, flies the ones that suit
 * each spot and keeps the fastest flight to each landing spot. The order matters: landings are
 * matched to spots that must already exist, and edges are appended spot by spot because edgeStart_
 * marks where each spot's run begins in edges_.
 */
#include "game/pilot/RouteGraph.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/scenes/play_layout.h"

namespace tandleberry {

namespace L = layout;

namespace {
constexpr int kSampleSteps = 3;  // kSampleEvery at 60 steps a second
// The first direction is held for a multiple of three steps, 3 to 42, so a change comes 0.05 to
// 0.7 s into the move.
constexpr int kLongestFirstPart = 42;
}  // namespace

// The first call flies the whole graph and is slow; later calls return the same object.
const RouteGraph& RouteGraph::instance() {
  static const RouteGraph graph;
  return graph;
}

// A landing counts only once the character has been off the ground, so a walk still on its own
// platform is not taken for one. Falling out or running out of steps returns with `landed` false,
// though `samples` may already hold part of the flight.
RouteGraph::Flight RouteGraph::fly(MovementModel::State s, AirMove move, int maxSteps, std::vector<Sample>* samples,
                                   int stepsDone, const PressRhythm* hand, double now) {
  Flight f;
  // Steering changes the rhythm, so a copy is used and the caller's thumb stays as it was.
  PressRhythm thumb = hand ? *hand : PressRhythm{};
  bool airborne = !s.onGround;
  for (int i = 0; i < maxSteps; ++i) {
    const int n = stepsDone + i;
    const int wanted = move.direction(n);
    const int direction = hand ? thumb.steer(wanted, now + i * static_cast<double>(MovementModel::kDelta)) : wanted;
    // Only step 0 of the whole move jumps: with stepsDone = 10 the loop starts at n = 10, so a
    // flight taken up midway does not jump again.
    s = MovementModel::step(s, {direction, move.jump && n == 0});
    if (!s.onGround) airborne = true;
    if (samples && (i + 1) % kSampleSteps == 0)
      samples->push_back({s.x, s.y, static_cast<float>(i + 1) * MovementModel::kDelta});
    if (s.y < MovementModel::kFallOutY) return f;
    if (airborne && s.onGround && s.vy == 0.0f) {
      f.landed = true;
      f.platform = MovementModel::platformUnder(s.x, s.y);
      f.end = s;
      f.steps = i + 1;
      if (hand) {
        const double landed = now + (i + 1) * static_cast<double>(MovementModel::kDelta);
        f.slide = static_cast<float>(thumb.held()) * MovementModel::kSpeed * static_cast<float>(thumb.heldFor(landed));
      }
      // The landing closes the samples whatever its step: one on step 31 follows those of steps 3,
      // 6 and so on to 30.
      if (samples) samples->push_back({s.x, s.y, static_cast<float>(i + 1) * MovementModel::kDelta});
      return f;
    }
  }
  return f;
}

bool RouteGraph::pressable(const AirMove& move) {
  if (move.first == 0 || move.then == move.first) return true;
  // The extra microsecond keeps a hold of exactly the limit from failing through rounding.
  const double held = move.firstSteps * static_cast<double>(MovementModel::kDelta) + 1e-6;
  if (held < PressRhythm::kLeastHold) return false;
  return move.then != -move.first || held >= PressRhythm::kNoTurnBack;
}

// Spots run from left to right and only a strictly smaller distance wins, so a tie goes to the
// left one. The result is -1 if the platform has no spots.
int RouteGraph::nearestSpot(int p, float x) const {
  int best = -1;
  float bestD = 1e9f;
  for (int i = firstSpot(p); i < endSpot(p); ++i) {
    const float d = std::fabs(spots_[static_cast<size_t>(i)].x - x);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

RouteGraph::RouteGraph() {
  buildSpots();
  const Schedules moves = schedules();
  edgeStart_.assign(spots_.size() + 1, 0);
  for (size_t s = 0; s < spots_.size(); ++s) {
    const Spot& from = spots_[s];
    // Fastest move to each landing spot: a jump from anywhere, a walk off the edge from an end.
    Fastest best;
    fastestMoves(static_cast<int>(s), moves.jumps, best);
    // Walks compete in the same map as the jumps, so one replaces a jump to the same spot only
    // when it is faster.
    if (from.left < 0) fastestMoves(static_cast<int>(s), moves.walkLeft, best);
    if (from.right < 0) fastestMoves(static_cast<int>(s), moves.walkRight, best);
    edgeStart_[s] = static_cast<uint32_t>(edges_.size());
    addEdges(from, best);
  }
  // The extra entry lets edgesEnd() read s + 1 for the last spot too.
  edgeStart_[spots_.size()] = static_cast<uint32_t>(edges_.size());
}

void RouteGraph::buildSpots() {
  // Standing spots, both ends of each platform included.
  platformFirst_.assign(12, 0);
  for (int p = 1; p <= 10; ++p) {
    platformFirst_[static_cast<size_t>(p)] = static_cast<int>(spots_.size());
    const float from = MovementModel::clampOn(p, -100.0f), to = MovementModel::clampOn(p, 100.0f);
    // Rounding up keeps the gaps at or under kSpacing: a width of 2.1 gives 9 gaps of about 0.233
    // and 10 spots. At least one gap avoids dividing by zero below.
    const int n = std::max(1, static_cast<int>(std::ceil((to - from) / kSpacing)));
    const int first = static_cast<int>(spots_.size());
    for (int i = 0; i <= n; ++i) {
      Spot s{p, from + (to - from) * static_cast<float>(i) / static_cast<float>(n)};
      if (i > 0) s.left = first + i - 1;
      if (i < n) s.right = first + i + 1;
      spots_.push_back(s);
    }
  }
  platformFirst_[11] = static_cast<int>(spots_.size());
}

RouteGraph::Schedules RouteGraph::schedules() {
  // Every schedule worth trying from a spot: a jump or (at the ends) a walk off the edge, holding
  // one direction and then perhaps another, as a thumb can press it.
  Schedules m;
  auto add = [](std::vector<AirMove>& list, AirMove move) {
    if (pressable(move)) list.push_back(move);
  };
  for (int d = -1; d <= 1; ++d) add(m.jumps, {true, static_cast<int8_t>(d), 0, static_cast<int8_t>(d)});
  for (int k = 3; k <= kLongestFirstPart; k += 3)
    for (int a = -1; a <= 1; ++a)
      for (int b = -1; b <= 1; ++b)
        if (a != b) add(m.jumps, {true, static_cast<int8_t>(a), static_cast<uint8_t>(k), static_cast<int8_t>(b)});
  for (int k = 0; k <= kLongestFirstPart; k += 3)
    for (int b = -1; b <= 1; ++b) {
      // k = 0 means never letting go: 200 steps outlast the 150 a flight is followed, and still
      // fit in uint8_t.
      add(m.walkLeft, {false, -1, static_cast<uint8_t>(k == 0 ? 200 : k), static_cast<int8_t>(k == 0 ? -1 : b)});
      add(m.walkRight, {false, 1, static_cast<uint8_t>(k == 0 ? 200 : k), static_cast<int8_t>(k == 0 ? 1 : b)});
    }
  return m;
}

void RouteGraph::fastestMoves(int s, const std::vector<AirMove>& moves, Fastest& best) const {
  const Spot& from = spots_[static_cast<size_t>(s)];
  std::vector<Sample> flown;
  for (const AirMove& m : moves) {
    flown.clear();
    const Flight f = fly(MovementModel::standing(from.platform, from.x), m, kMaxFlightSteps, &flown);
    if (!f.landed || f.platform == 0) continue;
    // A landing on the very end of a platform, where a foot barely finds it, is no way to go.
    if (f.end.x < MovementModel::standLeft(f.platform) || f.end.x > MovementModel::standRight(f.platform)) continue;
    const int to = nearestSpot(f.platform, f.end.x);
    if (to == s) continue;
    const float seconds = static_cast<float>(f.steps) * MovementModel::kDelta;
    auto it = best.find(to);
    if (it != best.end() && it->second.first.seconds <= seconds) continue;
    // The sample range and the box stay zero until addEdges, when the winning flights are known.
    Edge e{};
    e.from = s;
    e.to = to;
    e.seconds = seconds;
    e.landingX = f.end.x;
    e.move = m;
    best[to] = {e, flown};
  }
}

void RouteGraph::addEdges(const Spot& from, const Fastest& best) {
  // Fastest first, each with its flight's samples and the box they stay in.
  std::vector<const std::pair<Edge, std::vector<Sample>>*> list;
  for (const auto& [to, entry] : best) list.push_back(&entry);
  std::sort(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->first.seconds < b->first.seconds; });
  for (const auto* entry : list) {
    Edge edge = entry->first;
    // An index rather than a pointer, because samples_ moves in memory as it grows.
    edge.firstSample = static_cast<uint32_t>(samples_.size());
    edge.sampleCount = static_cast<uint32_t>(entry->second.size());
    // The box starts from the standing position, since the first regular sample comes three steps
    // into the move.
    edge.minX = edge.maxX = from.x;
    edge.minY = edge.maxY = MovementModel::standing(from.platform, from.x).y;
    for (const Sample& p : entry->second) {
      samples_.push_back(p);
      edge.minX = std::min(edge.minX, p.x);
      edge.maxX = std::max(edge.maxX, p.x);
      edge.minY = std::min(edge.minY, p.y);
      edge.maxY = std::max(edge.maxY, p.y);
    }
    edges_.push_back(edge);
  }
}

}  // namespace tandleberry
