/*
 * Puts each value under its fixed profile key without comparing, so the caller decides whether a
 * score is a new best.
 */
#include "game/profile/SaveData.h"

#include "engine/profile_store.h"

namespace tandleberry {

void SaveData::SaveConfig(const std::string& config) { profile().setString("Sound", config); }

void SaveData::SaveHighScore(int score) { profile().setInt("HighScore", score); }

void SaveData::SaveTimer(const std::string& timer) { profile().setString("Timer", timer); }

}  // namespace tandleberry
