#pragma once
// Every read-modify-write of a stored integer (balances, counters, spell counts) goes through here.
//
// Stored integers are signed 32-bit. A balance near the top plus a game's earnings, or a counter
// that a player's file holds at its limit, must not wrap round to a negative number (and signed
// overflow is undefined behaviour besides): the sum stops at the limit instead.

#include <cstdint>
#include <string>

namespace engine {
class ProfileStore;
}

namespace tandleberry {

// a + b, held at the 32-bit limits instead of overflowing.
int32_t saturatingAdd(int32_t a, int32_t b);

// Reads the integer `key` (0 when missing), adds `delta` with saturatingAdd, writes the result and
// returns it.
int32_t addToStoredInt(engine::ProfileStore& store, const std::string& key, int32_t delta);

}  // namespace tandleberry
