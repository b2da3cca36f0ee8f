#pragma once
#include <string>

#include "engine/object.h"

namespace tandleberry {

// The small profile writer: one operation per saved setting or record, each written at once.
class SaveData : public engine::Behaviour {
 public:
  // "Sound" := "Muted" or "UnMuted".
  void SaveConfig(const std::string& config);
  // "HighScore" := the best score.
  void SaveHighScore(int score);
  // "Timer" := the play time of the best-scoring game, as the play clock shows it.
  void SaveTimer(const std::string& timer);
};

}  // namespace tandleberry
