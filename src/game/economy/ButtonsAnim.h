#pragma once
#include <string>

#include "engine/animator.h"
#include "engine/object.h"

namespace tandleberry {

// The store's press animations: a short squash and bounce of the pressed button (or tab, or plus
// button), one animation per button, each with a state named "button". Store and StoreButtons play
// one by its name at every press.
class ButtonsAnim : public engine::Behaviour {
 public:
  static constexpr const char* kPressState = "button";

  // Characters, enemies and backpacks: the items' buttons from the default one on.
  engine::Ref<engine::Animator> chb1, chb2, chb3, chb4, chb5;
  engine::Ref<engine::Animator> enem1, enem2, enem3, enem4;
  engine::Ref<engine::Animator> bpb1, bpb2, bpb3, bpb4, bpb5, bpb6, bpb7, bpb8;
  // The coins-and-gems panel's two reward places.
  engine::Ref<engine::Animator> cin1, cin2;
  engine::Ref<engine::Animator> spell1, spell2;
  engine::Ref<engine::Animator> map1;
  // The six tabs and the two plus buttons.
  engine::Ref<engine::Animator> chpanel, bpanel, enempanel, spanel, mapanel, cgpanel;
  engine::Ref<engine::Animator> pluscoins, plusgems;

  // Plays the press animation named `str` ("ch1" .. "plusgems"); a name of none does nothing. An
  // animation already playing goes on from where it is.
  void init(const std::string& str);

  // The 30 names in the order they are compared, with the animation each plays.
  struct Entry {
    const char* name;
    engine::Ref<engine::Animator> ButtonsAnim::*animation;
  };
  static const Entry kAnimations[30];
};

}  // namespace tandleberry
