// The saturating sum every read-modify-write of a stored integer goes through: the sum at and
// around both 32-bit limits, and the stored value it writes and returns, read back from the file.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/profile_store.h"
#include "game/profile/StoredInt.h"
#include "tests/support/test_engine.h"

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
}  // namespace

TEST(StoredInt, TheSumStopsAtEitherLimitAndIsExactEverywhereElse) {
  const struct {
    int32_t a, b, sum;
  } cases[] = {
      {2, 3, 5},
      {-5, 3, -2},
      {0, 0, 0},
      {kMax - 1, 1, kMax},  // reaches the top exactly
      {kMax, 0, kMax},
      {kMax, 1, kMax},
      {kMax, kMax, kMax},
      {1, kMax, kMax},
      {kMin + 1, -1, kMin},  // reaches the bottom exactly
      {kMin, 0, kMin},
      {kMin, -1, kMin},
      {kMin, kMin, kMin},
      {-1, kMin, kMin},
      {kMax, kMin, -1},
      {kMin, kMax, -1},
      {kMax, -1, kMax - 1},
      {kMin, 1, kMin + 1},
  };
  for (const auto& c : cases) EXPECT_EQ(tandleberry::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(StoredInt, AddingWritesTheHeldSumAndReturnsIt) {
  const testing_support::TemporaryFolder scratch;
  const std::string path = scratch.path + "/profile.db";
  {
    engine::ProfileStore store(path);
    store.setInt("Coins", kMax - 10);
    store.setInt("Gems", kMin + 1);
    EXPECT_EQ(tandleberry::addToStoredInt(store, "Coins", 25), kMax);
    EXPECT_EQ(tandleberry::addToStoredInt(store, "Gems", -2), kMin);
    EXPECT_EQ(tandleberry::addToStoredInt(store, "rateUs", 1), 1) << "a missing key counts from 0";
    EXPECT_EQ(tandleberry::addToStoredInt(store, "PotionCount", -1), -1);
  }
  engine::ProfileStore reopened(path);
  EXPECT_EQ(reopened.getInt("Coins"), kMax);
  EXPECT_EQ(reopened.getInt("Gems"), kMin);
  EXPECT_EQ(reopened.getInt("rateUs"), 1);
  EXPECT_EQ(reopened.getInt("PotionCount"), -1);
}
