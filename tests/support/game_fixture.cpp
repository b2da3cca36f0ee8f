#include "tests/support/game_fixture.h"

#include "game/scenes/house_ad_cards.h"
#include "game/scenes/scene_table.h"

namespace testing_support {

GameFixture::GameFixture(std::function<void(engine::ProfileStore&)> prepare, std::optional<ads::HouseAdSettings> ads,
                         uint64_t seed)
    : t(tandleberry::sceneTable(), seed, "", 1920, 1080) {
  if (prepare) prepare(profile());
  if (ads) tandleberry::provideHouseAds(engine(), *ads);
}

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

engine::GameObject* GameFixture::object(const std::string& name) const {
  engine::GameObject* o = t.engine->inputScene().findByName(name);
  return o ? o : t.engine->scene().findByName(name);
}

bool GameFixture::shown(const std::string& name) const {
  const engine::GameObject* o = object(name);
  return o && o->activeInHierarchy();
}

std::string GameFixture::label(const std::string& name) const {
  const engine::GameObject* o = object(name);
  const auto* text = o ? o->getComponent<engine::Text>() : nullptr;
  return text ? text->text : "<no label " + name + ">";
}

bool GameFixture::usable(const std::string& button) const {
  const engine::GameObject* o = object(button);
  const auto* b = o ? o->getComponent<engine::Button>() : nullptr;
  return b && b->interactable;
}

int GameFixture::active(const std::string& name) const {
  int n = 0;
  for (const auto& o : t.engine->scene().objects())
    if (o->name() == name && o->activeInHierarchy()) ++n;
  return n;
}

}  // namespace testing_support
