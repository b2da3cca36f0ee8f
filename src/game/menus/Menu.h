#pragma once
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class RateUs;

// The main menu: at each creation it writes the first start's defaults, paces the rate-us prompt,
// unfreezes time, shows the best score, best time and balances, and readies the next game's
// countdown; its buttons lead to the other scenes.
class Menu : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> hScore;  // best score
  engine::Ref<engine::Text> bTime;   // best time
  engine::Ref<engine::Text> coins;
  engine::Ref<engine::Text> Gems;
  engine::Ref<RateUs> ru;

  void onStart() override;

  void PlayGame();
  void Shop();
  void Challenges();
  void Exit();
};

}  // namespace tandleberry
