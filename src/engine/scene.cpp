/*
 * Owns the objects of one scene and carries them from creation to removal. `objects_` holds the
 * memory, while the per-kind lists, the tag index, the routines and the pending queues hold plain
 * pointers into it, so whatever leaves the scene must be taken out of them first. A behaviour gets
 * `onCreate`, waits in `pendingStart_` for `onStart`, and only then takes part in `frameSteps`.
 * Removal has two phases: `destroy` only marks or schedules, and `endOfFrame` detaches and frees,
 * so pointers stay good while the frame's callbacks run. Those callbacks may add objects,
 * components or routines, which is why many loops go by index.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace engine {

namespace {
// Eight steps run at most; a frame that still owes a ninth loses the rest of its backlog.
constexpr int kMaxPhysicsStepsPerFrame = 8;
}

Scene::Scene(Engine& engine, int index, std::string name)
    : engine_(engine), index_(index), name_(std::move(name)), physics_(std::make_unique<PhysicsWorld>()) {
  behaviours_.reserve(256);
  routines_.reserve(64);
}

Scene::~Scene() {
  // The scene ends: its behaviours hear of it, then every component leaves its system while the
  // physics world still exists.
  for (auto& o : objects_) {
    if (!o || o->isDestroyed()) continue;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->created_) b->onDestroy();
  }
  // Suspended routines go before the components, because destroying a coroutine also destroys its
  // locals, which may refer to them.
  for (auto& slot : routines_)
    if (slot.handle) slot.handle.destroy();
  routines_.clear();
  // Only `onDetach` is called, not `unregisterComponent`: the lists end with the scene, so erasing
  // from them one by one would be wasted work.
  for (auto& o : objects_) {
    if (!o || o->isDestroyed()) continue;
    for (auto& c : o->components_) c->onDetach();
  }
  objects_.clear();
  physics_.reset();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent) o.setParent(parent);
  return o;
}

// Expects the object to carry its new tag already; `oldTag` only says which list to leave. An
// empty tag is not indexed.
void Scene::retag(GameObject& object, const std::string& oldTag) {
  if (!oldTag.empty()) {
    auto it = byTag_.find(oldTag);
    if (it != byTag_.end()) std::erase(it->second, &object);
  }
  if (!object.tag().empty() && !object.isDestroyed()) byTag_[object.tag()].push_back(&object);
}

// Prefers an object that is staying. With A marked for removal and B not, both active, the answer
// is B even if A was tagged first; with A alone, A is still found until the frame ends.
GameObject* Scene::findWithTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  GameObject* leaving = nullptr;
  for (GameObject* o : it->second) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    if (!o->isPendingRemoval()) return o;
    if (!leaving) leaving = o;
  }
  return leaving;
}

// Unlike `findWithTag`, makes no distinction for objects marked for removal: they are listed until
// they are really removed.
std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return found;
  for (GameObject* o : it->second)
    if (!o->isDestroyed() && o->activeInHierarchy()) found.push_back(o);
  return found;
}

GameObject* Scene::findByName(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && !o->isDestroyed() && o->name() == name) return o.get();
  return nullptr;
}

// The casts are independent, so a component joins every list whose type it matches. List order
// matters: the renderer breaks ties between equal sorting orders or layers by it. The first camera
// registered stays the scene's camera until it is unregistered.
void Scene::registerComponent(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours_.push_back(b);
  if (auto* s = dynamic_cast<SpriteRenderer*>(c)) sprites_.push_back(s);
  if (auto* p = dynamic_cast<ParticleSystem*>(c)) particles_.push_back(p);
  if (auto* a = dynamic_cast<Animator*>(c)) animators_.push_back(a);
  if (auto* s = dynamic_cast<AudioSource*>(c)) sounds_.push_back(s);
  if (auto* u = dynamic_cast<UiRect*>(c)) ui_.push_back(u);
  if (auto* cam = dynamic_cast<Camera*>(c); cam && !camera_) camera_ = cam;
  c->onAttach();
}

void Scene::unregisterComponent(Component* c) {
  c->onDetach();
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    std::erase(behaviours_, b);
    std::erase(pendingStart_, b);
  }
  if (auto* s = dynamic_cast<SpriteRenderer*>(c)) std::erase(sprites_, s);
  if (auto* p = dynamic_cast<ParticleSystem*>(c)) std::erase(particles_, p);
  if (auto* a = dynamic_cast<Animator*>(c)) std::erase(animators_, a);
  if (auto* s = dynamic_cast<AudioSource*>(c)) std::erase(sounds_, s);
  if (auto* u = dynamic_cast<UiRect*>(c)) std::erase(ui_, u);
  // No other camera is promoted here; `camera_` stays null until another one registers, and the
  // renderer draws no world sprites meanwhile.
  if (camera_ == c) camera_ = nullptr;
}

// Two passes, so every behaviour on the object has had `onCreate` before the other components get
// `onSceneCreate`. The size is read anew each round because a callback may add components.
void Scene::createBehaviours(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) continue;
    if (b->created_) continue;
    // Set before the call, so that if `onCreate` leads back here for the same object, the
    // behaviour is not created twice. The second pass has no such guard: `onSceneCreate` runs on
    // each call.
    b->created_ = true;
    b->onCreate();
    if (b->enabled()) b->onEnable();
    pendingStart_.push_back(b);
  }
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (!dynamic_cast<Behaviour*>(c)) c->onSceneCreate();
  }
}

// Before the scene is loaded this does nothing; `createAll` reaches the active objects later.
void Scene::objectActivated(GameObject& object) {
  if (loaded_) createBehaviours(object);
}

void Scene::createAll() {
  loaded_ = true;
  // Objects made during this loop (copies spawned by a creation step) run their own first step
  // inside the spawning call, so only the objects present at load are walked here.
  const size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    GameObject& o = *objects_[i];
    if (!o.isDestroyed() && o.activeInHierarchy()) createBehaviours(o);
  }
}

// Works in batches, because an `onStart` can create behaviours that queue up in `pendingStart_`
// meanwhile; these are started in another round of the same call. Behaviours that are inactive or
// disabled go to `later` and stay queued until a call finds them active.
void Scene::startPending() {
  while (!pendingStart_.empty()) {
    std::vector<Behaviour*> batch;
    batch.swap(pendingStart_);
    std::vector<Behaviour*> later;
    for (Behaviour* b : batch) {
      if (b->started_ || b->gameObject().isDestroyed()) continue;
      if (!b->isActiveAndEnabled()) {
        later.push_back(b);
        continue;
      }
      b->started_ = true;
      b->onStart();
    }
    if (pendingStart_.empty()) {
      pendingStart_ = std::move(later);
      return;
    }
    pendingStart_.insert(pendingStart_.end(), later.begin(), later.end());
    if (pendingStart_.size() == later.size()) return;
  }
}

// Copies the object and its children, parents first, without registering anything. The fields are
// written directly, so the tag is not indexed yet; `instantiate` does that. Each original part is
// mapped to its twin so that noted Refs can be redirected.
GameObject& Scene::copyTree(const GameObject& original, GameObject* parent, CloneContext& context,
                            std::vector<GameObject*>& made) {
  GameObject& copy = createObject(original.name(), parent);
  context.map(&original, &copy, copy.id());
  copy.active_ = original.active_;
  copy.localPosition_ = original.localPosition_;
  copy.localEuler_ = original.localEuler_;
  copy.localScale_ = original.localScale_;
  copy.alpha_ = original.alpha_;
  copy.tag_ = original.tag_;
  made.push_back(&copy);
  for (const auto& c : original.components_) {
    Component* twin = c->cloner_(*c);
    twin->owner_ = &copy;
    copy.components_.emplace_back(twin);
    context.map(static_cast<const void*>(c.get()), static_cast<void*>(twin), copy.id());
  }
  for (GameObject* child : original.children_)
    if (!child->isDestroyed()) copyTree(*child, &copy, context, made);
  return copy;
}

// The order matters: copy the whole tree, redirect its Refs, register all components, then run
// creation steps. A creation step on the first object can thus already use the others through Refs
// that name the copy, not the template. The root is made active even if the template is inactive,
// while children keep their own flag.
GameObject& Scene::instantiate(const GameObject& original, Vec3 position, Vec3 euler) {
  CloneContext context;
  std::vector<GameObject*> made;
  // The earlier context is put back afterwards, so a copy made inside another copy does not end
  // the outer one's noting.
  CloneContext* previous = CloneContext::current();
  CloneContext::current() = &context;
  GameObject& root = copyTree(original, nullptr, context, made);
  CloneContext::current() = previous;
  context.remapAll();

  root.active_ = true;
  root.localPosition_ = position;
  root.localEuler_ = euler;
  for (GameObject* o : made) {
    if (!o->tag_.empty()) byTag_[o->tag_].push_back(o);
    for (auto& c : o->components_) registerComponent(c.get());
  }
  for (GameObject* o : made)
    if (o->activeInHierarchy()) createBehaviours(*o);
  return root;
}

// Queues the parent ahead of the children it marks. The flag keeps an object from being queued
// twice, for example when a child was destroyed on its own before its parent.
void Scene::markForRemoval(GameObject& object) {
  if (object.pendingRemoval_ || object.destroyed_) return;
  object.pendingRemoval_ = true;
  removals_.push_back(&object);
  for (GameObject* c : object.children_) markForRemoval(*c);
}

void Scene::destroy(GameObject& object, float delaySeconds) {
  if (object.destroyed_) return;
  if (delaySeconds > 0) {
    // The object lives on until the end of the first frame whose time reaches the due time: called
    // at 10.0 with a delay of 0.5, it is marked once time is at least 10.5.
    delayed_.push_back({engine_.time().time + delaySeconds, &object});
    return;
  }
  markForRemoval(object);
}

// Empties the slots without erasing them, so the other routines keep their indices;
// `resumeRoutines` drops the empty ones.
void Scene::endRoutinesOf(const GameObject& object) {
  for (auto& slot : routines_)
    if (slot.handle && slot.owner == &object) {
      slot.handle.destroy();
      slot.handle = {};
    }
}

// All `onDestroy` calls come first, while the object's components are still registered and
// attached.
void Scene::remove(GameObject& object) {
  if (object.destroyed_) return;
  for (auto& c : object.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->created_) b->onDestroy();
  for (auto& c : object.components_) unregisterComponent(c.get());
  endRoutinesOf(object);
  tweens_.forget(object);
  if (!object.tag_.empty()) {
    auto it = byTag_.find(object.tag_);
    if (it != byTag_.end()) std::erase(it->second, &object);
  }
  object.destroyed_ = true;
  // The object may have been removed before its delay ran out; an entry left behind would point at
  // freed memory.
  std::erase_if(delayed_, [&](const DelayedRemoval& d) { return d.object == &object; });
  // When the parent went first, its child list is left alone, since both are freed together.
  if (object.parent_ && !object.parent_->destroyed_) std::erase(object.parent_->children_, &object);
  // Freed at the end of this frame (endOfFrame): a Ref to it then reads as empty.
}

void Scene::stepPhysics() {
  Time& t = engine_.time();
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // The small tolerance lets a sum that rounding left just short of a full step still count as
  // one.
  while (t.fixedAccumulator >= Time::kFixedDelta - 1e-7) {
    t.fixedAccumulator -= Time::kFixedDelta;
    if (++steps > kMaxPhysicsStepsPerFrame) {
      // A frame far too long (the machine stalled): drop the backlog rather than spiral.
      t.fixedAccumulator = 0;
      break;
    }
    t.fixedTime += Time::kFixedDelta;
    physics_->step(Time::kFixedDelta);
    // Lets behaviours made during the previous step's contacts start before this step's contacts
    // are told, provided they are active and enabled.
    startPending();
    // Contacts go to both sides: the trigger area and the body that entered it. Each side hears
    // of the other's body object (a collider on a child reports its body's object).
    auto& contacts = physics_->beganContacts();
    for (size_t i = 0; i < contacts.size(); ++i) {
      const PhysicsWorld::Contact pair = contacts[i];
      GameObject& a = pair.a->gameObject();
      GameObject& b = pair.b->gameObject();
      Body* bodyA = a.getComponentInParent<Body>();
      Body* bodyB = b.getComponentInParent<Body>();
      GameObject& ownerA = bodyA ? bodyA->gameObject() : a;
      GameObject& ownerB = bodyB ? bodyB->gameObject() : b;
      // Example: a collider on child A of body P meets a ball with its own body. A and P each hear
      // of the ball, and the ball hears of P once. The inequality checks keep an object that is
      // its own body owner from hearing twice.
      tellContact(a, ownerB);
      if (&ownerA != &a) tellContact(ownerA, ownerB);
      tellContact(b, ownerA);
      if (&ownerB != &b) tellContact(ownerB, ownerA);
    }
    contacts.clear();
  }
}

// Asks only that the behaviour was created, so one that is disabled or not yet started hears of
// the contact too.
void Scene::tellContact(GameObject& who, GameObject& other) {
  if (who.isDestroyed() || !who.activeInHierarchy()) return;
  for (size_t k = 0; k < who.components_.size(); ++k)
    if (auto* b = dynamic_cast<Behaviour*>(who.components_[k].get()); b && b->created_) b->onTriggerEnter(other);
}

void Scene::frameSteps() {
  // The count is taken at the start, so behaviours registered by an `onFrame` wait for the next
  // call.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && b->isActiveAndEnabled()) b->onFrame();
  }
}

// Takes the coroutine over from `routine`; from here the scene must destroy it. One that finishes
// without waiting never gets a slot.
void Scene::startRoutine(GameObject& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  h.promise().owner = &owner;
  // Runs at once up to its first wait, inside the call that starts it.
  h.resume();
  if (h.done()) {
    h.destroy();
    return;
  }
  routines_.push_back({h, &owner, engine_.time().frameCount});
}

size_t Scene::runningRoutines() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return s.handle; }));
}

void Scene::resumeRoutines() {
  const double now = engine_.time().time;
  const int64_t frame = engine_.time().frameCount;
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot& slot = routines_[i];
    if (!slot.handle) continue;
    // A routine whose owner is inactive is ended, not paused: activating the owner again does not
    // bring it back.
    if (slot.owner->isDestroyed() || !slot.owner->activeInHierarchy()) {
      slot.handle.destroy();
      slot.handle = {};
      continue;
    }
    // A wait begun this frame ends at the earliest on the next one.
    if (slot.suspendedFrame >= frame || slot.handle.promise().resumeAt > now) continue;
    Routine::Handle h = slot.handle;
    h.resume();
    // The slot may have moved: resuming can start more sequences.
    RoutineSlot& again = routines_[i];
    if (h.done()) {
      h.destroy();
      again.handle = {};
    } else {
      again.suspendedFrame = frame;
    }
  }
  // Erased only after the loop, so indices hold while routines run.
  std::erase_if(routines_, [](const RoutineSlot& s) { return !s.handle; });
}

void Scene::advanceAnimation() {
  const float dt = engine_.time().deltaTime;
  tweens_.advance(dt);
  for (size_t i = 0; i < animators_.size(); ++i)
    if (animators_[i]->isActiveAndEnabled()) animators_[i]->advance(dt);
  for (SpriteRenderer* s : sprites_)
    if (s->isActiveAndEnabled()) s->advance(dt);
  for (ParticleSystem* p : particles_)
    if (p->gameObject().activeInHierarchy()) p->advance(dt);
}

void Scene::endOfFrame() {
  const double now = engine_.time().time;
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].due <= now) {
      markForRemoval(*delayed_[i].object);
      // The last entry fills the gap and `i` stays put, so the moved entry is checked next.
      delayed_[i] = delayed_.back();
      delayed_.pop_back();
    } else {
      ++i;
    }
  }
  if (removals_.empty()) return;
  // By index, since an `onDestroy` may mark further objects; they join the end of the list and are
  // removed in this same pass.
  for (size_t i = 0; i < removals_.size(); ++i) remove(*removals_[i]);
  removals_.clear();
  // The removed objects' memory goes now, so a long game's memory stays flat; what still refers to
  // one of them holds a Ref, which reads as empty from here on.
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

// Hands over ownership of kept objects that have no parent. Their components leave this scene's
// lists but get no `onDestroy`, as the objects live on.
std::vector<std::unique_ptr<GameObject>> Scene::releaseKeptObjects() {
  std::vector<std::unique_ptr<GameObject>> kept;
  for (auto& o : objects_) {
    if (o && o->keep_ && !o->destroyed_ && !o->parent_) {
      for (auto& c : o->components_) unregisterComponent(c.get());
      kept.push_back(std::move(o));
    }
  }
  // Moving an owner out leaves a null entry, which other loops would dereference.
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
  for (auto& o : kept)
    if (!o->tag_.empty()) std::erase(byTag_[o->tag_], o.get());
  return kept;
}

// The scene pointer changes before the components register, so `onAttach` already finds the new
// scene. No creation step runs here; `createAll` may reach the object later, and behaviours
// already created are skipped.
void Scene::adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  GameObject& o = *object;
  objects_.push_back(std::move(object));
  if (!o.tag_.empty()) byTag_[o.tag_].push_back(&o);
  for (auto& c : o.components_) registerComponent(c.get());
}

}  // namespace engine
