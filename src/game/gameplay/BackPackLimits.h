#pragma once
#include "engine/object.h"

namespace tandleberry {

// The backpack's room left per rarer fruit tier and whether it is full, for the game in play.
class BackPackLimits : public engine::Behaviour {
 public:
  int rare1 = 0;  // rare
  int rare2 = 0;  // epic
  int rare3 = 0;  // legendary
  bool limit1 = false;
  bool limit2 = false;
  bool limit3 = false;

  void onCreate() override {
    limit1 = false;
    limit2 = false;
    limit3 = false;
  }

  bool getLimit1() const { return limit1; }
  bool getLimit2() const { return limit2; }
  bool getLimit3() const { return limit3; }
};

}  // namespace tandleberry
