#include "game/pilot/Pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ads/house_ads.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "game/scenes/play_layout.h"
#include "game/scenes/play_tuning.h"

namespace tandleberry {

namespace L = layout;
using engine::InputEvent;

namespace {

constexpr float kEnemySpeed = tuning::kEnemySpeed;
constexpr float kEnemyRest = 0.31f;     // an enemy's centre above the top it walks on
constexpr float kEnemyReachX = 0.445f;  // half the character's width plus half the enemy's trigger
constexpr float kEnemyReachY = 0.57f;
constexpr float kEnemyWall = 5.7f;       // enemies turn back this close to the side walls
constexpr float kHorizon = 3.0f;         // seconds the enemies' walk is extrapolated
constexpr float kJumpPenalty = 0.05f;    // seconds added to each air move, so running wins ties
constexpr float kTakeoffWindow = 0.07f;  // a little more than one step of running
constexpr float kFruitReach = 0.4f;      // the body touches the fruit within 0.46 either side
constexpr int kReplanFrames = 10;
constexpr size_t kGamesPerMenuVisit = 3;
constexpr float kRiskPenalty = 0.5f;  // seconds a route pays for passing where an enemy may be
// How far an enemy may have come after t seconds: it walks at 1.6 units a second and may turn
// at any time, so its reach grows at its full speed both ways.
constexpr float kCertainMargin = 0.12f, kRiskyMargin = 0.3f, kReachGrowth = kEnemySpeed;
// When that leaves no way out, the enemies are taken to walk on as they do, with a small doubt.
constexpr float kCorneredGrowth = 0.2f;
constexpr float kSpawnRowY = 1.2f;  // standing above this is standing on the spawn points' row
// Seconds a route pays for starting back against the way the character runs: a turn needs a new
// press, and plans that change their mind every few frames would make the character dither.
constexpr float kTurnPenalty = 0.2f;
// On the ground, a run to a mark starts only when the mark is this far off (a press of the least
// hold covers 0.4), and stops once on it or past it.
constexpr float kStepOff = 0.25f;
// Having come no nearer the fruit for this long, the pilot commits to a route there for as long.
constexpr double kStallSeconds = 1.5;
// A correction in flight that needs a new press pays this much (in units off the landing mark).
constexpr float kPressCost = 0.1f;
// Standing this close to a take-off mark, the move may start from where the character stands.
constexpr float kEarlyTakeoff = 0.4f;

// The platform a walking enemy stands on, or 0 while it is in the air.
int enemyPlatform(float x, float y) {
  for (size_t i = 0; i < L::kPlatforms.size(); ++i) {
    const L::Platform& p = L::kPlatforms[i];
    if (std::fabs(y - (p.top + kEnemyRest)) < 0.08f && x >= p.left - 0.12f && x <= p.right + 0.12f)
      return static_cast<int>(i) + 1;
  }
  return 0;
}

// The platform whose fruit spots lie at the height of a fruit at (x, y), or 0.
int fruitPlatform(float x, float y) {
  for (size_t i = 0; i < L::kPlatforms.size(); ++i) {
    const L::Platform& p = L::kPlatforms[i];
    const float above = y - p.top;
    if (above > 0.25f && above < 0.75f && x >= p.left - 0.3f && x <= p.right + 0.3f) return static_cast<int>(i) + 1;
  }
  return 0;
}

float standY(int platform) { return L::kPlatforms[static_cast<size_t>(platform - 1)].top + MovementModel::kRestAbove; }

}  // namespace

Pilot::Pilot() : graph_(RouteGraph::instance()) {
  // Corrections in flight: hold one direction, or one and then another.
  for (int d = -1; d <= 1; ++d) airChoices_.push_back({false, static_cast<int8_t>(d), 0, static_cast<int8_t>(d)});
  for (int k = 3; k <= 30; k += 3)
    for (int a = -1; a <= 1; ++a)
      for (int b = -1; b <= 1; ++b)
        if (a != b)
          airChoices_.push_back({false, static_cast<int8_t>(a), static_cast<uint8_t>(k), static_cast<int8_t>(b)});
  // Take-offs: the same, jumping.
  for (RouteGraph::AirMove m : airChoices_) {
    m.jump = true;
    jumpChoices_.push_back(m);
  }
  const size_t n = graph_.spots().size();
  arrival_.resize(n);
  cameFrom_.resize(n);
  cameBy_.resize(n);
  heap_.reserve(n * 8);
}

void Pilot::attach(engine::Engine& engine) {
  engine.beforeFrame = [this](engine::Engine& e) { frame(e); };
}

void Pilot::click(engine::Engine& engine, const char* button) {
  engine.queueButtonEvent(InputEvent::Kind::Press, button);
  engine.queueButtonEvent(InputEvent::Kind::Release, button);
}

void Pilot::tapJump(engine::Engine& engine) {
  engine.queueButtonEvent(InputEvent::Kind::Press, "Jump");
  jumpedLastFrame_ = true;
  jumpPressedAt_ = realNow_;
}

void Pilot::hold(engine::Engine& engine, int direction, const FieldView::Sight& v) {
  press(engine, thumb_.steer(direction, realNow_), v);
}

void Pilot::letGo(engine::Engine& engine, const FieldView::Sight& v) {
  thumb_.letGo();
  press(engine, 0, v);
  if (v.jumpHeld) engine.queueButtonEvent(InputEvent::Kind::Release, "Jump");
}

void Pilot::press(engine::Engine& engine, int direction, const FieldView::Sight& v) {
  // Letting go of either movement button stops the character, so the old one goes first.
  const auto event = [&](InputEvent::Kind kind, const char* button) {
    engine.queueButtonEvent(kind, button);
    if (kind == InputEvent::Kind::Press) presses_.press(button, frameNow_);
    if (kind == InputEvent::Kind::Release) presses_.release(button, frameNow_);
  };
  if (v.leftHeld && direction != -1) event(InputEvent::Kind::Release, "MoveLeft");
  if (v.rightHeld && direction != 1) event(InputEvent::Kind::Release, "MoveRight");
  if (direction == -1 && !v.leftHeld) event(InputEvent::Kind::Press, "MoveLeft");
  if (direction == 1 && !v.rightHeld) event(InputEvent::Kind::Press, "MoveRight");
}

void Pilot::frame(engine::Engine& engine) {
  realNow_ = engine.time().unscaledTime;
  frameNow_ = engine.time().frameCount;
  if (engine.suspended()) {
    // A full-screen advertisement is up: closed as soon as it can be, as a player would.
    const engine::GameObject* close = engine.inputScene().findByName(ads::HouseAdService::kClose);
    if (close && close->activeInHierarchy()) click(engine, ads::HouseAdService::kClose);
    return;
  }
  const FieldView::Sight& v = view_.look(engine.scene());
  if (v.rateUsShown) {
    // The prompt covers the screen; whatever was held stays held until it is answered.
    click(engine, "RateLater");
    return;
  }
  if (v.screen == FieldView::Screen::Menu) {
    if (v.playButton) click(engine, "Play");
    havePrevious_ = false;
    return;
  }
  if (v.screen != FieldView::Screen::Play) return;
  if (v.resultsShown) onResults(engine, v);
  if (v.resultsShown || v.countdownShown || !v.hasPlayer) {
    if (!v.resultsShown) resultsSeen_ = false;
    letGo(engine, v);
    havePrevious_ = false;
    inAir_ = false;
    plan_.valid = false;
    jumpedLastFrame_ = false;
    enemies_.clear();
    return;
  }
  resultsSeen_ = false;
  play(engine, v);
}

void Pilot::onResults(engine::Engine& engine, const FieldView::Sight& v) {
  if (!resultsSeen_) {
    resultsSeen_ = true;
    GameResult r;
    r.number = static_cast<int>(results_.size()) + 1;
    r.score = std::atoi(v.resultScore.c_str());
    r.clock = v.resultClock;
    letGo(engine, v);
    r.presses = presses_;
    presses_ = PressStats{};
    results_.push_back(r);
    if (onGameOver) onGameOver(r);
  }
  letGo(engine, v);
  // Now and then through the main menu, as a player does: the next game opens with its countdown.
  click(engine, results_.size() % kGamesPerMenuVisit == 0 ? "MainMenu" : "PlayAgain");
}

void Pilot::trackEnemies(const FieldView::Sight& v, float dt) {
  enemiesBefore_.swap(enemies_);
  enemies_.clear();
  for (const engine::Vec2& at : v.enemies) {
    EnemyTrack t;
    t.at = at;
    const EnemyTrack* match = nullptr;
    float bestD = 1e9f;
    for (const EnemyTrack& b : enemiesBefore_) {
      const float dx = std::fabs(b.at.x - at.x), dy = std::fabs(b.at.y - at.y);
      if (dx < 0.15f && dy < 0.5f && dx + dy < bestD) {
        bestD = dx + dy;
        match = &b;
      }
    }
    if (match && dt > 1e-6f) {
      const float vx = (at.x - match->at.x) / dt;
      t.vx = vx > 0.8f ? kEnemySpeed : vx < -0.8f ? -kEnemySpeed : 0.0f;
      t.vy = (at.y - match->at.y) / dt;
    } else if (match) {
      t.vx = match->vx;
      t.vy = match->vy;
    }
    enemies_.push_back(t);
  }
}

void Pilot::forecastEnemies() {
  forecasts_.resize(enemies_.size());
  const float dt = RouteGraph::kSampleEvery;
  for (size_t i = 0; i < enemies_.size(); ++i) {
    const EnemyTrack& e = enemies_[i];
    Forecast& f = forecasts_[i];
    float x = e.at.x, y = e.at.y, vx = e.vx, vy = e.vy;
    int on = enemyPlatform(x, y);
    if (on) vy = 0;
    bool alive = true;
    for (int j = 0; j < kForecastSlots; ++j) {
      f.x[j] = x;
      f.y[j] = y;
      f.alive[j] = alive;
      if (!alive) continue;
      if (on) {
        x += vx * dt;
        if (x < -kEnemyWall) vx = kEnemySpeed;
        if (x > kEnemyWall) vx = -kEnemySpeed;
        const L::Platform& p = L::kPlatforms[static_cast<size_t>(on - 1)];
        if (x < p.left - 0.1f || x > p.right + 0.1f) on = 0;
        continue;
      }
      vy -= MovementModel::kGravity * dt;
      const float ny = y + vy * dt;
      x += vx * dt;
      for (size_t k = 0; k < L::kPlatforms.size(); ++k) {
        const L::Platform& p = L::kPlatforms[k];
        if (x < p.left - 0.1f || x > p.right + 0.1f) continue;
        if (y - kEnemyRest >= p.top - 0.02f && ny - kEnemyRest < p.top) {
          on = static_cast<int>(k) + 1;
          break;
        }
      }
      if (on) {
        y = L::kPlatforms[static_cast<size_t>(on - 1)].top + kEnemyRest;
        vy = 0;
      } else {
        y = ny;
        if (y < MovementModel::kFallOutY) alive = false;
      }
    }
  }
}

int Pilot::risk(float x, float y, float t) const {
  if (t > kHorizon) return kSafe;
  const int j = std::min(kForecastSlots - 1, static_cast<int>(t / RouteGraph::kSampleEvery + 0.5f));
  int worst = kSafe;
  for (size_t i = 0; i < forecasts_.size(); ++i) {
    const Forecast& f = forecasts_[i];
    if (!f.alive[j]) continue;
    const float dx = std::fabs(x - f.x[j]), dy = std::fabs(y - f.y[j]);
    if (dy >= kEnemyReachY + 0.12f) continue;
    // Anywhere it may have walked to is out of bounds; a little beyond that is avoided if it
    // costs little.
    if (dx < kEnemyReachX + kCertainMargin + growth_ * t) return kCertain;
    if (dx < kEnemyReachX + kRiskyMargin + growth_ * t) worst = kRisky;
  }
  // Enemies drop in from above the two spawn points: standing right under one is asking for it.
  if (worst == kSafe && y > kSpawnRowY)
    for (const layout::Point& spawn : layout::kEnemySpawns)
      if (std::fabs(x - spawn.x) < 0.7f) return kRisky;
  return worst;
}

bool Pilot::touchesRotten(float x, float y) const {
  for (const engine::Vec2& r : rotten_)
    if (std::fabs(x - r.x) < 0.5f && std::fabs(y - (r.y - 0.15f)) < 0.55f) return true;
  return false;
}

int Pilot::spotRisk(int spot, float t) const {
  const RouteGraph::Spot& s = graph_.spots()[static_cast<size_t>(spot)];
  const float y = standY(s.platform);
  if (touchesRotten(s.x, y)) return kCertain;
  return std::max(risk(s.x, y, t), risk(s.x, y, t + 0.25f));
}

int Pilot::flightRisk(const std::vector<RouteGraph::Sample>& path) const {
  int worst = kSafe;
  for (const RouteGraph::Sample& p : path) {
    if (touchesRotten(p.x, p.y)) return kCertain;
    worst = std::max(worst, risk(p.x, p.y, p.t));
    if (worst == kCertain) break;
  }
  return worst;
}

int Pilot::edgeRisk(const RouteGraph::Edge& e, float start) const {
  const RouteGraph::Sample* s = graph_.samples(e);
  int worst = kSafe;
  for (uint32_t i = 0; i < e.sampleCount && worst < kCertain; ++i) {
    if (touchesRotten(s[i].x, s[i].y)) return kCertain;
    worst = std::max(worst, risk(s[i].x, s[i].y, start + s[i].t));
  }
  return std::max(worst, spotRisk(e.to, start + e.seconds));
}

void Pilot::plan(int platform, float x, const FieldView::Sight& v) {
  Plan p;
  p.valid = true;
  p.platform = platform;
  int goalPlatform = 0;
  if (!v.fruits.empty()) {
    p.fruit = v.fruits.front();
    goalPlatform = fruitPlatform(p.fruit.x, p.fruit.y);
  }
  growth_ = kReachGrowth;
  int goal = search(platform, x, goalPlatform, p.fruit);
  int escape = goal >= 0 ? -1 : safestSpot();
  if (goal < 0 && (escape < 0 || spotRisk(escape, arrival_[static_cast<size_t>(escape)] + 0.25f) == kCertain)) {
    // Cornered by what the enemies might do: plan on what they are doing.
    growth_ = kCorneredGrowth;
    goal = search(platform, x, goalPlatform, p.fruit);
    escape = goal >= 0 ? -1 : safestSpot();
  }
  p.toFruit = goal >= 0;
  if (goal < 0) goal = escape;
  // Having come no nearer the fruit for a while, the pilot sticks to a way there once it has one,
  // rather than weighing it again every few frames against all the enemies might do.
  committed_ = stalled() && p.toFruit;
  if (committed_) committedAt_ = realNow_;
  const float remaining = p.toFruit ? arrival_[static_cast<size_t>(goal)] : 1e9f;
  if (remaining < bestRemaining_ - 0.05f || committed_) {
    bestRemaining_ = remaining;
    progressAt_ = realNow_;
  }
  route(goal, x, p);
  growth_ = kReachGrowth;
  plan_ = p;
}

void Pilot::route(int goal, float x, Plan& p) const {
  const auto& spots = graph_.spots();
  const int start = searchStart_;
  // Walk back from the goal to the first air move.
  const RouteGraph::Edge* first = nullptr;
  for (int s = goal; s >= 0 && s != start; s = cameFrom_[static_cast<size_t>(s)])
    if (cameBy_[static_cast<size_t>(s)]) first = cameBy_[static_cast<size_t>(s)];
  p.edge = first;
  if (first) p.takeoffX = spots[static_cast<size_t>(first->from)].x;
  p.finalX = goal >= 0 ? (p.toFruit ? p.fruit.x : spots[static_cast<size_t>(goal)].x) : x;
}

void Pilot::noteProgress(bool fruitMoved, bool fruitShown) {
  // A new fruit (or none) starts the count afresh.
  if (fruitMoved || !fruitShown) {
    bestRemaining_ = 1e9f;
    progressAt_ = realNow_;
    committed_ = false;
  }
}

bool Pilot::stalled() const { return realNow_ - progressAt_ > kStallSeconds; }

bool Pilot::replanDue(const FieldView::Sight& v, int standingOn, float x) {
  const bool fruitMoved = !v.fruits.empty() && (std::fabs(v.fruits.front().x - plan_.fruit.x) > 0.05f ||
                                                std::fabs(v.fruits.front().y - plan_.fruit.y) > 0.05f);
  noteProgress(fruitMoved, !v.fruits.empty());
  const bool due = ++groundFramesSincePlan_ >= kReplanFrames;
  if (!plan_.valid || plan_.platform != standingOn || fruitMoved) return true;
  if (!committed_) return due || enemies_.size() > enemiesBefore_.size();
  // Committed: the route holds until its time is up, or an enemy is sure to be in its way.
  if (realNow_ - committedAt_ > kStallSeconds) return true;
  if (!due) return false;
  growth_ = kCorneredGrowth;
  const bool blocked =
      spotRisk(graph_.nearestSpot(standingOn, x), 0.3f) == kCertain ||
      (plan_.edge && edgeRisk(*plan_.edge, std::fabs(plan_.takeoffX - x) / MovementModel::kSpeed) == kCertain);
  growth_ = kReachGrowth;
  groundFramesSincePlan_ = 0;
  return blocked;
}

int Pilot::towards(float target, float x) const {
  const float dx = target - x;
  const int held = thumb_.held();
  // Running: on to the mark, stopping once on it or past it; standing: off only for a real step.
  if (held != 0) return dx * static_cast<float>(held) > 0.02f ? held : 0;
  return std::fabs(dx) > kStepOff ? (dx > 0 ? 1 : -1) : 0;
}

int Pilot::search(int platform, float x, int goalPlatform, engine::Vec2 fruit) {
  const auto& spots = graph_.spots();
  std::fill(arrival_.begin(), arrival_.end(), 1e9f);
  std::fill(cameFrom_.begin(), cameFrom_.end(), -1);
  std::fill(cameBy_.begin(), cameBy_.end(), nullptr);
  heap_.clear();
  // A press not yet held its least time carries the character on before it can turn.
  const float committed = static_cast<float>(thumb_.heldFor(realNow_));
  const float from =
      MovementModel::clampOn(platform, x + static_cast<float>(thumb_.held()) * MovementModel::kSpeed * committed);
  const int start = graph_.nearestSpot(platform, from);
  searchStart_ = start;
  reach(start, -1, nullptr, committed + std::fabs(spots[static_cast<size_t>(start)].x - from) / MovementModel::kSpeed);
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end());
    const auto [negT, u] = heap_.back();
    heap_.pop_back();
    const float t = -negT;
    if (t > arrival_[static_cast<size_t>(u)]) continue;
    const RouteGraph::Spot& su = spots[static_cast<size_t>(u)];
    if (goalPlatform && su.platform == goalPlatform && std::fabs(su.x - fruit.x) <= kFruitReach) return u;
    relaxRuns(u, t);
    relaxAirMoves(u, t);
  }
  return -1;
}

