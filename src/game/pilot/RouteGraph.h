#pragma once
// Which spot of which platform the character can reach from which, and how: standing spots every
// quarter unit along each platform, joined by running to the next spot and by air moves (a jump,
// or a walk off an edge) found by flying the movement model. An air move is a schedule of held
// directions: `first` for `firstSteps` physics steps, then `then` until landing.

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/pilot/MovementModel.h"
#include "game/pilot/PressRhythm.h"

namespace tandleberry {

class RouteGraph {
 public:
  struct Spot {
    int platform;  // 1..10
    float x;
    int left = -1, right = -1;  // the neighbouring spots on the same platform, or -1
  };
  struct AirMove {
    bool jump = false;
    int8_t first = 0;
    uint8_t firstSteps = 0;
    int8_t then = 0;
    // The direction to hold at step `n` of the move.
    int direction(int n) const { return n < firstSteps ? first : then; }
  };
  struct Sample {
    float x, y, t;  // where the character is `t` seconds into the move
  };
  struct Edge {
    int from, to;
    float seconds;  // from the first step to the landing
    float landingX;
    AirMove move;
    uint32_t firstSample, sampleCount;
    float minX, maxX, minY, maxY;  // the box the flight stays in
  };

  static constexpr float kSpacing = 0.25f;
  static constexpr float kSampleEvery = 0.05f;  // seconds between trajectory samples
  static constexpr int kMaxFlightSteps = 150;   // a flight is followed 2.5 s at the most

  // Built once from the platform table and the movement model.
  static const RouteGraph& instance();

  const std::vector<Spot>& spots() const { return spots_; }
  // Air moves leaving spot `s`, fastest first.
  const Edge* edgesBegin(int s) const { return edges_.data() + edgeStart_[static_cast<size_t>(s)]; }
  const Edge* edgesEnd(int s) const { return edges_.data() + edgeStart_[static_cast<size_t>(s) + 1]; }
  const Sample* samples(const Edge& e) const { return samples_.data() + e.firstSample; }
  size_t edgeCount() const { return edges_.size(); }
  // The spot of platform `p` nearest to `x`.
  int nearestSpot(int p, float x) const;
  // First and one-past-last spot of platform `p`.
  int firstSpot(int p) const { return platformFirst_[static_cast<size_t>(p)]; }
  int endSpot(int p) const { return platformFirst_[static_cast<size_t>(p) + 1]; }

  // Flies the movement model from `s` under `move`; returns the landing state and the number of
  // steps, or nothing when the character falls out or is still in the air after `maxSteps`. With
  // `hand`, the directions are pressed through a copy of it from `now` on, as the pilot's are.
  struct Flight {
    bool landed = false;
    int platform = 0;
    MovementModel::State end;
    int steps = 0;
    // How far the thumb carries the character on after landing, when its last press has not been
    // held its least time by then.
    float slide = 0;
  };
  static Flight fly(MovementModel::State s, AirMove move, int maxSteps, std::vector<Sample>* samples = nullptr,
                    int stepsDone = 0, const PressRhythm* hand = nullptr, double now = 0);
  // Whether a player's thumb holds `move` as written from a standstill: every press lasts at least
  // the least hold, and a turn back waits as long as the rhythm asks.
  static bool pressable(const AirMove& move);

 private:
  RouteGraph();
  struct Schedules {
    std::vector<AirMove> jumps, walkLeft, walkRight;
  };
  // The fastest move found so far to each landing spot, with its flight.
  using Fastest = std::map<int, std::pair<Edge, std::vector<Sample>>>;
  void buildSpots();
  static Schedules schedules();
  void fastestMoves(int s, const std::vector<AirMove>& moves, Fastest& best) const;
  void addEdges(const Spot& from, const Fastest& best);
  std::vector<Spot> spots_;
  std::vector<int> platformFirst_;  // index by platform 1..10, with an end entry at 11
  std::vector<Edge> edges_;
  std::vector<uint32_t> edgeStart_;
  std::vector<Sample> samples_;
};

}  // namespace tandleberry
