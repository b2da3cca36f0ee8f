#include "engine/engine.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/log.h"
#include "engine/profile_store.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace engine {

Engine::Engine(Options options, std::vector<SceneEntry> scenes)
    : options_(std::move(options)),
      scenes_(std::move(scenes)),
      random_(options_.seed.value_or(Random::clockSeed())),
      platform_(Platform::Settings{options_.locale, options_.offline, options_.online, !options_.headless}),
      width_(options_.width),
      height_(options_.height) {
  if (!options_.replayPath.empty()) {
    std::string error;
    replay_ = InputReplay::load(options_.replayPath, error);
    if (!replay_) throw std::runtime_error(error);
    if (!options_.seed && replay_->seed()) random_.reseed(*replay_->seed());
    if (replay_->online()) platform_.setReachable(replay_->online());
  }
  if (!options_.recordPath.empty()) {
    recorder_.emplace(options_.recordPath);
    if (!recorder_->ok()) throw std::runtime_error("cannot write the input log " + options_.recordPath);
    recorder_->seed(random_.seed());
    recorder_->network(platform_.internetReachable());
  }
  profile_ =
      std::make_unique<ProfileStore>(options_.profilePath.empty() ? ProfileStore::DefaultPath() : options_.profilePath);
  audio_ = std::make_unique<AudioSystem>(options_.audioDevice);
}

Engine::~Engine() {
  // The scene's sound sources and textures go before the systems they use.
  overlays_.clear();
  scene_.reset();
  services_.clear();
  renderer_.reset();
}

void Engine::closeForExit() {
  recorder_.reset();
  profile_.reset();
}

void Engine::start(int sceneIndex) {
  pendingScene_ = sceneIndex;
  switchScene();
}

void Engine::loadScene(int index) {
  if (!scene_) {
    start(index);
    return;
  }
  pendingScene_ = index;
}

int Engine::activeSceneIndex() const { return scene_ ? scene_->index() : -1; }

void Engine::setScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Engine::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

void Engine::draw() {
  if (renderer_ && scene_) renderer_->draw(*scene_, shownOverlays());
}

bool Engine::replayFinished() const { return replay_ && time_.frameCount > replay_->lastFrame(); }

void Engine::switchScene() {
  const int index = pendingScene_;
  pendingScene_ = -1;
  if (index < 0 || index >= static_cast<int>(scenes_.size())) {
    logLine("no scene " + std::to_string(index) + " in the scene table");
    return;
  }
  std::vector<std::unique_ptr<GameObject>> kept;
  if (scene_) kept = scene_->releaseKeptObjects();
  // Held buttons belong to the old scene.
  pointerHolds_.clear();
  keyHolds_.clear();
  keyBindings_.clear();
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, index, scenes_[static_cast<size_t>(index)].name);
  for (auto& o : kept) scene_->adopt(std::move(o));
  scenes_[static_cast<size_t>(index)].build(*scene_);
  scene_->createAll();
  scene_->startPending();
  scene_->finishLoad();
}

// ---- Input ------------------------------------------------------------------------------------

namespace {
// Screen pixels (y down) to interface reference units (y up).
Vec2 toReference(const Canvas& c, float x, float y, int screenHeight) {
  return {x / c.scale, (static_cast<float>(screenHeight) - y) / c.scale};
}
}  // namespace

class Engine::UiPicker {
 public:
  // The button (or dropdown) a press at a point lands on: the topmost picture or control under the
  // point takes it, a picture inside a button passes it to the button, and any other picture
  // blocks what lies beneath (a panel shown over the game keeps its buttons from being pressed).
  static GameObject* at(Scene& scene, const Canvas& canvas, Vec2 p) {
    std::vector<UiRect*> order(scene.uiElements().begin(), scene.uiElements().end());
    std::stable_sort(order.begin(), order.end(), [](const UiRect* a, const UiRect* b) { return a->layer < b->layer; });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      UiRect* rect = *it;
      if (!rect->isActiveAndEnabled() || !rect->rect(canvas).contains(p)) continue;
      for (GameObject* o = &rect->gameObject(); o; o = o->parent()) {
        auto* b = o->getComponent<Button>();
        auto* d = o->getComponent<Dropdown>();
        if ((b && b->interactable) || d) return o;
        if (b) return nullptr;  // a button that cannot be used still covers what lies beneath
      }
      auto* image = rect->gameObject().getComponent<Image>();
      if (image && image->enabled() && image->raycastTarget) return nullptr;
    }
    return nullptr;
  }
};

void Engine::pointerDown(int pointer, float x, float y) {
  if (!scene_ || replay_) return;
  const Canvas canvas = Canvas::forScreen(width_, height_);
  GameObject* hit = UiPicker::at(inputScene(), canvas, toReference(canvas, x, y, height_));
  if (!hit) return;
  if (auto* d = hit->getComponent<Dropdown>(); d && !d->options.empty()) {
    queueButtonEvent(InputEvent::Kind::Pick, hit->name(), (d->value + 1) % static_cast<int>(d->options.size()));
    return;
  }
  pointerHolds_[pointer] = hit->name();
  queueButtonEvent(InputEvent::Kind::Press, hit->name());
}

