#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/time.h"

namespace engine {

namespace {
// Box2D's own suggestion for games; the solver runs these passes per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

b2AABB tightBounds(b2Fixture* f) {
  b2AABB box;
  f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
  return box;
}

// A collider's fixture on `body`: its shape scaled by `scale` and placed at `offset` on the body,
// with the collider's settings and layers.
b2Fixture* createFixture(b2Body& body, Collider& c, Vec2 offset, Vec2 scale) {
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (c.shape == Collider::Shape::Box) {
    box.SetAsBox(c.size.x * 0.5f * scale.x, c.size.y * 0.5f * scale.y, {offset.x, offset.y}, 0);
    def.shape = &box;
  } else {
    circle.m_radius = c.radius * scale.x;
    circle.m_p = {offset.x, offset.y};
    def.shape = &circle;
  }
  def.isSensor = c.isTrigger;
  def.density = c.density;
  def.friction = c.friction;
  def.filter.categoryBits = c.category;
  def.filter.maskBits = c.mask;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  return body.CreateFixture(&def);
}
}  // namespace

// ---- Body -------------------------------------------------------------------------------------

Body::Body(const Body& o)
    : Component(o),
      type(o.type),
      fixedRotation(o.fixedRotation),
      mass(o.mass),
      gravityScale_(o.gravityScale_),
      velocity_(o.velocity_) {}

Body::~Body() = default;

void Body::onAttach() { scene().physics().add(*this); }
void Body::onDetach() { scene().physics().remove(*this); }
void Body::onActivation(bool active) {
  if (body_) body_->SetEnabled(active);
}

float Body::gravityScale() const { return gravityScale_; }
void Body::setGravityScale(float g) {
  gravityScale_ = g;
  if (body_) body_->SetGravityScale(g);
}
Vec2 Body::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}
void Body::setVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}
void Body::addImpulse(Vec2 impulse) {
  if (body_) {
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    return;
  }
  // Not in the world yet: the impulse becomes velocity once the body is made.
  const float m = mass > 0 ? mass : 1.0f;
  velocity_ = velocity_ + impulse * (1.0f / m);
}

// ---- Collider ---------------------------------------------------------------------------------

Collider::Collider(const Collider& o)
    : Component(o),
      shape(o.shape),
      size(o.size),
      radius(o.radius),
      offset(o.offset),
      isTrigger(o.isTrigger),
      oneWay(o.oneWay),
      category(o.category),
      mask(o.mask),
      density(o.density),
      friction(o.friction) {}

Collider::~Collider() = default;

Collider Collider::box(Vec2 size, Vec2 offset, bool trigger) {
  Collider c;
  c.shape = Shape::Box;
  c.size = size;
  c.offset = offset;
  c.isTrigger = trigger;
  return c;
}

Collider Collider::circle(float radius, Vec2 offset, bool trigger) {
  Collider c;
  c.shape = Shape::Circle;
  c.radius = radius;
  c.offset = offset;
  c.isTrigger = trigger;
  return c;
}

void Collider::onAttach() { scene().physics().add(*this); }
void Collider::onDetach() { scene().physics().remove(*this); }
void Collider::onActivation(bool active) {
  if (ownBody_) ownBody_->SetEnabled(active);
  if (fixture_ && carrier_) {
    // A collider on a child of the body: switched off by meeting nothing.
    b2Filter f;
    f.categoryBits = active ? category : 0;
    f.maskBits = active ? mask : 0;
    fixture_->SetFilterData(f);
  }
}

// ---- World ------------------------------------------------------------------------------------

class PhysicsWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld& w) : world_(w) {}
  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) world_.began_.push_back({colliderOf(a), colliderOf(b)});
  }
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (colliderOf(a)->oneWay) passThrough(contact, a, b);
    if (colliderOf(b)->oneWay) passThrough(contact, b, a);
  }

 private:
  // A one-way platform lets a body through unless it comes down from above its top: a body that
  // was already below the top one step ago, or that moves up, passes.
  static void passThrough(b2Contact* contact, b2Fixture* platform, b2Fixture* other) {
    const float top = tightBounds(platform).upperBound.y;
    const float vy = other->GetBody()->GetLinearVelocity().y;
    const float bottomBefore = tightBounds(other).lowerBound.y - vy * Time::kFixedDelta;
    if (bottomBefore < top - 0.05f || vy > 0.01f) contact->SetEnabled(false);
  }
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y})), listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactListener(listener_.get());
  // Bodies never sleep: walking moves them by position, and a resting enemy must still meet the
  // power's strike area sweeping past.
  world_->SetAllowSleeping(false);
  // Bodies here are slow enough for discrete steps (a fall covers less than a platform's depth per
  // step), and the time-of-impact pass was most of the cost of a crowded field.
  world_->SetContinuousPhysics(false);
  began_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Body& b) {
  bodies_.push_back(&b);
  unmade_.push_back(&b);
}