bool Pilot::reach(int spot, int from, const RouteGraph::Edge* by, float t) {
  const size_t s = static_cast<size_t>(spot);
  if (t >= arrival_[s]) return false;
  arrival_[s] = t;
  cameFrom_[s] = from;
  cameBy_[s] = by;
  heap_.push_back({-t, spot});
  std::push_heap(heap_.begin(), heap_.end());
  return true;
}

float Pilot::turnCost(int u, int direction) const {
  if (u != searchStart_ || direction == 0) return 0.0f;
  // Leaving the start the other way waits for the thumb, and pays a little more so that plans do
  // not change their mind over nothing.
  const float wait = static_cast<float>(thumb_.waitToPress(direction, realNow_) - thumb_.heldFor(realNow_));
  return wait + (direction == -thumb_.held() ? kTurnPenalty : 0.0f);
}

void Pilot::relaxRuns(int u, float t) {
  // Running to either neighbouring spot, unless an enemy is certainly there by then.
  const auto& spots = graph_.spots();
  const RouteGraph::Spot& su = spots[static_cast<size_t>(u)];
  for (int n : {su.left, su.right}) {
    if (n < 0) continue;
    const float run = std::fabs(spots[static_cast<size_t>(n)].x - su.x) / MovementModel::kSpeed;
    if (t + run >= arrival_[static_cast<size_t>(n)]) continue;
    const int r = spotRisk(n, t + run);
    if (r == kCertain) continue;
    reach(n, u, nullptr, t + run + (r == kRisky ? kRiskPenalty * 0.5f : 0.0f) + turnCost(u, n == su.left ? -1 : 1));
  }
}

