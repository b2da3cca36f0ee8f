/*
 * Builds a scene's sound objects. addSoundManager comes first, since the other two functions take
 * the AudioManager it returns: one hooks a button to it, the other fills its reward field.
 */
#include "game/scenes/sound_controls.h"

#include <SDL_scancode.h>

#include "engine/engine.h"
#include "game/common/Tags.h"
#include "game/menus/AudioManager.h"
#include "game/profile/SaveData.h"
#include "game/scenes/build_helpers.h"

namespace tandleberry {

using namespace engine;

AudioManager& addSoundManager(Scene& scene) {
  GameObject& save = scene.createObject("SaveData");
  save.setTag(tags::kSaveData);
  save.addComponent<SaveData>();
  GameObject& o = scene.createObject("AudioManager");
  o.setTag(tags::kAudioManager);
  return o.addComponent<AudioManager>();
}

void addMusicToggle(Scene& scene, AudioManager& audio) {
  auto& music = build::button(scene, "MusicToggle", nullptr, build::kTopRight, {-90, -72}, {110, 110}, nullptr);
  // Zero alpha hides the button's own picture, so just the icons below are seen.
  music.gameObject().getComponent<Image>()->color = Color{0, 0, 0, 0};
  // Both icons fill the same spot on the button and neither is hidden here; their tags tell them
  // apart.
  Image& on = build::image(scene, "MusicIcon", &music.gameObject(), build::kCentre, {0, 0}, {110, 110},
                           sprite("ui_music_on", {110, 110}));
  on.gameObject().setTag(tags::kMusicIco);
  Image& off = build::image(scene, "MusicIconMuted", &music.gameObject(), build::kCentre, {0, 0}, {110, 110},
                            sprite("ui_music_off", {110, 110}));
  off.gameObject().setTag(tags::kMusicIco2);
  // The click handler copies this pointer, so the manager must outlive the button.
  AudioManager* manager = &audio;
  music.onClick.push_back([manager] { manager->Music(); });
  // The string must match the button's object name above.
  scene.engine().bindKey(SDL_SCANCODE_M, "MusicToggle");
}

void addRewardSound(Scene& scene, AudioManager& audio) {
  GameObject& reward = scene.createObject("RewardSound", &audio.gameObject());
  audio.reward = &reward.addComponent<AudioSource>(scene.engine().audio().clip("reward"), false, 0.9f);
}

}  // namespace tandleberry
