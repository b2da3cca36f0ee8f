#pragma once
// The built-in pilot: plays the game through the same on-screen controls a player has, reading only
// what a player sees (FieldView). It runs from the engine's beforeFrame hook, in a window as well
// as headless. On the play field it plans a route to the fruit over the route graph, keeping clear
// of enemies (whose walk it extrapolates) and rotten fruit, flies each air move with the movement
// model and corrects it in flight; it drinks the potion after a lost chance and casts the power
// when enemies crowd it. It presses as a player's thumb does (PressRhythm): no flicks, no quick
// turns back; and when it has come no nearer the fruit for a while it commits to a way there. On
// the results panel it plays again, and every third time goes back through the main menu
// instead; on a menu screen it presses play; a rate-us prompt it answers with Later; a full-screen
// advertisement it closes once it may. It never asks for a reward.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/pilot/FieldView.h"
#include "game/pilot/MovementModel.h"
#include "game/pilot/PressRhythm.h"
#include "game/pilot/PressStats.h"
#include "game/pilot/RouteGraph.h"

namespace engine {
class Engine;
}

namespace tandleberry {

class Pilot {
 public:
  struct GameResult {
    int number = 0;  // 1 for the first game over seen
    int score = 0;
    std::string clock;
    PressStats presses;  // how the movement buttons were pressed in that game
  };

  Pilot();
  // Plays from the next frame on, through `engine.beforeFrame`.
  void attach(engine::Engine& engine);
  // One frame's decisions; called at the start of the frame.
  void frame(engine::Engine& engine);

  // Called once per results panel, when it first shows.
  std::function<void(const GameResult&)> onGameOver;
  const std::vector<GameResult>& results() const { return results_; }

 private:
  struct EnemyTrack {
    engine::Vec2 at;
    float vx = 0, vy = 0;
  };
  static constexpr int kForecastSlots = 61;  // 0 to 3 s in steps of RouteGraph::kSampleEvery
  struct Forecast {
    float x[kForecastSlots];
    float y[kForecastSlots];
    bool alive[kForecastSlots];
  };
  struct Plan {
    bool valid = false;
    bool toFruit = false;
    const RouteGraph::Edge* edge = nullptr;  // the first air move, or none
    float takeoffX = 0;                      // where to start it
    float finalX = 0;                        // where to stop when there is no air move
    int platform = 0;                        // the platform the plan starts on
    engine::Vec2 fruit{};
  };

  // The results panel: the game's result, once, then play again or the main menu.
  void onResults(engine::Engine& engine, const FieldView::Sight& v);
  void play(engine::Engine& engine, const FieldView::Sight& v);
  // The character's motion as the pilot reads it from the screen, and the enemies' tracks.
  MovementModel::State readMotion(engine::Engine& engine, const FieldView::Sight& v);
  // Ends an air move that has landed, or starts one for a character that left the ground without
  // one; true while an air move is under way.
  bool flying(int standingOn, const MovementModel::State& s, double now);
  // On the ground: plans when due and runs to the plan's take-off mark or its end.
  void walk(engine::Engine& engine, const FieldView::Sight& v, const MovementModel::State& s, int standingOn,
            double now);
  void trackEnemies(const FieldView::Sight& v, float dt);
  void forecastEnemies();
  // How likely the character meets an enemy at (x, y), `t` seconds from now.
  static constexpr int kSafe = 0, kRisky = 1, kCertain = 2;
  int risk(float x, float y, float t) const;
  bool touchesRotten(float x, float y) const;
  int spotRisk(int spot, float t) const;
  int edgeRisk(const RouteGraph::Edge& e, float start) const;
  int flightRisk(const std::vector<RouteGraph::Sample>& path) const;
  void plan(int platform, float x, const FieldView::Sight& v);
  // Whether the plan should be made again this frame on the ground.
  bool replanDue(const FieldView::Sight& v, int standingOn, float x);
  // The plan's first air move and where it ends, from the search's way to `goal`.
  void route(int goal, float x, Plan& p) const;
  // Starts the count of coming nearer the fruit afresh for a new fruit (or none); stalled is
  // having come no nearer for a while.
  void noteProgress(bool fruitMoved, bool fruitShown);
  bool stalled() const;
  // The direction to run to stop at `target`, without dithering about it.
  int towards(float target, float x) const;
  // Dijkstra over the route graph from (platform, x) to a spot within reach of the fruit; returns
  // that spot or -1, leaving the arrival times of every spot it reached.
  int search(int platform, float x, int goalPlatform, engine::Vec2 fruit);
  // Dijkstra's steps: arrive at `spot` from `from` (by air move `by`, or running) at `t`, when that
  // is sooner than known; then try the runs to the neighbouring spots and the air moves from `u`.
  bool reach(int spot, int from, const RouteGraph::Edge* by, float t);
  void relaxRuns(int u, float t);
  void relaxAirMoves(int u, float t);
  // What leaving the search's start spot in `direction` costs: turning back needs a new press.
  float turnCost(int u, int direction) const;
  int safestSpot() const;
  void startAirMove(const RouteGraph::AirMove& move, int targetPlatform, float targetX, double now);
  // Physics steps since the air move under way started.
  int stepsIntoMove(double now) const;
  // `move` flown from `s`, `done` steps in, as the thumb can press it from now on; its path in flight_.
  RouteGraph::Flight flyFromHere(const MovementModel::State& s, const RouteGraph::AirMove& move, int done);
  void steerInAir(const MovementModel::State& s, double now);
  // Whether `move`, `done` steps in and pressed by the thumb from now on, lands near `targetX` on
  // platform `target` without meeting an enemy.
  bool flightHolds(const MovementModel::State& s, const RouteGraph::AirMove& move, int done, int target, float targetX);
  // What flying `move` from `done` steps in costs, toward landing at `targetX` on `target`.
  float moveCost(const MovementModel::State& s, const RouteGraph::AirMove& move, int done, int target, float targetX,
                 RouteGraph::Flight& f);
  // The cheapest of `choices` from `s` toward `target`, its flight and its cost.
  const RouteGraph::AirMove* bestMove(const MovementModel::State& s, const std::vector<RouteGraph::AirMove>& choices,
                                      int target, float targetX, RouteGraph::Flight& chosen, float& bestCost);
  // Starts the plan's air move from its take-off mark, when some jump the thumb can press lands
  // where it should.
  bool takeOff(engine::Engine& engine, const FieldView::Sight& v, const MovementModel::State& s, double now,
               bool orAnother = true);
  // Whether a flight's landing, and the run the thumb carries on after it, end well on its platform.
  static bool stays(const RouteGraph::Flight& f);
  int crowding(const FieldView::Sight& v) const;

