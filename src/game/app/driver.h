#pragma once
// What the desktop's driver (main.cpp) and the browser's (web_main.cpp) do alike: the engine's
// options from the command line, the pilot made when it plays, and the real time a frame counts.

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "game/app/command_line.h"
#include "game/pilot/Pilot.h"

namespace tandleberry {

// The engine's options as the command line gives them; the sound device opens only in a window.
// The browser's driver puts the profile and the replayed log where its page keeps them.
engine::Engine::Options engineOptions(const CommandLine& cl);

// Makes the pilot and attaches it when the command line asks for it, unless a log is replayed:
// then the engine plays the logged presses instead. Made only then, as it plans over a route graph
// that takes a while to build. `onGameOver` hears each game's result.
void attachPilot(std::optional<Pilot>& pilot, engine::Engine& engine, const CommandLine& cl,
                 std::function<void(const Pilot::GameResult&)> onGameOver);

// The real time a frame in a window runs for, from the time since the last one: at most 0.1 s, so
// a stall (a window dragged, a slow disk, a busy browser) does not leap the game ahead; exactly one
// fixed step while a log is replayed, as it was recorded in those, or when no time has passed.
float frameSeconds(double elapsedSeconds, bool replaying);

}  // namespace tandleberry
