#pragma once
#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace tandleberry {

class SaveData;

// The scene's sound sources, one play operation per sound, and the one mute setting ("Sound") that
// silences music and effects alike. The music button calls Music, which flips the setting.
class AudioManager : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> backGround;
  engine::Ref<engine::AudioSource> backGround2;
  engine::Ref<engine::AudioSource> jump;     // from the object tagged "JumpM"
  engine::Ref<engine::AudioSource> chewing;  // from the object tagged "ChewingM"
  engine::Ref<engine::AudioSource> landing;  // from the object tagged "Landing"
  engine::Ref<engine::AudioSource> nmeHit;   // from the object tagged "EnemyHit"
  engine::Ref<engine::AudioSource> nmeD;
  engine::Ref<engine::AudioSource> MainMenuM;  // from the object tagged "MainMenuM"
  engine::Ref<engine::AudioSource> buttons;
  engine::Ref<engine::AudioSource> growl;
  engine::Ref<engine::AudioSource> goblinLaugh;
  engine::Ref<engine::AudioSource> jumpVoice;
  engine::Ref<engine::AudioSource> toxic;
  engine::Ref<engine::AudioSource> heal;
  engine::Ref<engine::AudioSource> attack;
  engine::Ref<engine::AudioSource> chewing2;
  engine::Ref<engine::AudioSource> reward;
  engine::Ref<engine::AudioSource> beep;
  engine::Ref<engine::AudioSource> start;

  engine::Ref<engine::Image> mIco;   // shown while sound is on ("MusicIco")
  engine::Ref<engine::Image> mIco2;  // shown while sound is muted ("MusicIco2")
  engine::Ref<SaveData> SD;

  void onStart() override;

  void PlayJump();
  void PlayChewing();
  void PlayHeal();
  void PlayPower();
  void PlayLanding();
  void PlayNmeHit();
  void Play();
  void PlayBG();
  void PlayGoblin();
  void PlayOrc();
  void EnemyDeath();
  void PlayToxic();

  void Mute();
  void UnMute();
  void Music();

 private:
  void setAllMuted(bool muted);
  void showIcons(bool soundOn);
  void saveSound(const std::string& value);
};

}  // namespace tandleberry
