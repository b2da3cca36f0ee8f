/*
 * Turns the running scene into a plain snapshot of one frame. look() first checks that the
 * remembered controls and panels still belong to the scene and searches for them by name if not.
 * It then refills the one Sight it keeps and returns a reference to it, so the next call
 * overwrites what an earlier one returned. Whether the left movement button is live decides
 * between the play screen and the others.
 */
#include "game/pilot/FieldView.h"

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/common/Tags.h"

namespace tandleberry {

namespace {

// Accepts null, so a control the scene lacks reads as not shown, not usable and not held.
bool live(engine::GameObject* o) { return o && !o->isDestroyed() && o->activeInHierarchy(); }

engine::Button* buttonOf(engine::GameObject* o) { return live(o) ? o->getComponent<engine::Button>() : nullptr; }

bool held(engine::GameObject* o) {
  engine::Button* b = buttonOf(o);
  return b && b->isHeld();
}

bool usable(engine::GameObject* o) {
  engine::Button* b = buttonOf(o);
  return b && b->interactable;
}

std::string textOf(engine::GameObject* o) {
  auto* t = o ? o->getComponent<engine::Text>() : nullptr;
  return t ? t->text : std::string();
}

void positionsTagged(const engine::Scene& scene, std::string_view tag, std::vector<engine::Vec2>& out) {
  out.clear();
  for (engine::GameObject* o : scene.findAllWithTag(tag)) {
    // An object waiting to be removed can still be found by its tag, but is no longer in play.
    if (o->isPendingRemoval()) continue;
    const engine::Vec3 p = o->position();
    out.push_back({p.x, p.y});
  }
}

}  // namespace

bool FieldView::cacheValid(const engine::Scene& scene) const {
  // The objects of the running scene stay in its list until it unloads, so a remembered object
  // found at its remembered place belongs to this scene.
  const auto& objects = scene.objects();
  bool any = false;
  for (const Named* n : {&moveLeft_, &moveRight_, &jump_, &power_, &potion_, &countdown_, &results_, &resultScore_,
                         &resultClock_, &play_, &rateUs_}) {
    if (!n->object) continue;
    // Only addresses are compared: the remembered object may have gone with its scene, so it must
    // not be dereferenced before this check passes.
    if (n->index >= objects.size() || objects[n->index].get() != n->object) return false;
    any = true;
  }
  // With nothing remembered this is false, which makes the first call fill the cache.
  return any;
}

void FieldView::fillCache(const engine::Scene& scene) {
  for (Named* n : {&moveLeft_, &moveRight_, &jump_, &power_, &potion_, &countdown_, &results_, &resultScore_,
                   &resultClock_, &play_, &rateUs_})
    *n = Named{};
  const struct {
    const char* name;
    Named* slot;
  } wanted[] = {{"MoveLeft", &moveLeft_},
                {"MoveRight", &moveRight_},
                {"Jump", &jump_},
                {"PowerButton", &power_},
                {"PotionButton", &potion_},
                {"CountDownPanel", &countdown_},
                {"ResultsShade", &results_},
                {"ResultScore", &resultScore_},
                {"ResultTime", &resultClock_},
                {"Play", &play_},
                {"RateUsPopup", &rateUs_}};
  const auto& objects = scene.objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    engine::GameObject* o = objects[i].get();
    if (!o || o->isDestroyed()) continue;
    // The first object in scene order keeps the slot; later ones of the same name are ignored.
    for (const auto& w : wanted)
      if (!w.slot->object && o->name() == w.name) *w.slot = Named{o, i};
  }
}

const FieldView::Sight& FieldView::look(const engine::Scene& scene) {
  if (!cacheValid(scene)) fillCache(scene);
  Sight& v = sight_;
  v.fruits.clear();
  v.enemies.clear();
  v.rotten.clear();
  v.resultScore.clear();
  v.resultClock.clear();
  v.hasPlayer = false;
  if (!live(moveLeft_.object)) {
    // Resets everything, so positions and held flags from the last game do not linger on a menu.
    v = Sight{};
    v.screen = live(play_.object) ? Screen::Menu : Screen::Other;
    v.playButton = usable(play_.object);
    v.rateUsShown = live(rateUs_.object);
    return v;
  }
  v.rateUsShown = live(rateUs_.object);
  v.screen = Screen::Play;
  v.playButton = false;
  v.countdownShown = live(countdown_.object);
  v.resultsShown = live(results_.object);
  if (v.resultsShown) {
    v.resultScore = textOf(resultScore_.object);
    v.resultClock = textOf(resultClock_.object);
  }
  if (engine::GameObject* hero = scene.findWithTag(tags::kPlayer); hero && !hero->isPendingRemoval()) {
    const engine::Vec3 p = hero->position();
    v.player = {p.x, p.y};
    v.hasPlayer = true;
  }
  positionsTagged(scene, "Food", v.fruits);
  positionsTagged(scene, "Enemy", v.enemies);
  positionsTagged(scene, "rotten", v.rotten);
  // Each mark found counts one, so the result runs from 0 to 2: with only the kSk2 mark present it
  // is 0 + 1 = 1.
  v.chancesLost = (scene.findWithTag(tags::kSk1) ? 1 : 0) + (scene.findWithTag(tags::kSk2) ? 1 : 0);
  v.powerUsable = usable(power_.object);
  v.potionUsable = usable(potion_.object);
  v.leftHeld = held(moveLeft_.object);
  v.rightHeld = held(moveRight_.object);
  v.jumpHeld = held(jump_.object);
  return v;
}

}  // namespace tandleberry
