/*
 * Starts scene 1 on a prepared profile and acts on its objects by tag. Unlike the constructor,
 * which starts the scene itself, press and release only queue events: the test runs the frames,
 * and so decides how long a control is held.
 */
#include "tests/support/play_fixture.h"

#include <stdexcept>

#include "game/scenes/scene_table.h"

namespace testing_support {

PlayFixture::PlayFixture(std::function<void(engine::ProfileStore&)> prepare, uint64_t seed) {
  t = std::make_unique<TestEngine>(tandleberry::sceneTable(), seed);
  if (prepare) prepare(t->engine->profile());
  // Comes after prepare, so the scene loads with the preset keys.
  t->engine->start(1);
}

engine::GameObject& PlayFixture::tagged(const std::string& tag) {
  engine::GameObject* o = scene().findWithTag(tag);
  if (!o) throw std::runtime_error("no object tagged " + tag);
  return *o;
}

void PlayFixture::clearEnemies() {
  for (engine::GameObject* e : scene().findAllWithTag("Enemy")) scene().destroy(*e);
}

void PlayFixture::press(const std::string& control) {
  engine().queueButtonEvent(engine::InputEvent::Kind::Press, control);
}

void PlayFixture::release(const std::string& control) {
  engine().queueButtonEvent(engine::InputEvent::Kind::Release, control);
}

}  // namespace testing_support
