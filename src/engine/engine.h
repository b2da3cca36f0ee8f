#pragma once
// The engine: owns the clocks, the random generator, the profile store, sound, input and the
// running scene, and runs one frame per call. It never blocks: a desktop driver, a browser's
// animation frame or a phone's render callback calls runFrame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/audio.h"
#include "engine/input_log.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/time.h"

namespace engine {

class ProfileStore;
class Renderer;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;
struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

class Engine {
 public:
  struct Options {
    bool headless = true;
    int width = 1280;
    int height = 720;
    std::string profilePath;       // "": the platform's per-user data folder
    std::optional<uint64_t> seed;  // none: seeded from the clock
    std::string locale;            // "": ask the system
    bool offline = false;
    std::optional<bool> online;  // tests: the network is (or is not) reachable, whatever the device says
    std::string recordPath;      // input log to write
    std::string replayPath;      // input log to play back
    bool audioDevice = false;    // open a sound device
  };

  Engine(Options options, std::vector<SceneEntry> scenes);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Loads the first scene at once.
  void start(int sceneIndex);
  // One frame: input, physics, steps, sequences, animation, removals, scene change. `realDelta`
  // is the real time since the last frame; headless runs pass exactly 1/60.
  void runFrame(float realDelta);

  // Loads scene `index` at the end of this frame (at once when no scene runs yet).
  void loadScene(int index);
  int activeSceneIndex() const;
  Scene& scene() const { return *scene_; }
  const std::vector<SceneEntry>& sceneTable() const { return scenes_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  ProfileStore& profile() { return *profile_; }
  Platform& platform() { return platform_; }
  AudioSystem& audio() { return *audio_; }
  const Options& options() const { return options_; }

  void quit() { quit_ = true; }
  // Closes what must be closed before the process ends without tearing the rest down: the input
  // log being written and the profile (whose writes are committed already).
  void closeForExit();
  bool quitRequested() const { return quit_; }

  // Screen, in pixels. The interface and the camera fit follow it.
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void setScreenSize(int width, int height);

  // Input from the device, in screen pixels (y down). Turned into button events for the frame.
  void pointerDown(int pointer, float x, float y);
  void pointerMove(int pointer, float x, float y);
  void pointerUp(int pointer, float x, float y);
  void keyDown(int scancode);
  void keyUp(int scancode);
  // Keyboard keys that press an on-screen button of the running scene (cleared at each load).
  void bindKey(int scancode, std::string buttonName);
  // A key that presses the first of these buttons that is showing: Escape closes a prompt shown
  // over a screen before it presses the screen's own way out.
  void bindKeyToFirstShown(int scancode, std::vector<std::string> buttonNames);
  // Presses, releases or clicks a button by its object's name, as a finger would.
  void queueButtonEvent(InputEvent::Kind kind, const std::string& buttonName, int value = 0);
  // Runs at the start of every frame, after input; the pilot plays through it.
  std::function<void(Engine&)> beforeFrame;

  // Drawing: attach a renderer (a window's, or an offscreen one for screenshots).
  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* renderer() const { return renderer_.get(); }
  void draw();

  bool replaying() const { return replay_.has_value(); }
  bool replayFinished() const;

  // ---- Overlays: scenes of their own shown over the running one --------------------------------
  // A full-screen advertisement or a pause panel is a modal overlay: while one is open the running
  // scene is suspended (no input, no steps, its clocks stand still and its sound pauses), as a
  // phone suspends an app behind a full-screen advertisement. A banner is a non-modal overlay:
  // drawn over the scene, which runs on. Overlays run every frame after the scene, topmost last,
  // and stay across a change of scene (an advertisement shown as a screen is left stays up over the
  // next one) until whoever opened them closes them.
  // Returns the overlay's id; ids are never reused, and closing an id that is gone does nothing.
  int openOverlay(const SceneBuilder& build, bool modal);
  // Takes the overlay off at once (no input, not drawn); it is freed at the end of the frame, so
  // its own button may close it.
  void closeOverlay(int id);
  Scene* overlay(int id) const;
  bool suspended() const;
  // Where presses go now: the topmost modal overlay, else the running scene.
  Scene& inputScene() const;
  // A key that presses a button of an overlay while it takes input.
  void bindOverlayKey(int id, int scancode, std::string buttonName);
  // Every key not bound otherwise presses this button of the overlay (a pause panel that any key ends).
  void bindOverlayAnyKey(int id, std::string buttonName);
  // The overlays to draw over the scene, bottom first (valid until the next call).
  const std::vector<Scene*>& shownOverlays() const;

  // ---- Services the app provides to its scenes (the advertising service), one of each type ------
  // They live as long as the engine and go after its scenes.
  template <class T>
  void provide(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::move(service);
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // ---- Work handed over from other threads -----------------------------------------------------
  // Safe to call from any thread: `task` runs on the frame loop, at the fixed point of the next
  // frame (right after the frame point below), in the order posted.
  void post(std::function<void()> task);
  // Called on the frame loop at one fixed point of every frame (after input, before the scene's
  // steps) with the frame's number: a service whose events come from its own thread waits there
  // for the events due by this frame, so a seeded run and its replay meet them on the same frame.
  void setFramePoint(std::function<void(int64_t frame)> point) { framePoint_ = std::move(point); }

 private:
  void applyInput();
  void applyEvent(const InputEvent& e);
  void switchScene();
  void runPosted();
  void runOverlays();
  void freeClosedOverlays();
  void updateSuspension();
  std::map<int, std::vector<std::string>>& inputKeyBindings();
  struct Overlay;
  // The topmost open modal overlay, if any: it takes the input.
  const Overlay* topModal() const;
  Overlay* topModal();
  // The overlay of this id, closed or not, while it is in the list.
  const Overlay* findOverlay(int id) const;
  Overlay* findOverlay(int id);
  class UiPicker;

  struct Overlay {
    int id = 0;
    bool modal = false;
    bool closed = false;
    std::unique_ptr<Scene> scene;
    std::map<int, std::vector<std::string>> keyBindings;
    std::string anyKey;
  };
  std::vector<Overlay> overlays_;
  mutable std::vector<Scene*> shown_;  // shownOverlays()'s answer, kept so a frame allocates nothing
  int nextOverlayId_ = 1;
  bool suspended_ = false;

  std::map<std::type_index, std::shared_ptr<void>> services_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> running_;
  std::function<void(int64_t)> framePoint_;

  Options options_;
  std::vector<SceneEntry> scenes_;
  Time time_;
  Random random_;
  Platform platform_;
  std::unique_ptr<ProfileStore> profile_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Scene> scene_;
  int pendingScene_ = -1;
  bool quit_ = false;
  int width_, height_;

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> applying_;         // this frame's events, taken from queued_
  std::map<int, std::string> pointerHolds_;  // pointer → button it holds
  std::map<int, std::string> keyHolds_;      // scancode → button it holds
  std::map<int, std::vector<std::string>> keyBindings_;
  std::optional<InputRecorder> recorder_;
  std::optional<InputReplay> replay_;
};

}  // namespace engine
