#pragma once
// What a player sees of the running scene in one frame: the character, the fruit in play, the
// enemies, the rotten fruits, the chance marks, whether the spell buttons can be used, the
// countdown, the results panel and the rate-us prompt, and which play controls are held. Nothing
// else.

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tandleberry {

class FieldView {
 public:
  enum class Screen { Play, Menu, Other };
  struct Sight {
    Screen screen = Screen::Other;
    bool countdownShown = false;
    bool resultsShown = false;
    bool hasPlayer = false;
    engine::Vec2 player{};
    std::vector<engine::Vec2> fruits;
    std::vector<engine::Vec2> enemies;
    std::vector<engine::Vec2> rotten;
    int chancesLost = 0;
    bool powerUsable = false;
    bool potionUsable = false;
    bool leftHeld = false, rightHeld = false, jumpHeld = false;
    bool playButton = false;   // a menu screen's play button can be pressed
    bool rateUsShown = false;  // the rate-us prompt is up, over the menu or the results
    // The results panel's score and play time, as shown.
    std::string resultScore, resultClock;
  };

  // Reads the scene as it stands. The controls and panels are looked up by name once per scene.
  const Sight& look(const engine::Scene& scene);

 private:
  struct Named {
    engine::GameObject* object = nullptr;
    size_t index = 0;
  };
  bool cacheValid(const engine::Scene& scene) const;
  void fillCache(const engine::Scene& scene);

  Sight sight_;
  Named moveLeft_, moveRight_, jump_, power_, potion_, countdown_, results_, resultScore_, resultClock_, play_, rateUs_;
};

}  // namespace tandleberry
