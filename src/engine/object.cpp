/*
 * Runs the tree of game objects: switching parts on and off, placing them in the world and giving
 * them reusable ids. Components reach the scene and engine through their owner, so those calls
 * need attach to have run first. World placement is not stored but worked out from local values up
 * the parent chain at each call, while changes to local values raise version numbers down the
 * tree. Enable and disable hooks come from both setEnabled and propagateActivation, which skip
 * behaviours not yet created.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

// ---- Component --------------------------------------------------------------------------------

Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // A hook runs only if the effective state changes: under an inactive object just the flag is
  // stored, and propagateActivation reads it when the object comes on.
  if (auto* b = dynamic_cast<Behaviour*>(this); b && owner_ && owner_->activeInHierarchy() && b->created_) {
    if (on)
      b->onEnable();
    else
      b->onDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->isDestroyed() && owner_->activeInHierarchy();
}

// ---- Behaviour --------------------------------------------------------------------------------

Engine& Behaviour::engine() const { return scene().engine(); }
const Time& Behaviour::time() const { return scene().engine().time(); }
Random& Behaviour::random() const { return scene().engine().random(); }
ProfileStore& Behaviour::profile() const { return scene().engine().profile(); }

void Behaviour::startRoutine(Routine routine) { scene().startRoutine(gameObject(), std::move(routine)); }

WaitForSeconds Behaviour::wait(float seconds) const {
  // An absolute moment on the game clock, added in double so that short waits stay accurate late
  // in a long run.
  return WaitForSeconds{time().time + static_cast<double>(seconds)};
}

GameObject* Behaviour::findWithTag(std::string_view tag) const { return scene().findWithTag(tag); }

GameObject& Behaviour::instantiate(const GameObject& original, Vec3 position, Vec3 euler) const {
  return scene().instantiate(original, position, euler);
}

void Behaviour::destroy(GameObject& object, float delaySeconds) const { scene().destroy(object, delaySeconds); }

// ---- GameObject -------------------------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), id_(ObjectSlots::acquire()), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Its components go first, while the object still counts as alive for them.
  components_.clear();
  // Ends the validity of ids still held elsewhere, since the slot's generation moves on.
  ObjectSlots::release(id_);
}

// ---- Object slots -----------------------------------------------------------------------------

std::vector<uint32_t>& ObjectSlots::generations() {
  static std::vector<uint32_t> slots;
  return slots;
}

std::vector<uint32_t>& ObjectSlots::freeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

ObjectId ObjectSlots::acquire() {
  auto& free = freeSlots();
  if (!free.empty()) {
    // The last slot freed is reused first, with its raised generation: after {5, 0} is released
    // the next object gets {5, 1}, so the old id does not match it.
    const uint32_t slot = free.back();
    free.pop_back();
    return {slot, generations()[slot]};
  }
  generations().push_back(0);
  return {static_cast<uint32_t>(generations().size() - 1), 0};
}

void ObjectSlots::release(ObjectId id) {
  if (id.slot == ObjectId::kNone) return;
  ++generations()[id.slot];
  freeSlots().push_back(id.slot);
}

ObjectId objectIdOf(const GameObject* object) { return object ? object->id() : ObjectId{}; }

ObjectId objectIdOf(const Component* component) {
  return component && component->owner_ ? component->owner_->id() : ObjectId{};
}

void GameObject::setTag(std::string_view tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::string(tag);
  // Called once the new tag is stored; the old one is passed along because the object no longer
  // holds it.
  scene_->retag(*this, old);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  // Must be read before the flag changes, because activeInHierarchy looks at active_ itself.
  const bool was = activeInHierarchy();
  active_ = active;
  propagateActivation(was);
}

void GameObject::propagateActivation(bool wasActive) {
  const bool now = activeInHierarchy();
  // Nothing to tell when an inactive ancestor hides the change; the flag still counts once that
  // ancestor comes on.
  if (now == wasActive || destroyed_) return;
  // All components hear of the change, and the scene of an activation, before any behaviour's hook
  // runs. Children follow after their parent's hooks.
  for (auto& c : components_) c->onActivation(now);
  if (now) scene_->objectActivated(*this);
  for (auto& c : components_) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || !b->created_ || !b->enabled()) continue;
    if (now)
      b->onEnable();
    else
      b->onDisable();
  }
  // A child switched off itself stays off either way, so its branch is skipped. For the others the
  // earlier state equals this object's, so wasActive can be passed down unchanged.
  for (GameObject* child : children_)
    if (child->active_) child->propagateActivation(wasActive);
}

// Local values are kept, so the object generally moves in the world when its parent changes; null
// makes it a root. The new parent must not be this object or one below it, or the walks up the
// chain would never end.
void GameObject::setParent(GameObject* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  bumpTransform();
}

// Depth first: a child's whole branch is searched before its next sibling. Inactive objects are
// found too, but not the starting object itself.
GameObject* GameObject::findChild(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
    if (GameObject* deeper = c->findChild(name)) return deeper;
  }
  return nullptr;
}

void GameObject::bumpTransform() {
  // Descendants are raised as well, because their world placement depends on this object.
  ++transformVersion_;
  for (GameObject* c : children_) c->bumpTransform();
}

void GameObject::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  bumpTransform();
}
void GameObject::setLocalEulerAngles(Vec3 e) {
  localEuler_ = e;
  bumpTransform();
}
void GameObject::setLocalScale(Vec3 s) {
  localScale_ = s;
  bumpTransform();
}

namespace {
// The 2x2 part of a rotation by Euler angles (Z, then X, then Y) seen along the Z axis.
void rotation2x2(Vec3 e, float& a, float& b, float& c, float& d) {
  const double k = 3.14159265358979323846 / 180.0;
  const double cx = std::cos(e.x * k), sx = std::sin(e.x * k);
  const double cy = std::cos(e.y * k), sy = std::sin(e.y * k);
  const double cz = std::cos(e.z * k), sz = std::sin(e.z * k);
  // R = Ry * Rx * Rz; only the x and y rows and columns matter for a flat picture.
  const double r00 = cy * cz + sy * sx * sz;
  const double r01 = -cy * sz + sy * sx * cz;
  const double r10 = cx * sz;
  const double r11 = cx * cz;
  (void)sy;
  // Stored by columns: x' = a*x + c*y and y' = b*x + d*y. A Z angle of 90 gives a=0, b=1, c=-1,
  // d=0; a Y angle of 180 gives a=-1, d=1, a mirrored picture.
  a = static_cast<float>(r00);
  b = static_cast<float>(r10);
  c = static_cast<float>(r01);
  d = static_cast<float>(r11);
}
}  // namespace

GameObject::Affine GameObject::worldAffine() const {
  Affine local;
  rotation2x2(localEuler_, local.a, local.b, local.c, local.d);
  // Scaling whole columns applies the scale before the rotation, along the object's own axes.
  local.a *= localScale_.x;
  local.b *= localScale_.x;
  local.c *= localScale_.y;
  local.d *= localScale_.y;
  local.tx = localPosition_.x;
  local.ty = localPosition_.y;
  if (!parent_) return local;
  const Affine p = parent_->worldAffine();
  Affine w;
  w.a = p.a * local.a + p.c * local.b;
  w.b = p.b * local.a + p.d * local.b;
  w.c = p.a * local.c + p.c * local.d;
  w.d = p.b * local.c + p.d * local.d;
  const Vec2 t = p.apply({local.tx, local.ty});
  w.tx = t.x;
  w.ty = t.y;
  return w;
}

Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  const Affine p = parent_->worldAffine();
  const Vec2 t = p.apply(localPosition_.xy());
  // Depth is a plain sum of local z values up the chain; the parents' rotation and scale do not
  // affect it.
  return {t.x, t.y, parent_->position().z + localPosition_.z};
}

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  const Affine p = parent_->worldAffine();
  const float det = p.a * p.d - p.b * p.c;
  const float dx = world.x - p.tx, dy = world.y - p.ty;
  Vec3 local{0, 0, world.z - parent_->position().z};
  // Inverts the parent's 2x2 part. With a parent at (10, 0) scaled by 2, world x 16 gives 2 * 6 /
  // 4 = 3. A parent flattened to zero scale has no inverse, so local x and y stay 0.
  if (std::fabs(det) > 1e-12f) {
    local.x = (p.d * dx - p.c * dy) / det;
    local.y = (-p.b * dx + p.a * dy) / det;
  }
  setLocalPosition(local);
}

void GameObject::setPositionFromPhysics(Vec3 world) {
  // Physics writes what it simulated; the version stays so the body is not pushed back.
  const uint32_t v = transformVersion_;
  setPosition(world);
  // Only this object's version is put back; its children keep their raised ones, as they did move.
  transformVersion_ = v;
}

// Adds the angles up the chain rather than composing rotations, which is exact when all turn about
// a single axis. setEulerAngles subtracts the same sum, so the two agree.
Vec3 GameObject::eulerAngles() const {
  Vec3 e = localEuler_;
  for (const GameObject* o = parent_; o; o = o->parent_) e = e + o->localEuler_;
  return e;
}

void GameObject::setEulerAngles(Vec3 world) {
  Vec3 parentEuler{};
  for (const GameObject* o = parent_; o; o = o->parent_) parentEuler = parentEuler + o->localEuler_;
  setLocalEulerAngles(world - parentEuler);
}

float GameObject::inheritedAlpha() const {
  float a = 1.0f;
  // Fading multiplies: 0.5 under a parent at 0.5 gives 0.25.
  for (const GameObject* o = this; o; o = o->parent_) a *= o->alpha_;
  return a;
}

void GameObject::attach(Component* c) {
  // Set before registering, because the component finds its scene through its owner.
  c->owner_ = this;
  scene_->registerComponent(c);
}

}  // namespace engine
