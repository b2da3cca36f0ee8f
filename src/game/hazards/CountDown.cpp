#include "game/hazards/CountDown.h"

#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/profile_store.h"
#include "game/common/Tags.h"
#include "game/gameplay/Load.h"
#include "game/menus/AudioManager.h"

namespace tandleberry {

namespace {
// The extra time taken off each frame of "GO!", so that it lasts a number of frames.
constexpr float kGoStepSeconds = 0.1f;

void play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->play();
}
}  // namespace

void CountDown::onCreate() {
  lookUp(load, tags::kLoad);
  lookUp(AudioM, tags::kAudioManager);
}

void CountDown::onStart() {
  if (profile().getInt("ShowCountDown") == 1) {
    done = false;
    if (panel) panel->setActive(true);
    engine().time().timeScale = 0;
    return;
  }
  // No countdown in this play scene: play begins at once.
  startSounds();
  done = true;
  if (panel) panel->setActive(false);
  engine().time().timeScale = 1;
}

void CountDown::show(const std::string& text) {
  if (txt1) txt1->text = text;
  if (txt2) txt2->text = text;
}

// The enemies' voice for the chosen look and both music tracks start together with play.
void CountDown::startSounds() {
  if (!AudioM) return;
  if (load && load->enem >= 2)
    AudioM->PlayGoblin();
  else
    AudioM->PlayOrc();
  AudioM->Play();
  AudioM->PlayBG();
}

void CountDown::beginPlay() {
  startSounds();
  profile().setInt("ShowCountDown", 0);
  if (panel) panel->setActive(false);
  engine().time().timeScale = 1;
  done = true;
}

void CountDown::onFrame() {
  if (done) return;
  const int before = static_cast<int>(timeLeft);
  timeLeft -= time().unscaledDeltaTime;
  const int now = static_cast<int>(timeLeft);
  // A frame so long that the number drops by two skips that beep.
  if (now == before - 1 && !beepStop && AudioM) play(AudioM->beep);
  // Through the whole of the last second the start sound begins again on every frame.
  if (static_cast<int>(timeLeft) == 1) {
    beepStop = true;
    if (AudioM) play(AudioM->start);
  }
  if (static_cast<int>(timeLeft) >= 1) {
    show(std::to_string(now));
  } else {
    show("GO!");
    timeLeft -= kGoStepSeconds;
  }
  if (static_cast<int>(timeLeft) < 0) beginPlay();
}

}  // namespace tandleberry
