/*
 * Counts rotten fruit against the remaining chances, swapping a held icon for its mark each time
 * and ending the game on the last.
 */
#include "game/hazards/DecreaseChance.h"

#include "engine/scene.h"
#include "game/common/Tags.h"
#include "game/hazards/GOMenu.h"
#include "game/menus/AudioManager.h"

namespace tandleberry {

namespace {
void setShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->gameObject().setActive(shown);
}
}  // namespace

void DecreaseChance::onStart() {
  lookUp(gMenu, tags::kGoMenuPanel);
  lookUp(AudioM, tags::kAudioManager);
  lookUp(sks1, tags::kSks1);
  lookUp(sks2, tags::kSks2);
  lookUp(sk1, tags::kSk1);
  lookUp(sk2, tags::kSk2);
  chances = 2;
  setShown(sk1, false);
  setShown(sk2, false);
}

// The count before the loss picks the mark: 2 gives the first, 1 the second and the game over.
// Further calls match neither, so GameOver is not repeated, though eatenRotten is still set.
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
