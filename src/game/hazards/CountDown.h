#pragma once
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class AudioManager;
class Load;

// The start countdown (6 .. 1, "GO!") shown when play is entered from the main menu. It holds the
// scene frozen at a time scale of 0 and so measures itself in real time; when it ends the music
// and the enemies' voice start and play begins.
class CountDown : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt1;
  engine::Ref<engine::Text> txt2;
  engine::Ref<engine::GameObject> panel;
  float timeLeft = 6.28f;  // the 6 shows for 0.28 s only
  bool done = false;
  engine::Ref<Load> load;
  engine::Ref<AudioManager> AudioM;
  bool beepStop = false;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void startSounds();
  void beginPlay();
  void show(const std::string& text);
};

}  // namespace tandleberry