void Engine::pointerMove(int pointer, float x, float y) {
  auto it = pointerHolds_.find(pointer);
  if (!scene_ || it == pointerHolds_.end()) return;
  const Canvas canvas = Canvas::forScreen(width_, height_);
  GameObject* held = inputScene().findByName(it->second);
  auto* rect = held ? held->getComponent<UiRect>() : nullptr;
  // Sliding off a held button lets it go, as a finger leaving it on a phone.
  if (!rect || !rect->rect(canvas).contains(toReference(canvas, x, y, height_))) {
    queueButtonEvent(InputEvent::Kind::Cancel, it->second);
    pointerHolds_.erase(it);
  }
}

void Engine::pointerUp(int pointer, float, float) {
  auto it = pointerHolds_.find(pointer);
  if (it == pointerHolds_.end()) return;
  queueButtonEvent(InputEvent::Kind::Release, it->second);
  pointerHolds_.erase(it);
}

void Engine::bindKey(int scancode, std::string buttonName) { keyBindings_[scancode] = {std::move(buttonName)}; }

void Engine::bindOverlayKey(int id, int scancode, std::string buttonName) {
  if (Overlay* o = findOverlay(id)) o->keyBindings[scancode] = {std::move(buttonName)};
}

void Engine::bindOverlayAnyKey(int id, std::string buttonName) {
  if (Overlay* o = findOverlay(id)) o->anyKey = std::move(buttonName);
}

const Engine::Overlay* Engine::topModal() const {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if (it->modal && !it->closed) return &*it;
  return nullptr;
}

Engine::Overlay* Engine::topModal() { return const_cast<Overlay*>(std::as_const(*this).topModal()); }

std::map<int, std::vector<std::string>>& Engine::inputKeyBindings() {
  Overlay* top = topModal();
  return top ? top->keyBindings : keyBindings_;
}

void Engine::bindKeyToFirstShown(int scancode, std::vector<std::string> buttonNames) {
  keyBindings_[scancode] = std::move(buttonNames);
}

void Engine::keyDown(int scancode) {
  if (replay_ || !scene_) return;
  if (keyHolds_.count(scancode)) return;
  const auto& bindings = inputKeyBindings();
  std::span<const std::string> names;
  if (auto it = bindings.find(scancode); it != bindings.end()) {
    names = it->second;
  } else {
    const Overlay* top = topModal();
    if (!top || top->anyKey.empty()) return;
    names = {&top->anyKey, 1};
  }
  Scene& target = inputScene();
  const Canvas canvas = Canvas::forScreen(width_, height_);
  for (const std::string& name : names) {
    GameObject* o = target.findByName(name);
    if (!o || !o->activeInHierarchy()) continue;
    // A key presses its button only when a finger on the button's middle would: a panel shown over
    // it, or the button being unusable, keeps the key from it as it keeps the finger.
    if (const auto* rect = o->getComponent<UiRect>())
      if (UiPicker::at(target, canvas, rect->rect(canvas).centre()) != o) continue;
    keyHolds_[scancode] = name;
    queueButtonEvent(InputEvent::Kind::Press, name);
    return;
  }
}

void Engine::keyUp(int scancode) {
  auto it = keyHolds_.find(scancode);
  if (it == keyHolds_.end()) return;
  const std::string released = it->second;
  queueButtonEvent(InputEvent::Kind::Release, released);
  keyHolds_.erase(it);
  // Rollover: a keyboard player holding Left who taps Right expects the run to go on left once
  // Right is let go, though letting go of any movement button stops the run. So every other
  // button a key still holds is let go and pressed afresh, as if its key had just gone down.
  // Touch and the mouse keep the buttons' own behaviour.
  std::map<std::string, int> stillHeld;
  for (const auto& [key, button] : keyHolds_)
    if (button != released) ++stillHeld[button];
  // In one event, so that it happens whole or not at all (not when the release opened a panel
  // over the scene).
  for (const auto& [button, keys] : stillHeld) queueButtonEvent(InputEvent::Kind::Repress, button, keys);
}

void Engine::queueButtonEvent(InputEvent::Kind kind, const std::string& buttonName, int value) {
  queued_.push_back(InputEvent{kind, buttonName, value});
}

void Engine::applyEvent(const InputEvent& e) {
  if (!scene_) return;
  GameObject* o = inputScene().findByName(e.control);
  // A button held when a modal overlay opened can still be let go.
  const bool letGo = e.kind == InputEvent::Kind::Release || e.kind == InputEvent::Kind::Cancel;
  if (!o && letGo) o = scene_->findByName(e.control);
  if (!o || o->isDestroyed() || !o->activeInHierarchy()) return;
  if (e.kind == InputEvent::Kind::Pick) {
    if (auto* d = o->getComponent<Dropdown>()) d->pick(e.value);
    return;
  }
  auto* b = o->getComponent<Button>();
  if (!b) return;
  if (e.kind == InputEvent::Kind::Repress) {
    if (&o->scene() != &inputScene() || !b->isHeld()) return;
    for (int i = 0; i < e.value; ++i) b->release(false);
    for (int i = 0; i < e.value; ++i) b->press();
    return;
  }
  if (e.kind == InputEvent::Kind::Press)
    b->press();
  else
    b->release(e.kind == InputEvent::Kind::Release);
}

