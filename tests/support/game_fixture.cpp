/*
 * Drives the engine through queued input and reads the outcome back by object name. Construction
 * opens the engine, prepares the profile and then provides the advertisements, but starts no
 * scene, so a test calls start before it looks for objects. The input methods run the frames that
 * take their events in, so a test can check the result as soon as they return.
 */
#include "tests/support/game_fixture.h"

#include <stdexcept>

#include "game/scenes/house_ad_cards.h"
#include "game/scenes/scene_table.h"

namespace testing_support {

namespace {

engine::Engine::Options optionsOf(const GameSettings& s) {
  engine::Engine::Options o;
  o.seed = s.seed;
  o.locale = s.locale;
  o.width = s.width;
  o.height = s.height;
  o.recordPath = s.record;
  o.replayPath = s.replay;
  o.profilePath = s.profileFile;
  return o;
}

}  // namespace

GameFixture::GameFixture(std::function<void(engine::ProfileStore&)> prepare, GameSettings settings)
    : t(tandleberry::sceneTable(), optionsOf(settings)) {
  // Runs before any scene is started, so scenes find the prepared keys when they load.
  if (prepare) prepare(profile());
  if (settings.ads) tandleberry::provideHouseAds(engine(), *settings.ads);
}

// The condition is tested before each frame and once more after the last, so a limit of 0 still
// tests it once without running a frame.
bool GameFixture::runUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    frames(1);
  }
  return done();
}

void GameFixture::tap(const std::string& control) {
  t->queueButtonEvent(engine::InputEvent::Kind::Press, control);
  t->queueButtonEvent(engine::InputEvent::Kind::Release, control);
  frames(1);
}

// Two frames, so that one runs with the key down and the next with it up.
void GameFixture::key(int scancode) {
  t->keyDown(scancode);
  frames(1);
  t->keyUp(scancode);
  frames(1);
}

void GameFixture::pick(const std::string& dropdown, int entry) {
  t->queueButtonEvent(engine::InputEvent::Kind::Pick, dropdown, entry);
  frames(1);
}

// The scene taking input is searched first, so its object wins over one of the same name in the
// main scene; null when neither has it.
engine::GameObject* GameFixture::object(const std::string& name) const {
  engine::GameObject* o = t.engine->inputScene().findByName(name);
  return o ? o : t.engine->scene().findByName(name);
}

engine::GameObject& GameFixture::get(const std::string& name) const {
  engine::GameObject* o = object(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

bool GameFixture::shown(const std::string& name) const {
  const engine::GameObject* o = object(name);
  return o && o->activeInHierarchy();
}

// A missing object and one without text both give the placeholder, so a failed comparison names
// the label instead of throwing.
std::string GameFixture::label(const std::string& name) const {
  const engine::GameObject* o = object(name);
  const auto* text = o ? o->getComponent<engine::Text>() : nullptr;
  return text ? text->text : "<no label " + name + ">";
}

bool GameFixture::usable(const std::string& button) const {
  const auto* b = get(button).getComponent<engine::Button>();
  if (!b) throw std::runtime_error(button + " is no button");
  return b->interactable;
}

int GameFixture::active(const std::string& name) const {
  int n = 0;
  for (const auto& o : t.engine->scene().objects())
    if (o->name() == name && o->activeInHierarchy()) ++n;
  return n;
}

}  // namespace testing_support