void Pilot::relaxAirMoves(int u, float t) {
  for (const RouteGraph::Edge* e = graph_.edgesBegin(u); e != graph_.edgesEnd(u); ++e) {
    if (t + e->seconds + kJumpPenalty >= arrival_[static_cast<size_t>(e->to)]) continue;
    const int r = edgeRisk(*e, t);
    if (r == kCertain) continue;
    reach(e->to, u, e,
          t + e->seconds + kJumpPenalty + (r == kRisky ? kRiskPenalty : 0.0f) + turnCost(u, e->move.direction(0)));
  }
}

int Pilot::safestSpot() const {
  // No safe way to the fruit (or none in play): go where the enemies stay away longest.
  int best = -1, bestCount = -1;
  float bestT = 1e9f;
  for (size_t s = 0; s < arrival_.size(); ++s) {
    const float t = arrival_[s];
    if (t >= 1e8f) continue;
    int count = 0;
    for (int k = 1; k <= 8; ++k) count += kCertain - spotRisk(static_cast<int>(s), t + 0.25f * static_cast<float>(k));
    if (count > bestCount || (count == bestCount && t < bestT)) {
      bestCount = count;
      bestT = t;
      best = static_cast<int>(s);
    }
  }
  return best;
}

void Pilot::startAirMove(const RouteGraph::AirMove& move, int targetPlatform, float targetX, double now) {
  inAir_ = true;
  leftGround_ = false;
  move_ = move;
  moveStart_ = now;
  moveTarget_ = targetPlatform;
  moveTargetX_ = targetX;
}

