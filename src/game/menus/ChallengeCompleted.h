#pragma once
#include <string>

#include "engine/animator.h"
#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

// Records a challenge met in play ("reto1".."reto8" := "done") and shows the completion popup
// with the challenge's text for 3.5 s (kHiddenAt). A challenge already met is ignored.
class ChallengeCompleted : public engine::Behaviour {
 public:
  // The popup's timeline in seconds from ShowPanel: the board pops in ("invoke2") and then shows
  // its words; at kWordsHiddenAt the words go and the board shrinks away ("invokeEnd", which takes
  // kShrinkSeconds); at kHiddenAt the popup is gone.
  static constexpr float kPopInSeconds = 0.3f;
  static constexpr float kWordsHiddenAt = 3.0f;
  static constexpr float kShrinkSeconds = 0.4f;
  static constexpr float kHiddenAt = 3.5f;
  static_assert(kWordsHiddenAt + kShrinkSeconds <= kHiddenAt, "the board shrinks away before it is hidden");

  engine::Ref<engine::GameObject> wPanel;
  engine::Ref<engine::GameObject> wPanel2;
  engine::Ref<engine::Text> rText;
  engine::Ref<engine::Text> Text2;
  engine::Ref<engine::Image> check;
  engine::Ref<engine::Animator> anim;  // states "invoke2" and "invokeEnd"
  std::string lang;

  void onStart() override;

  void ShowPanel(const std::string& reto);

  // The popup's timeline: Show3 starts Show2, which starts Show, all in the same frame.
  engine::Routine Show3();
  engine::Routine Show2();
  engine::Routine Show();

 private:
  void showDetails(bool shown);
  void showPanels(bool shown);
};

}  // namespace tandleberry
