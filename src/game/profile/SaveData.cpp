#include "game/profile/SaveData.h"

#include "engine/profile_store.h"

namespace tandleberry {

void SaveData::SaveConfig(const std::string& config) { profile().SetString("Sound", config); }

void SaveData::SaveHighScore(int score) { profile().SetInt("HighScore", score); }

void SaveData::SaveTimer(const std::string& timer) { profile().SetString("Timer", timer); }

}  // namespace tandleberry
