/*
 * Adds in 64 bits, where two 32-bit values cannot overflow, then clamps the sum before it is
 * stored.
 */
#include "game/profile/StoredInt.h"

#include <limits>

#include "engine/profile_store.h"

namespace tandleberry {

int32_t saturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  // 2147483647 + 1 gives 2147483648 here, one over the limit, so 2147483647 is returned.
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

int32_t addToStoredInt(engine::ProfileStore& store, const std::string& key, int32_t delta) {
  // At a limit, the stored value changes by less than `delta`.
  const int32_t value = saturatingAdd(store.getInt(key), delta);
  store.setInt(key, value);
  return value;
}

}  // namespace tandleberry
