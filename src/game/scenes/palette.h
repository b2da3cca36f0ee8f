#pragma once
// The colours the screens share, by what they are for (docs/art.md has the whole palette).

#include "engine/math.h"

namespace tandleberry::palette {

inline const engine::Color kLight = engine::Color::rgb255(255, 248, 231);  // titles and numbers over pictures
inline const engine::Color kGold = engine::Color::rgb255(255, 224, 130);   // headings
inline const engine::Color kInk = engine::Color::rgb255(43, 27, 18);       // text on the light boards and buttons
inline const engine::Color kWood = engine::Color::rgb255(135, 100, 81);    // labels on the light boards; bare buttons
inline const engine::Color kDarkWood = engine::Color::rgb255(75, 50, 41);
inline const engine::Color kJungleGreen = engine::Color::rgb255(46, 125, 50);  // buttons that give; headings on boards
inline const engine::Color kTitleGreen = engine::Color::rgb255(30, 77, 43);    // titles on the wooden signs and cards
inline const engine::Color kPaleWood = engine::Color::rgb255(176, 137, 104);   // the store's tabs not open

}  // namespace tandleberry::palette
