#pragma once
// Particle effects: dust, sparkles, smoke and glows, drawn in the world or with the interface.

#include <random>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

// A simple particle effect: particles born at the object (in a box), flying along the object's
// facing within a spread, under gravity, shrinking or growing and fading over their life.
struct ParticleSettings {
  Sprite sprite;
  bool looping = true;
  float duration = 1.0f;  // seconds an emission lasts when not looping
  float rate = 20.0f;     // particles per second while emitting
  int burst = 0;          // particles born at once when the effect starts
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 0.5f, speedMax = 1.0f;
  float spreadDegrees = 30.0f;  // half-angle of the cone around the direction
  bool followRotation = true;   // emit along the object's facing (its local +Z seen from the camera)
  Vec2 direction{0, 1};         // used when not following the rotation, or when the facing is edge-on
  Vec2 emitBox{0, 0};           // size of the area particles are born in
  Vec2 gravity{0, 0};
  float sizeStart = 1.0f, sizeEnd = 1.0f;  // multiples of the sprite's size
  Color colorStart = Color::white();
  Color colorEnd{1, 1, 1, 0};
  float spin = 0.0f;  // degrees per second
  int maxParticles = 64;
  int sortingOrder = 0;
  bool playOnCreate = false;
  // Drawn with the interface: positions, speeds and the sprite's size are in reference pixels,
  // relative to the centre of the object's interface rectangle.
  bool screenSpace = false;
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}
  ParticleSystem(const ParticleSystem& o) : Component(o), settings(o.settings) {}

  ParticleSettings settings;

  void play();
  void stop();  // stops emitting; particles in flight live out their life
  bool isEmitting() const { return emitting_; }
  bool isPlaying() const { return emitting_ || alive_ > 0; }
  int aliveCount() const { return alive_; }

  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1, rotation = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  void advance(float deltaTime);

 protected:
  void onActivation(bool active) override;
  void onAttach() override;
  void onSceneCreate() override;

 private:
  void emitOne();
  std::vector<Particle> particles_;
  int alive_ = 0;
  bool emitting_ = false;
  float emitClock_ = 0;
  float carry_ = 0;
  std::minstd_rand rng_{12345};  // own generator: effects never disturb the game's random sequence
};

}  // namespace engine