void Engine::applyInput() {
  const int64_t frame = time_.frameCount;
  if (replay_) {
    queued_.clear();
    if (const auto* events = replay_->eventsAt(frame))
      for (const InputEvent& e : *events) applyEvent(e);
    return;
  }
  // Handlers may queue more events (the pilot does); those wait for the next frame. The two lists
  // trade places and keep their room, so a frame with input allocates nothing.
  applying_.swap(queued_);
  for (const InputEvent& e : applying_) {
    if (recorder_) recorder_->event(frame, e);
    applyEvent(e);
  }
  applying_.clear();
}

// ---- The frame --------------------------------------------------------------------------------

void Engine::runFrame(float realDelta) {
  if (!scene_) return;
  if (replay_)
    if (auto dt = replay_->frameTime(time_.frameCount)) realDelta = *dt;
  if (recorder_ && realDelta != Time::kFixedDelta) recorder_->frameTime(time_.frameCount, realDelta);

  // A suspended scene runs nothing this frame and its clocks stand still; a modal overlay opened
  // during the frame suspends it from the next one.
  const bool suspended = suspended_;
  // Time for this frame: real time as measured, game time scaled.
  time_.unscaledDeltaTime = suspended ? 0.0f : realDelta;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.time += time_.deltaTime;

  if (beforeFrame) beforeFrame(*this);
  applyInput();
  if (framePoint_) framePoint_(time_.frameCount);
  runPosted();

  if (!suspended) {
    Scene& s = *scene_;
    s.startPending();
    s.stepPhysics();
    s.startPending();
    s.frameSteps();
    s.resumeRoutines();
    s.advanceAnimation();
    s.endOfFrame();
  }
  runOverlays();
  audio_->update();
  freeClosedOverlays();
  ++time_.frameCount;
  if (pendingScene_ >= 0) switchScene();
}

void Engine::runPosted() {
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    running_.swap(posted_);
  }
  // Tasks posted while these run (from any thread) wait for the next frame.
  for (auto& task : running_) task();
  running_.clear();
}

void Engine::post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(postedMutex_);
  posted_.push_back(std::move(task));
}

// ---- Overlays ---------------------------------------------------------------------------------

int Engine::openOverlay(const SceneBuilder& build, bool modal) {
  const int id = nextOverlayId_++;
  Overlay o;
  o.id = id;
  o.modal = modal;
  o.scene = std::make_unique<Scene>(*this, scene_ ? scene_->index() : -1, "overlay");
  Scene& layer = *o.scene;
  overlays_.push_back(std::move(o));
  build(layer);
  layer.createAll();
  layer.startPending();
  layer.finishLoad();
  updateSuspension();
  return id;
}

const Engine::Overlay* Engine::findOverlay(int id) const {
  auto it = std::find_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; });
  return it == overlays_.end() ? nullptr : &*it;
}

Engine::Overlay* Engine::findOverlay(int id) { return const_cast<Overlay*>(std::as_const(*this).findOverlay(id)); }

void Engine::closeOverlay(int id) {
  if (Overlay* o = findOverlay(id)) o->closed = true;
  updateSuspension();
}

Scene* Engine::overlay(int id) const {
  const Overlay* o = findOverlay(id);
  return o && !o->closed ? o->scene.get() : nullptr;
}

bool Engine::suspended() const { return suspended_; }

Scene& Engine::inputScene() const {
  const Overlay* top = topModal();
  return top ? *top->scene : *scene_;
}

const std::vector<Scene*>& Engine::shownOverlays() const {
  shown_.clear();
  for (const Overlay& o : overlays_)
    if (!o.closed) shown_.push_back(o.scene.get());
  return shown_;
}

void Engine::updateSuspension() {
  const bool now = topModal() != nullptr;
  if (now == suspended_) return;
  suspended_ = now;
  // The suspended scene's sound waits where it is; sounds it asks for wait to start until then.
  audio_->setPaused(now);
}

void Engine::runOverlays() {
  // By place, not by reference: an overlay's step may open another (which waits for the next
  // frame) or close one; none leaves the list before freeClosedOverlays.
  const size_t open = overlays_.size();
  for (size_t i = 0; i < open; ++i) {
    if (overlays_[i].closed) continue;
    Scene* s = overlays_[i].scene.get();
    s->startPending();
    s->frameSteps();
    s->resumeRoutines();
    s->advanceAnimation();
    s->endOfFrame();
  }
}

void Engine::freeClosedOverlays() {
  // Taken out of the list before they are freed: a component's last step may close another.
  std::vector<Overlay> closed;
  for (auto it = overlays_.begin(); it != overlays_.end();) {
    if (it->closed) {
      closed.push_back(std::move(*it));
      it = overlays_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
