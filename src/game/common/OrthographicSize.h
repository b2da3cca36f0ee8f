#pragma once
#include "engine/graphics.h"
#include "engine/object.h"

namespace tandleberry {

// Fits the camera so the whole play-field picture is visible on any screen shape: the picture
// fills the height on wide screens and the width on narrow ones.
class OrthographicSize : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> rink;

  void onStart() override;
  // Fits again when the window changes shape (desktop windows resize; a phone turns).
  void onFrame() override;
  // Half-height of the view for a screen of that many pixels.
  static float halfHeightFor(float screenWidth, float screenHeight, float pictureWidth, float pictureHeight);

 private:
  void fit();
  int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace tandleberry
