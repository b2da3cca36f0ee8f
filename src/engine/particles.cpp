/*
 * Simulates a particle effect on the CPU. Starting, by play() or by settings.playOnCreate on
 * creation or activation, resets the emission clock and births the burst. After that advance()
 * moves, ages and removes particles and emits new ones at the set rate. Deactivation empties the
 * effect.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

void ParticleSystem::onAttach() { particles_.reserve(static_cast<size_t>(std::max(1, settings.maxParticles))); }

void ParticleSystem::onSceneCreate() {
  if (settings.playOnCreate) play();
}

void ParticleSystem::onActivation(bool active) {
  if (active && settings.playOnCreate) play();
  if (!active) {
    // An inactive effect shows nothing; it starts clean when activated again.
    particles_.clear();
    alive_ = 0;
    emitting_ = false;
  }
}

void ParticleSystem::play() {
  emitting_ = true;
  // Particles still in flight are kept; only the emission clock and the fractional remainder start
  // over.
  emitClock_ = 0;
  carry_ = 0;
  for (int i = 0; i < settings.burst; ++i) emitOne();
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::emitOne() {
  // At the cap a birth is dropped, not postponed, so a burst of 100 with maxParticles 64 yields at
  // most 64.
  if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
  auto uniform = [this](float a, float b) {
    return a + (b - a) * (static_cast<float>(rng_() - rng_.min()) / static_cast<float>(rng_.max() - rng_.min()));
  };
  Vec2 dir = settings.direction;
  if (settings.followRotation) {
    const Vec3 f = eulerForward(gameObject().eulerAngles());
    // A facing that points almost straight along z has too short a 2D part to give a direction, so
    // settings.direction stays in use.
    if (std::hypot(f.x, f.y) > 0.2f) dir = {f.x, f.y};
  }
  const float len = std::hypot(dir.x, dir.y);
  if (len > 0) dir = dir * (1.0f / len);
  const float spread = uniform(-settings.spreadDegrees, settings.spreadDegrees) * kPi / 180.0f;
  const float cs = std::cos(spread), sn = std::sin(spread);
  const Vec2 d{dir.x * cs - dir.y * sn, dir.x * sn + dir.y * cs};
  const float speed = uniform(settings.speedMin, settings.speedMax);
  const Vec3 origin = settings.screenSpace ? Vec3{} : gameObject().position();
  Particle p;
  p.position = {origin.x + uniform(-0.5f, 0.5f) * settings.emitBox.x,
                origin.y + uniform(-0.5f, 0.5f) * settings.emitBox.y};
  p.velocity = d * speed;
  p.life = uniform(settings.lifetimeMin, settings.lifetimeMax);
  p.rotation = uniform(0, 360);
  particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + settings.gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += settings.spin * dt;
  }
  // Removal comes before emission, so newborn particles are first moved and aged on the next call.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (emitting_) {
    emitClock_ += dt;
    // The fraction carries over between calls: at rate 20 and dt 0.02 each call adds 0.4, so the
    // third reaches 1.2, emits one and keeps 0.2.
    carry_ += settings.rate * dt;
    while (carry_ >= 1.0f) {
      carry_ -= 1.0f;
      emitOne();
    }
    if (!settings.looping && emitClock_ >= settings.duration) emitting_ = false;
  }
  alive_ = static_cast<int>(particles_.size());
}

}  // namespace engine
