#pragma once
// 2D physics on Box2D: bodies, box and circle colliders on layers, trigger areas, one-way
// platforms, ray casts and circle overlaps. One world per scene, stepped at a fixed rate.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider;

class Body : public Component {
 public:
  enum class Type { Static, Kinematic, Dynamic };
  Body() = default;
  explicit Body(Type t) : type(t) {}
  Body(const Body& o);
  ~Body() override;

  Type type = Type::Dynamic;
  bool fixedRotation = true;  // kept upright
  float mass = 0.0f;          // 0: from the colliders' density

  float gravityScale() const;
  void setGravityScale(float g);
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  void addImpulse(Vec2 impulse);

 protected:
  void onAttach() override;
  void onDetach() override;
  void onActivation(bool active) override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  b2Body* body_ = nullptr;
  float gravityScale_ = 1.0f;
  Vec2 velocity_{};  // kept until the body exists
  uint32_t syncedVersion_ = 0;
};

class Collider : public Component {
 public:
  enum class Shape { Box, Circle };
  Collider() = default;
  Collider(const Collider& o);
  ~Collider() override;

  static Collider box(Vec2 size, Vec2 offset = {}, bool trigger = false);
  static Collider circle(float radius, Vec2 offset = {}, bool trigger = false);

  Shape shape = Shape::Box;
  Vec2 size{1, 1};
  float radius = 0.5f;
  Vec2 offset{};
  bool isTrigger = false;
  bool oneWay = false;     // solid only for bodies coming down onto its top
  uint16_t category = 1;   // the layer this collider is on
  uint16_t mask = 0xFFFF;  // layers it meets
  float density = 1.0f;
  float friction = 0.0f;

 protected:
  void onAttach() override;
  void onDetach() override;
  void onActivation(bool active) override;

 private:
  friend class PhysicsWorld;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // a static body of its own when no Body carries it
  Body* carrier_ = nullptr;
  uint32_t syncedVersion_ = 0;
};

struct RayHit {
  Vec2 point;
  float distance;
  GameObject* object;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step. Trigger contacts that began are collected for delivery afterwards.
  void step(float dt);
  struct Contact {
    Collider* a;
    Collider* b;
  };
  std::vector<Contact>& beganContacts() { return began_; }

  // Closest solid collider on `mask` along the ray, if any within `distance`.
  std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance, uint16_t mask);
  // Whether a solid collider on `mask` overlaps the circle.
  bool overlapCircle(Vec2 centre, float radius, uint16_t mask);

  void add(Body& b);
  void add(Collider& c);
  void remove(Body& b);
  void remove(Collider& c);
  // Makes Box2D objects for components attached since the last step.
  void realize();
  b2World& world() { return *world_; }

 private:
  class Listener;
  void makeBody(Body& b);
  void makeFixture(Collider& c);
  b2Body* carrierBody(Body& carrier, Collider& c, Vec2& offset);
  b2Body* ownBody(Collider& c);
  void pushTransforms();
  void pullTransforms();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> unrealized_;
  std::vector<Body*> unmade_;  // bodies attached but not in the world yet (templates stay here)
  std::vector<Contact> began_;
};

}  // namespace engine
