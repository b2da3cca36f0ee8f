#pragma once
// Scene objects and their components.
//
// A GameObject has a name, a tag, an active flag, a parent and children, a transform (position,
// rotation as Euler degrees, scale) and components. Behaviour is the base of every game class: the
// engine calls its creation steps, its frame step and its contact reaction.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coroutine.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Engine;
class GameObject;
class ProfileStore;
class Random;
class Scene;
struct Time;

class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an object that is active with all its parents.
  bool isActiveAndEnabled() const;

 protected:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_), cloner_(other.cloner_) {}

  // Built-in components join the scene's systems here (drawing, physics, sound ...).
  virtual void onAttach() {}
  virtual void onDetach() {}
  // The object became active or inactive in the hierarchy.
  virtual void onActivation(bool /*active*/) {}
  // The object's first creation step is running (at scene load, copy or first activation).
  virtual void onSceneCreate() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend ObjectId objectIdOf(const Component* component);
  using Cloner = Component* (*)(const Component&);
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  Cloner cloner_ = nullptr;
};

class Behaviour : public Component {
 public:
  // The first creation step: once, when the object comes into being (or is first activated).
  virtual void onCreate() {}
  // The second creation step: after every first step of the scene, before the first frame step.
  virtual void onStart() {}
  // The frame step, once per drawn frame.
  virtual void onFrame() {}
  // Another body entered this object's trigger area (or this body entered another's).
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}

  Engine& engine() const;
  const Time& time() const;
  Random& random() const;
  ProfileStore& profile() const;

  // Starts a timed sequence; it runs at once up to its first wait.
  void startRoutine(Routine routine);
  // Awaitable: waits `seconds` of game time from now.
  WaitForSeconds wait(float seconds) const;

  GameObject* findWithTag(std::string_view tag) const;
  // Takes the component T of the active object tagged `tag` into `field` (empty when that object has
  // none); leaves `field` as it was when no object bears the tag.
  template <class T>
  void lookUp(Ref<T>& field, std::string_view tag) const;
  GameObject& instantiate(const GameObject& original, Vec3 position, Vec3 euler = {}) const;
  void destroy(GameObject& object, float delaySeconds = 0.0f) const;

 private:
  friend class Scene;
  friend class Component;
  friend class GameObject;
  bool created_ = false;
  bool started_ = false;
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string_view tag);

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool isDestroyed() const { return destroyed_; }
  // This object's slot: references to it check it to know whether it still exists.
  ObjectId id() const { return id_; }
  bool isPendingRemoval() const { return pendingRemoval_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Makes this object a child of `parent` (nullptr: a root object), keeping its local transform.
  void setParent(GameObject* parent);
  GameObject* findChild(std::string_view name) const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 world);
  // The 2D part of the world transform: x axis, y axis and origin.
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a,b) and (c,d)
    float tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  };
  Affine worldAffine() const;
  // Counts changes made to the transform by code; physics uses it to tell them from its own.
  uint32_t transformVersion() const { return transformVersion_; }

  // Opacity multiplied into everything drawn for this object and its children.
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a; }
  float inheritedAlpha() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  // This object's component, or its nearest parent's.
  template <class T>
  T* getComponentInParent() const;

  // Kept when the next scene loads (at most a few objects, without physics).
  void keepAcrossScenes() { keep_ = true; }
  bool keptAcrossScenes() const { return keep_; }

 private:
  friend class Scene;
  friend class PhysicsWorld;
  void attach(Component* c);
  void propagateActivation(bool wasActive);
  void bumpTransform();
  void setPositionFromPhysics(Vec3 world);

  Scene* scene_;
  ObjectId id_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyed_ = false;
  bool pendingRemoval_ = false;
  bool keep_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  float alpha_ = 1.0f;
  uint32_t transformVersion_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  static_cast<Component*>(raw)->cloner_ = [](const Component& c) -> Component* {
    return new T(static_cast<const T&>(c));
  };
  components_.push_back(std::move(owned));
  attach(raw);
  return *raw;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
void Behaviour::lookUp(Ref<T>& field, std::string_view tag) const {
  if (GameObject* o = findWithTag(tag)) field = o->getComponent<T>();
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
