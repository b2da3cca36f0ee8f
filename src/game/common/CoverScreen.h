#pragma once
#include "engine/graphics.h"
#include "engine/object.h"

namespace tandleberry {

// Fits the camera so a backdrop picture covers the whole screen of any shape: on screens wider
// than the picture its top and bottom are cut, on narrower ones its sides (where OrthographicSize
// shows the whole picture, this never shows anything beside it).
class CoverScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> backdrop;

  void onStart() override;
  void onFrame() override;  // a desktop window changes shape; a phone turns
  static float halfHeightFor(float screenWidth, float screenHeight, float pictureWidth, float pictureHeight);

 private:
  void fit();
  int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace tandleberry
