#include "game/hazards/DecreaseChance.h"

#include "engine/scene.h"
#include "game/hazards/GOMenu.h"
#include "game/menus/AudioManager.h"

namespace tandleberry {

namespace {
void setShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().setActive(shown);
}
void findImage(const engine::Behaviour& finder, const char* tag, engine::Ref<engine::Image>& field) {
  if (engine::GameObject* o = finder.scene().findWithTag(tag))
    if (auto* image = o->getComponent<engine::Image>()) field = image;
}
}  // namespace

void DecreaseChance::onStart() {
  if (engine::GameObject* o = findWithTag("GoMenuPanel")) gMenu = o->getComponent<GOMenu>();
  if (engine::GameObject* o = findWithTag("AudioManager")) AudioM = o->getComponent<AudioManager>();
  findImage(*this, "sks1", sks1);
  findImage(*this, "sks2", sks2);
  findImage(*this, "sk1", sk1);
  findImage(*this, "sk2", sk2);
  chances = 2;
  setShown(sk1, false);
  setShown(sk2, false);
}

void DecreaseChance::Infected() {
  const int before = chances;
  chances -= 1;
  if (before == 2) {
    setShown(sks1, false);
    setShown(sk1, true);
    if (pois1) pois1->setActive(true);
    if (anim) anim->play("mark");
  } else if (before == 1) {
    setShown(sks2, false);
    setShown(sk2, true);
    if (pois2) pois2->setActive(true);
    if (anim2) anim2->play("mark");
    if (AudioM) AudioM->PlayNmeHit();
    if (gMenu) gMenu->GameOver();
  }
  eatenRotten = true;
}

}  // namespace tandleberry