void PhysicsWorld::add(Collider& c) {
  colliders_.push_back(&c);
  unrealized_.push_back(&c);
}

void PhysicsWorld::remove(Body& b) {
  if (b.body_) {
    for (Collider* c : colliders_)
      if (c->carrier_ == &b) {
        c->fixture_ = nullptr;
        c->carrier_ = nullptr;
      }
    world_->DestroyBody(b.body_);
    b.body_ = nullptr;
  }
  std::erase(bodies_, &b);
  std::erase(unmade_, &b);
}

void PhysicsWorld::remove(Collider& c) {
  if (c.fixture_ && c.carrier_ && c.carrier_->body_) c.carrier_->body_->DestroyFixture(c.fixture_);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.fixture_ = nullptr;
  c.ownBody_ = nullptr;
  c.carrier_ = nullptr;
  std::erase(colliders_, &c);
  std::erase(unrealized_, &c);
}

void PhysicsWorld::makeBody(Body& b) {
  GameObject& o = b.gameObject();
  b2BodyDef def;
  def.type = b.type == Body::Type::Dynamic     ? b2_dynamicBody
             : b.type == Body::Type::Kinematic ? b2_kinematicBody
                                               : b2_staticBody;
  const Vec3 p = o.position();
  def.position = {p.x, p.y};
  def.fixedRotation = b.fixedRotation;
  def.gravityScale = b.gravityScale_;
  def.linearVelocity = {b.velocity_.x, b.velocity_.y};
  def.enabled = o.activeInHierarchy();
  b.body_ = world_->CreateBody(&def);
  b.syncedVersion_ = o.transformVersion();
  std::erase(unmade_, &b);
}

// A collider carried by a body goes on that body (made first when it is not yet), its offset moved
// by where the collider's object stands on the carrier's.
b2Body* PhysicsWorld::carrierBody(Body& carrier, Collider& c, Vec2& offset) {
  if (!carrier.body_) makeBody(carrier);
  const Vec3 here = c.gameObject().position(), base = carrier.gameObject().position();
  offset = offset + Vec2{here.x - base.x, here.y - base.y};
  c.carrier_ = &carrier;
  return carrier.body_;
}

// A collider that no body carries gets a static body of its own at its object's position.
b2Body* PhysicsWorld::ownBody(Collider& c) {
  GameObject& o = c.gameObject();
  b2BodyDef def;
  const Vec3 p = o.position();
  def.position = {p.x, p.y};
  def.enabled = o.activeInHierarchy();
  c.ownBody_ = world_->CreateBody(&def);
  c.syncedVersion_ = o.transformVersion();
  return c.ownBody_;
}

