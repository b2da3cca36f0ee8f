#pragma once
// A scene owns its objects, finds them by tag and by class, copies templates and removes objects at
// the end of the frame. The engine drives it through the phases of one frame (Engine::runFrame).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"

namespace engine {

class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
class PhysicsWorld;
class SpriteRenderer;
class UiRect;

class Scene {
 public:
  Scene(Engine& engine, int index, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  int index() const { return index_; }
  const std::string& name() const { return name_; }

  // A new active object (a root object unless `parent` is given).
  GameObject& createObject(std::string name, GameObject* parent = nullptr);

  // An active object with the tag; one that waits for removal this frame is found only when no
  // other object has the tag.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Any object with the name, active or not.
  GameObject* findByName(std::string_view name) const;
  template <class T>
  T* findObjectOfType() const;

  // Copies `original` and its children with their components' current values, places the copy,
  // activates it and runs its first creation step before returning.
  GameObject& instantiate(const GameObject& original, Vec3 position, Vec3 euler = {});
  // Removes the object (and its children) at the end of this frame, or after `delaySeconds` of game time.
  void destroy(GameObject& object, float delaySeconds = 0.0f);

  PhysicsWorld& physics() const { return *physics_; }
  Tweens& tweens() { return tweens_; }
  Camera* camera() const { return camera_; }

  // Timed sequences.
  void startRoutine(GameObject& owner, Routine routine);
  size_t runningRoutines() const;

  // Frame phases, in the order the engine calls them.
  void createAll();     // first creation step of every object present at load
  void startPending();  // second creation steps not yet run
  void stepPhysics();   // fixed steps for this frame's game time, contacts delivered after each
  void frameSteps();
  void resumeRoutines();
  void advanceAnimation();  // tweens, animators, sprite frame cycles and particles
  void endOfFrame();        // delayed and requested removals
  // Both creation steps of the objects present at load have run (an object activated from now
  // on runs its steps as it comes).
  bool loadFinished() const { return loadFinished_; }
  void finishLoad() { loadFinished_ = true; }

  // Objects made in this scene, in the order they were made (a removed one until the end of the
  // frame it was removed in).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  const std::vector<SpriteRenderer*>& spriteRenderers() const { return sprites_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  const std::vector<UiRect*>& uiElements() const { return ui_; }

  // Used by the engine's built-in components to join and leave the scene's systems.
  void registerComponent(Component* c);
  void unregisterComponent(Component* c);
  void objectActivated(GameObject& object);
  void retag(GameObject& object, const std::string& oldTag);
  // Takes over an object kept from the previous scene.
  void adopt(std::unique_ptr<GameObject> object);
  std::vector<std::unique_ptr<GameObject>> releaseKeptObjects();

 private:
  struct RoutineSlot {
    Routine::Handle handle;
    GameObject* owner;
    int64_t suspendedFrame;
  };
  struct DelayedRemoval {
    double due;
    GameObject* object;
  };
  GameObject& copyTree(const GameObject& original, GameObject* parent, CloneContext& context,
                       std::vector<GameObject*>& made);
  void createBehaviours(GameObject& object);
  void markForRemoval(GameObject& object);
  void remove(GameObject& object);
  void endRoutinesOf(const GameObject& object);
  void tellContact(GameObject& who, GameObject& other);

  Engine& engine_;
  int index_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Animator*> animators_;
  std::vector<AudioSource*> sounds_;
  std::vector<UiRect*> ui_;
  std::vector<RoutineSlot> routines_;
  std::vector<DelayedRemoval> delayed_;
  std::vector<GameObject*> removals_;
  std::unique_ptr<PhysicsWorld> physics_;
  Tweens tweens_;
  Camera* camera_ = nullptr;
  bool loaded_ = false;  // the load's creation steps have run
  bool loadFinished_ = false;
};

template <class T>
T* Scene::findObjectOfType() const {
  for (const auto& o : objects_) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    if (T* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