int Pilot::stepsIntoMove(double now) const {
  return static_cast<int>(std::lround((now - moveStart_) / MovementModel::kDelta));
}

RouteGraph::Flight Pilot::flyFromHere(const MovementModel::State& s, const RouteGraph::AirMove& move, int done) {
  flight_.clear();
  return RouteGraph::fly(s, move, RouteGraph::kMaxFlightSteps, &flight_, done, &thumb_, realNow_);
}

bool Pilot::flightHolds(const MovementModel::State& s, const RouteGraph::AirMove& move, int done, int target,
                        float targetX) {
  const RouteGraph::Flight f = flyFromHere(s, move, done);
  return f.landed && f.platform == target && std::fabs(f.end.x - targetX) < 0.3f && stays(f) &&
         flightRisk(flight_) < kCertain;
}

bool Pilot::stays(const RouteGraph::Flight& f) {
  // The landing, and the run that a press made just before it carries on, end well on the
  // platform, not on its very end where one foot barely finds it.
  const float x = f.end.x + f.slide;
  return x >= MovementModel::standLeft(f.platform) && x <= MovementModel::standRight(f.platform);
}

float Pilot::moveCost(const MovementModel::State& s, const RouteGraph::AirMove& move, int done, int target,
                      float targetX, RouteGraph::Flight& f) {
  // Landing near the target and staying there, away from enemies, soon and with few new presses.
  f = flyFromHere(s, move, done);
  if (!f.landed || f.platform == 0) return 1e9f;
  const float t = static_cast<float>(f.steps) * MovementModel::kDelta;
  const int newPresses =
      (move.direction(done) != thumb_.held() ? 1 : 0) + (done < move.firstSteps && move.then != move.first ? 1 : 0);
  const float end = f.end.x + f.slide;
  float cost = f.platform == target ? std::fabs(end - targetX) : 4.0f;
  if (!stays(f)) cost += 4.0f;
  cost += 10.0f * static_cast<float>(std::max(flightRisk(flight_), risk(end, f.end.y, t + 0.3f)));
  if (touchesRotten(f.end.x, f.end.y)) cost += 10.0f;
  return cost + t * 0.1f + kPressCost * static_cast<float>(newPresses);
}

