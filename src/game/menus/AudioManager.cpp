/*
 * Gathers a scene's sound sources and applies one mute flag to them together. The start hook
 * resolves the tagged objects first, then silences the effect players, and only then reads the
 * stored "Sound" value, so the flag reaches the sources it has just found. Music flips that value
 * and applies the result in the same call, keeping setting, sources and icons in step. Unset
 * references are skipped, so a scene may carry just some of the sources.
 */
#include "game/menus/AudioManager.h"

#include "engine/profile_store.h"
#include "game/common/Tags.h"
#include "game/profile/SaveData.h"

namespace tandleberry {

namespace {
void play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->play();
}
void stop(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->stop();
}
}  // namespace

void AudioManager::onStart() {
  lookUp(SD, tags::kSaveData);
  lookUp(mIco, tags::kMusicIco);
  lookUp(mIco2, tags::kMusicIco2);

  // Effect players that live on their own tagged objects; they stay quiet until asked.
  const struct {
    std::string_view tag;
    engine::Ref<engine::AudioSource>* field;
  } players[] = {
      {tags::kJumpM, &jump}, {tags::kChewingM, &chewing}, {tags::kLanding, &landing}, {tags::kEnemyHit, &nmeHit}};
  // A tag with no object leaves its field as it was and skips the stop as well.
  for (const auto& p : players) {
    engine::GameObject* o = findWithTag(p.tag);
    if (!o) continue;
    if (auto* source = o->getComponent<engine::AudioSource>()) *p.field = source;
    stop(*p.field);
  }
  // The main menu's music keeps playing: it starts with its scene.
  if (engine::GameObject* o = findWithTag(tags::kMainMenuM))
    if (auto* source = o->getComponent<engine::AudioSource>()) MainMenuM = source;
  stop(buttons);

  // Anything but "Muted", a missing key included, counts as sound on.
  if (profile().getString("Sound") == "Muted") {
    Mute();
    showIcons(false);
  } else {
    UnMute();
    showIcons(true);
  }
  if (findWithTag(tags::kLanding)) stop(landing);
}

void AudioManager::PlayJump() { play(jump); }
void AudioManager::PlayChewing() { play(chewing); }
void AudioManager::PlayHeal() { play(heal); }
void AudioManager::PlayPower() { play(attack); }
void AudioManager::PlayLanding() { play(landing); }
void AudioManager::PlayNmeHit() { play(nmeHit); }
void AudioManager::Play() { play(backGround); }
void AudioManager::PlayBG() { play(backGround2); }
void AudioManager::PlayGoblin() { play(goblinLaugh); }
void AudioManager::PlayOrc() { play(growl); }
void AudioManager::EnemyDeath() { play(nmeD); }
void AudioManager::PlayToxic() { play(toxic); }

void AudioManager::setAllMuted(bool muted) {
  // Pointers to the fields, so the loop sees the references as they are now; a source added to the
  // class must be listed here to follow the setting.
  engine::Ref<engine::AudioSource>* const order[] = {
      &backGround, &jump, &chewing, &landing, &nmeHit,   &MainMenuM, &buttons,   &toxic, &backGround2, &goblinLaugh,
      &growl,      &nmeD, &heal,    &attack,  &chewing2, &reward,    &jumpVoice, &beep,  &start};
  for (auto* source : order)
    if (*source) (*source)->setMute(muted);
}

void AudioManager::Mute() { setAllMuted(true); }

void AudioManager::UnMute() { setAllMuted(false); }

void AudioManager::showIcons(bool soundOn) {
  if (mIco) mIco->gameObject().setActive(soundOn);
  if (mIco2) mIco2->gameObject().setActive(!soundOn);
}

// Through the profile writer; straight to the profile when the scene lacks one, so that a
// toggle is never lost.
void AudioManager::saveSound(const std::string& value) {
  if (SD)
    SD->SaveConfig(value);
  else
    profile().setString("Sound", value);
}

void AudioManager::Music() {
  // A first press finds no key: storing "UnMuted" first gives the comparison below a value to
  // flip, and the press then mutes.
  if (!profile().hasKey("Sound")) saveSound("UnMuted");
  const std::string sound = profile().getString("Sound");
  if (sound == "Muted") {
    saveSound("UnMuted");
    UnMute();
    showIcons(true);
  } else if (sound == "UnMuted") {
    saveSound("Muted");
    Mute();
    showIcons(false);
  }
}

}  // namespace tandleberry
