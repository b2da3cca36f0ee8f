/*
 * Sizes the camera's view from the backdrop at the start, and again once the screen size differs
 * from the last one fitted.
 */
#include "game/common/CoverScreen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"

namespace tandleberry {

float CoverScreen::halfHeightFor(float screenWidth, float screenHeight, float pictureWidth, float pictureHeight) {
  const float aspect = screenWidth / screenHeight;
  // A 20×10 picture at aspect 4 gives min(10, 5) / 2 = 2.5: the view is 20×5, full width with top
  // and bottom cut.
  return std::min(pictureHeight, pictureWidth / aspect) * 0.5f;
}

void CoverScreen::onStart() { fit(); }

void CoverScreen::onFrame() {
  if (engine().screenWidth() != fittedWidth_ || engine().screenHeight() != fittedHeight_) fit();
}

void CoverScreen::fit() {
  // Stored even if the fit then stops early, so it is not retried every frame.
  fittedWidth_ = engine().screenWidth();
  fittedHeight_ = engine().screenHeight();
  engine::Camera* camera = gameObject().getComponent<engine::Camera>();
  if (!camera || !backdrop || !backdrop->sprite) return;
  camera->orthographicSize = halfHeightFor(static_cast<float>(fittedWidth_), static_cast<float>(fittedHeight_),
                                           backdrop->sprite->size.x, backdrop->sprite->size.y);
}

}  // namespace tandleberry