const RouteGraph::AirMove* Pilot::bestMove(const MovementModel::State& s,
                                           const std::vector<RouteGraph::AirMove>& choices, int target, float targetX,
                                           RouteGraph::Flight& chosen, float& bestCost) {
  bestCost = 1e9f;
  const RouteGraph::AirMove* best = nullptr;
  RouteGraph::Flight f;
  for (const RouteGraph::AirMove& c : choices) {
    const float cost = moveCost(s, c, 0, target, targetX, f);
    if (cost < bestCost) {
      bestCost = cost;
      best = &c;
      chosen = f;
    }
  }
  return best;
}

void Pilot::steerInAir(const MovementModel::State& s, double now) {
  const int done = stepsIntoMove(now);
  if (moveTarget_ && flightHolds(s, move_, done, moveTarget_, moveTargetX_)) return;
  // Off course: the correction's landing becomes the target, so it is only searched for again
  // when the flight drifts off it.
  RouteGraph::Flight f;
  float cost = 0;
  if (const RouteGraph::AirMove* best = bestMove(s, airChoices_, moveTarget_, moveTargetX_, f, cost)) {
    move_ = *best;
    moveStart_ = now;
    moveTarget_ = f.platform;
    moveTargetX_ = f.end.x;
  }
}

bool Pilot::takeOff(engine::Engine& engine, const FieldView::Sight& v, const MovementModel::State& s, double now,
                    bool orAnother) {
  // The planned move as the thumb can press it from here; else (`orAnother`) the jump that lands
  // nearest its landing on the same platform; else not yet.
  const RouteGraph::Edge& e = *plan_.edge;
  const int target = graph_.spots()[static_cast<size_t>(e.to)].platform;
  RouteGraph::AirMove move = e.move;
  float landing = e.landingX;
  if (!flightHolds(s, move, 0, target, landing)) {
    if (!orAnother) return false;
    RouteGraph::Flight f;
    float cost = 0;
    const RouteGraph::AirMove* best = bestMove(s, jumpChoices_, target, landing, f, cost);
    if (!best || f.platform != target || std::fabs(f.end.x - landing) > 1.0f) return false;
    move = *best;
    landing = f.end.x;
  }
  startAirMove(move, target, landing, now);
  if (move.jump) tapJump(engine);
  hold(engine, move.direction(0), v);
  return true;
}

