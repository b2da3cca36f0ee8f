#pragma once
// The tags by which the game's objects find each other, written once: a misspelt tag is then a
// compile error, not a field left empty without a word. The texts are the game's own.

#include <string_view>

namespace tandleberry::tags {

inline constexpr std::string_view kPlayer = "Player";              // the player's character
inline constexpr std::string_view kFoodSpawn = "FoodSpawn";        // the fruit spawner
inline constexpr std::string_view kFood = "Food";                  // every fruit in play
inline constexpr std::string_view kRotten = "rotten";              // every rotten fruit
inline constexpr std::string_view kScore = "Score";                // the score keeper
inline constexpr std::string_view kLoad = "load";                  // the loadout
inline constexpr std::string_view kEnemySp = "EnemySp";            // the enemy spawner
inline constexpr std::string_view kDeC = "deC";                    // the chances keeper
inline constexpr std::string_view kSks1 = "sks1";                  // the chances display: the first chance held
inline constexpr std::string_view kSks2 = "sks2";                  // the second chance held
inline constexpr std::string_view kSk1 = "sk1";                    // the first chance lost
inline constexpr std::string_view kSk2 = "sk2";                    // the second chance lost
inline constexpr std::string_view kGoMenuPanel = "GoMenuPanel";    // the results panel
inline constexpr std::string_view kEnd = "End";                    // the fall-out area below the play field
inline constexpr std::string_view kTimer = "Timer";                // the play clock
inline constexpr std::string_view kAudioManager = "AudioManager";  // the sound manager
inline constexpr std::string_view kSaveData = "SaveData";          // the profile writer
inline constexpr std::string_view kDec = "Dec";                    // a marker where an enemy picks its way at random
inline constexpr std::string_view kLDec1 = "LDec1";                // a marker that sends an enemy left
inline constexpr std::string_view kRDec1 = "RDec1";                // a marker that sends an enemy right
inline constexpr std::string_view kPower1 = "Power1";              // the power spell's strike area
inline constexpr std::string_view kJumpM = "JumpM";                // the jump sound's player
inline constexpr std::string_view kChewingM = "ChewingM";          // the chewing sound's player
inline constexpr std::string_view kLanding = "Landing";            // the landing sound's player
inline constexpr std::string_view kEnemyHit = "EnemyHit";          // the enemy-hit sound's player
inline constexpr std::string_view kMainMenuM = "MainMenuM";        // the main menu's music
inline constexpr std::string_view kMusicIco = "MusicIco";          // the music toggle's icon while sound is on
inline constexpr std::string_view kMusicIco2 = "MusicIco2";        // its icon while muted
inline constexpr std::string_view kEnemy = "Enemy";                // every enemy
inline constexpr std::string_view kMainCamera = "MainCamera";      // the camera

}  // namespace tandleberry::tags