  // Controls: hold a direction (-1, 0, +1) as the thumb allows, let go of everything, tap the
  // jump, click a button. `press` sets the movement buttons to a direction.
  void hold(engine::Engine& engine, int direction, const FieldView::Sight& v);
  void letGo(engine::Engine& engine, const FieldView::Sight& v);
  void press(engine::Engine& engine, int direction, const FieldView::Sight& v);
  void tapJump(engine::Engine& engine);
  void click(engine::Engine& engine, const char* button);

  FieldView view_;
  const RouteGraph& graph_;
  std::vector<GameResult> results_;
  bool resultsSeen_ = false;

  // The hands: the thumb on the movement buttons, this game's presses, the clocks.
  PressRhythm thumb_;
  PressStats presses_;
  double realNow_ = 0;  // real time, for the rhythm of the presses
  int64_t frameNow_ = 0;
  double jumpPressedAt_ = -1e9;

  // Coming nearer the fruit: the least time to it planned since it appeared or since the last
  // commitment, and when that was; a pilot that has come no nearer for a while commits to a route.
  float bestRemaining_ = 1e9f;
  double progressAt_ = 0;
  bool committed_ = false;
  double committedAt_ = 0;
  int searchStart_ = -1;  // the spot a search starts from, where turning back costs a little

  // What the pilot remembers between frames.
  bool havePrevious_ = false;
  engine::Vec2 previous_{};
  double previousFixed_ = 0;
  float vy_ = 0;
  bool falling_ = false;
  bool jumpedLastFrame_ = false;
  bool wasOnGround_ = false;
  std::vector<EnemyTrack> enemies_, enemiesBefore_;
  std::vector<Forecast> forecasts_;
  std::vector<engine::Vec2> rotten_;
  float growth_ = 1.6f;  // how fast an enemy's possible reach grows, units a second

  // The route.
  Plan plan_;
  int groundFramesSincePlan_ = 0;
  bool inAir_ = false;
  bool leftGround_ = false;
  RouteGraph::AirMove move_{};
  double moveStart_ = 0;
  int moveTarget_ = 0;
  float moveTargetX_ = 0;
  std::vector<RouteGraph::AirMove> airChoices_, jumpChoices_;
  std::vector<RouteGraph::Sample> flight_;

  // Dijkstra's scratch, kept between plans.
  std::vector<float> arrival_;
  std::vector<int> cameFrom_;
  std::vector<const RouteGraph::Edge*> cameBy_;
  std::vector<std::pair<float, int>> heap_;
};

}  // namespace tandleberry