int Pilot::crowding(const FieldView::Sight& v) const {
  int near = 0;
  for (const engine::Vec2& e : v.enemies)
    if (std::fabs(e.x - v.player.x) < 2.0f && std::fabs(e.y - v.player.y) < 1.2f) ++near;
  return near;
}

MovementModel::State Pilot::readMotion(engine::Engine& engine, const FieldView::Sight& v) {
  const double now = engine.time().fixedTime;
  const float dt = havePrevious_ ? static_cast<float>(now - previousFixed_) : 0.0f;
  const float x = v.player.x, y = v.player.y;
  if (!havePrevious_) {
    vy_ = 0;
    falling_ = false;
    inAir_ = false;
    plan_.valid = false;
    noteProgress(true, true);
  } else if (dt > 1e-6f) {
    vy_ = (y - previous_.y) / dt;
  }
  MovementModel::State s;
  s.x = x;
  s.y = y;
  s.vx = (v.rightHeld ? MovementModel::kSpeed : 0.0f) - (v.leftHeld ? MovementModel::kSpeed : 0.0f);
  s.onGround = MovementModel::probeHitsGround(x, y);
  // A jump made in the last frame step has set the speed but not moved the body yet.
  if (jumpedLastFrame_ && wasOnGround_) {
    vy_ = MovementModel::kJumpSpeed;
  } else if (s.onGround && std::fabs(vy_) < 0.3f) {
    vy_ = 0;  // the contact's small pushes, not a motion
  }
  s.vy = vy_;
  s.falling = !s.onGround && (s.vy < 0 || falling_);
  falling_ = s.falling;
  wasOnGround_ = s.onGround;
  jumpedLastFrame_ = false;
  havePrevious_ = true;
  previous_ = v.player;
  previousFixed_ = now;
  trackEnemies(v, dt);
  forecastEnemies();
  rotten_ = v.rotten;
  return s;
}

