/*
 * Starts a button's animation from its name: one linear search through a table serves every
 * button. The table holds no animators, only pointers to the fields of this class, and init
 * applies the matching one to its own instance, so what plays is whatever that field holds at the
 * call.
 */
#include "game/economy/ButtonsAnim.h"

namespace tandleberry {

// A name may differ from its field: "ch1" leads to chb1, "bp1" to bpb1.
const ButtonsAnim::Entry ButtonsAnim::kAnimations[30] = {
    {"ch1", &ButtonsAnim::chb1},
    {"ch2", &ButtonsAnim::chb2},
    {"ch3", &ButtonsAnim::chb3},
    {"ch4", &ButtonsAnim::chb4},
    {"ch5", &ButtonsAnim::chb5},
    {"enem1", &ButtonsAnim::enem1},
    {"enem2", &ButtonsAnim::enem2},
    {"enem3", &ButtonsAnim::enem3},
    {"enem4", &ButtonsAnim::enem4},
    {"bp1", &ButtonsAnim::bpb1},
    {"bp2", &ButtonsAnim::bpb2},
    {"bp3", &ButtonsAnim::bpb3},
    {"bp4", &ButtonsAnim::bpb4},
    {"bp5", &ButtonsAnim::bpb5},
    {"bp6", &ButtonsAnim::bpb6},
    {"bp7", &ButtonsAnim::bpb7},
    {"bp8", &ButtonsAnim::bpb8},
    {"cin1", &ButtonsAnim::cin1},
    {"cin2", &ButtonsAnim::cin2},
    {"spell1", &ButtonsAnim::spell1},
    {"spell2", &ButtonsAnim::spell2},
    {"map1", &ButtonsAnim::map1},
    {"chpanel", &ButtonsAnim::chpanel},
    {"bpanel", &ButtonsAnim::bpanel},
    {"enempanel", &ButtonsAnim::enempanel},
    {"spanel", &ButtonsAnim::spanel},
    {"mapanel", &ButtonsAnim::mapanel},
    {"cgpanel", &ButtonsAnim::cgpanel},
    {"pluscoins", &ButtonsAnim::pluscoins},
    {"plusgems", &ButtonsAnim::plusgems},
};

void ButtonsAnim::init(const std::string& str) {
  for (const Entry& e : kAnimations) {
    if (str != e.name) continue;
    const engine::Ref<engine::Animator>& animation = this->*e.animation;
    // An empty field is passed over silently, and the search still ends here.
    if (animation && animation->currentStateName() != kPressState) animation->play(kPressState);
    return;
  }
}

}  // namespace tandleberry
