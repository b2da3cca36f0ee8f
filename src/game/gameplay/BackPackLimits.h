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

  int getRare1() const { return rare1; }
  int getRare2() const { return rare2; }
  int getRare3() const { return rare3; }
  void setRare1(int r1) { rare1 = r1; }
  void setRare2(int r2) { rare2 = r2; }
  void setRare3(int r3) { rare3 = r3; }
  bool getLimit1() const { return limit1; }
  bool getLimit2() const { return limit2; }
  bool getLimit3() const { return limit3; }
  void setLimit1(bool l1) { limit1 = l1; }
  void setLimit2(bool l2) { limit2 = l2; }
  void setLimit3(bool l3) { limit3 = l3; }
};

}  // namespace tandleberry
