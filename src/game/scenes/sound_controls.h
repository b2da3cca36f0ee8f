#pragma once
// The pieces every scene with sound shares: the sound manager with its profile writer, and the
// music toggle in the top right corner.

#include "engine/scene.h"

namespace tandleberry {

class AudioManager;

// The object tagged "AudioManager" (sound sources are added to it by the scene) and the one tagged
// "SaveData".
AudioManager& addSoundManager(engine::Scene& scene);
// The music button with its two icons ("MusicIco" while sound is on, "MusicIco2" while muted);
// M presses it too.
void addMusicToggle(engine::Scene& scene, AudioManager& audio);
// The reward's sound (AudioManager::reward), for the screens that pay rewards.
void addRewardSound(engine::Scene& scene, AudioManager& audio);

}  // namespace tandleberry