void Pilot::play(engine::Engine& engine, const FieldView::Sight& v) {
  const double now = engine.time().fixedTime;
  MovementModel::State s = readMotion(engine, v);
  if (v.jumpHeld && realNow_ - jumpPressedAt_ > PressRhythm::kLeastHold - 1e-6)
    engine.queueButtonEvent(InputEvent::Kind::Release, "Jump");

  // Spells: the potion wins back a lost chance; the power clears a crowd.
  if (v.chancesLost > 0 && v.potionUsable) click(engine, "PotionButton");
  if (v.powerUsable && crowding(v) >= 2) click(engine, "PowerButton");

  // Landing sinks the body a little into the platform and the contact pushes it back up over a
  // few frames: that small upward motion is standing, not flying.
  const int standingOn = s.onGround && s.vy > -1.0f && s.vy < 3.0f ? MovementModel::platformUnder(s.x, s.y) : 0;
  if (standingOn) s.vy = vy_ = 0;
  if (flying(standingOn, s, now)) {
    steerInAir(s, now);
    const int done = stepsIntoMove(now);
    hold(engine, move_.direction(done), v);
    return;
  }
  walk(engine, v, s, standingOn, now);
}

bool Pilot::flying(int standingOn, const MovementModel::State& s, double now) {
  if (inAir_) {
    // A move is over once the character is back on ground after leaving it; one that never left
    // the ground (a jump pressed off the probe's reach, a walk that found no edge) is dropped.
    const int done = stepsIntoMove(now);
    if (!standingOn) leftGround_ = true;
    if (standingOn && (leftGround_ ? done >= 2 : done > (move_.jump ? 3 : 20))) {
      inAir_ = false;
      plan_.valid = false;
      committed_ = false;
    }
  }
  if (!inAir_ && !standingOn) {
    // In the air without a move under way (walked off an edge, or pushed): land as well as may be.
    startAirMove({false, 0, 0, 0},
                 plan_.valid && plan_.edge ? graph_.spots()[static_cast<size_t>(plan_.edge->to)].platform : 0,
                 plan_.valid && plan_.edge ? plan_.edge->landingX : s.x, now);
  }
  return inAir_;
}

