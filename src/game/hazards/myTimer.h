#pragma once
#include <string>

#include "engine/object.h"

namespace tandleberry {

// The play clock: counts game time from the start of play until the results stop it, and gives
// its reading as hours and minutes run together, a colon, and two-digit seconds ("01:05").
class myTimer : public engine::Behaviour {
 public:
  float seconds = 0.0f;  // within the current minute
  float minutes = 0.0f;  // within the current hour
  float hours = 0.0f;
  bool tActive = true;
  std::string result;

  void onStart() override;
  void onFrame() override;

  std::string getResult();
  bool GetTActive() const { return tActive; }
  void SetTActive(bool act) { tActive = act; }
};

}  // namespace tandleberry
