#pragma once
// The game's own advertisements, served by the desktop's advertising service: full-screen cards
// and a banner strip that promote the store's characters, spells and backpacks and the challenges,
// drawn in the game's style and in the player's language.

#include <optional>

#include "ads/house_ads.h"
#include "engine/engine.h"

namespace tandleberry {

// The four promotions, for HouseAdService.
ads::Cards houseAdCards();

// Makes the house advertising service and provides it to the engine's scenes (as ads::AdService).
void provideHouseAds(engine::Engine& engine, const ads::HouseAdSettings& settings);
// The same with the command line's settings: every load failing (--ad-fail), a load's time
// (--ad-latency); its draws follow the game's seed, so a replay meets the same advertisements.
void provideHouseAds(engine::Engine& engine, bool failLoads, std::optional<float> latencySeconds);

}  // namespace tandleberry