void PhysicsWorld::makeFixture(Collider& c) {
  GameObject& o = c.gameObject();
  Body* carrier = o.getComponentInParent<Body>();
  // The collider's size and offset follow the object's whole scale, its parents' included, as its
  // picture does.
  const GameObject::Affine world = o.worldAffine();
  const Vec2 scale{std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
  Vec2 offset{c.offset.x * scale.x, c.offset.y * scale.y};
  b2Body* target = carrier ? carrierBody(*carrier, c, offset) : ownBody(c);
  c.fixture_ = createFixture(*target, c, offset, scale);
  if (carrier && carrier->mass > 0) {
    b2MassData md;
    md.mass = carrier->mass;
    md.center = {0, 0};
    md.I = 0;
    target->SetMassData(&md);
  }
}

void PhysicsWorld::realize() {
  // Queries call this many times a frame; most of the time there is nothing to make.
  for (size_t i = 0; i < unmade_.size();) {
    Body* b = unmade_[i];
    if (b->gameObject().activeInHierarchy())
      makeBody(*b);  // leaves the list
    else
      ++i;
  }
  for (size_t i = 0; i < unrealized_.size();) {
    Collider* c = unrealized_[i];
    if (c->gameObject().activeInHierarchy()) {
      makeFixture(*c);
      unrealized_[i] = unrealized_.back();
      unrealized_.pop_back();
    } else {
      ++i;
    }
  }
}

void PhysicsWorld::pushTransforms() {
  for (Body* b : bodies_) {
    if (!b->body_) continue;
    GameObject& o = b->gameObject();
    if (o.transformVersion() != b->syncedVersion_) {
      const Vec3 p = o.position();
      b->body_->SetTransform({p.x, p.y}, 0);
      b->body_->SetAwake(true);
      b->syncedVersion_ = o.transformVersion();
    }
  }
  for (Collider* c : colliders_) {
    if (!c->ownBody_) continue;
    GameObject& o = c->gameObject();
    if (o.transformVersion() != c->syncedVersion_) {
      const Vec3 p = o.position();
      c->ownBody_->SetTransform({p.x, p.y}, 0);
      c->syncedVersion_ = o.transformVersion();
    }
  }
}

void PhysicsWorld::pullTransforms() {
  for (Body* b : bodies_) {
    if (!b->body_ || b->type == Body::Type::Static || !b->body_->IsEnabled()) continue;
    GameObject& o = b->gameObject();
    const b2Vec2 p = b->body_->GetPosition();
    o.setPositionFromPhysics({p.x, p.y, o.position().z});
    b->syncedVersion_ = o.transformVersion();
  }
}

void PhysicsWorld::step(float dt) {
  realize();
  pushTransforms();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  pullTransforms();
}

namespace {
class ClosestRay : public b2RayCastCallback {
 public:
  explicit ClosestRay(uint16_t mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2&, float fraction) override {
    if (f->IsSensor() || (f->GetFilterData().categoryBits & mask_) == 0) return -1.0f;
    hit = f;
    at = point;
    this->fraction = fraction;
    return fraction;
  }
  b2Fixture* hit = nullptr;
  b2Vec2 at{};
  float fraction = 1.0f;

 private:
  uint16_t mask_;
};

class CircleOverlap : public b2QueryCallback {
 public:
  CircleOverlap(const b2CircleShape& c, uint16_t mask) : circle_(c), mask_(mask) {}
  bool ReportFixture(b2Fixture* f) override {
    if (f->IsSensor() || (f->GetFilterData().categoryBits & mask_) == 0 || !f->GetBody()->IsEnabled()) return true;
    b2Transform identity;
    identity.SetIdentity();
    bool touches = false;
    if (f->GetShape()->GetType() == b2Shape::e_polygon) {
      // Box against circle directly: cheaper than the general distance test below.
      b2Manifold m;
      b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(f->GetShape()), f->GetBody()->GetTransform(),
                                &circle_, identity);
      touches = m.pointCount > 0;
    } else {
      touches = b2TestOverlap(&circle_, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
    }
    if (touches) {
      found = true;
      return false;
    }
    return true;
  }
  bool found = false;

 private:
  const b2CircleShape& circle_;
  uint16_t mask_;
};
}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint16_t mask) {
  realize();
  const float len = std::hypot(direction.x, direction.y);
  if (len <= 0 || distance <= 0) return std::nullopt;
  const b2Vec2 p1{origin.x, origin.y};
  const b2Vec2 p2{origin.x + direction.x / len * distance, origin.y + direction.y / len * distance};
  ClosestRay ray(mask);
  world_->RayCast(&ray, p1, p2);
  if (!ray.hit) return std::nullopt;
  return RayHit{{ray.at.x, ray.at.y}, ray.fraction * distance, &colliderOf(ray.hit)->gameObject()};
}

bool PhysicsWorld::overlapCircle(Vec2 centre, float radius, uint16_t mask) {
  realize();
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = radius;
  CircleOverlap query(circle, mask);
  b2AABB box;
  box.lowerBound = {centre.x - radius, centre.y - radius};
  box.upperBound = {centre.x + radius, centre.y + radius};
  world_->QueryAABB(&query, box);
  return query.found;
}

}  // namespace engine