void Pilot::walk(engine::Engine& engine, const FieldView::Sight& v, const MovementModel::State& s, int standingOn,
                 double now) {
  const float x = s.x;
  if (replanDue(v, standingOn, x)) {
    plan(standingOn, x, v);
    groundFramesSincePlan_ = 0;
    if (!plan_.toFruit && v.powerUsable && spotRisk(graph_.nearestSpot(standingOn, x), 0.3f) == kCertain)
      click(engine, "PowerButton");
  }
  if (plan_.edge) {
    // This frame's physics step still moves the character at the speed of the last frame, so the
    // move starts when that step brings it onto its mark (or would carry it past).
    const float dx = plan_.takeoffX - x;
    const float after = plan_.takeoffX - (x + s.vx * MovementModel::kDelta);
    if ((std::fabs(after) < kTakeoffWindow * 0.5f || dx * after < 0) && takeOff(engine, v, s, now)) return;
    // Standing close to the mark, a short run to it would carry the thumb's press past it: go from
    // here when the move lands as well from here. A pilot that has stalled takes any jump that lands
    // where the move would, rather than run up to the mark and back again.
    if (std::fabs(dx) < kEarlyTakeoff && thumb_.held() == 0 && takeOff(engine, v, s, now, stalled() || committed_))
      return;
    hold(engine, dx > 0 ? 1 : -1, v);
    return;
  }
  hold(engine, towards(plan_.finalX, x), v);
}

}  // namespace tandleberry
