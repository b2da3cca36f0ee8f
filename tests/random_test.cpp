// The game's random generator gives the same numbers in every build: its ranges are its own steps,
// not the standard library's distributions, which differ between libstdc++ and libc++. They are
// libstdc++'s steps, so on the desktop they must match <random> draw for draw (seeded games and the
// recorded logs stay as they were), and they must keep their documented ends.

#include <gtest/gtest.h>

#include <random>

#include "engine/random.h"

using engine::Random;

#if defined(__GLIBCXX__)
TEST(Random, DrawsWhatLibstdcxxDistributionsDrawFromTheSameGenerator) {
  for (uint64_t seed : {1ull, 6ull, 12ull, 0x9e3779b97f4a7c15ull}) {
    Random r(seed);
    std::mt19937_64 g(seed);
    const struct {
      int min, max;
    } ranges[] = {{0, 2}, {0, 10}, {-5, 5}, {3, 4}, {0, 1 << 30}, {-2000000000, 2000000000}, {7, 1000003}};
    for (int i = 0; i < 2000; ++i) {
      const auto& c = ranges[i % std::size(ranges)];
      std::uniform_int_distribution<int> di(c.min, c.max - 1);
      ASSERT_EQ(r.range(c.min, c.max), di(g)) << "seed " << seed << " draw " << i;
      std::uniform_int_distribution<uint32_t> grid(0, 1u << 24);
      const float k = static_cast<float>(grid(g)) / static_cast<float>(1u << 24);
      ASSERT_EQ(r.range(-3.5f, 12.25f), -3.5f + 15.75f * k) << "seed " << seed << " draw " << i;
      std::uniform_real_distribution<float> dr(-1.0f, 1.0f);
      engine::Vec3 want;
      for (;;) {
        want = {dr(g), dr(g), dr(g)};
        if (want.x * want.x + want.y * want.y + want.z * want.z <= 1.0f) break;
      }
      const engine::Vec3 got = r.insideUnitSphere();
      ASSERT_EQ(got.x, want.x);
      ASSERT_EQ(got.y, want.y);
      ASSERT_EQ(got.z, want.z);
    }
  }
}
#endif

TEST(Random, RangesKeepTheirEnds) {
  Random r(3);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 5000; ++i) {
    const int v = r.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    sawMin = sawMin || v == -2;
    sawTop = sawTop || v == 2;
    const float f = r.range(0.25f, 0.75f);
    ASSERT_GE(f, 0.25f);
    ASSERT_LE(f, 0.75f);
  }
  EXPECT_TRUE(sawMin && sawTop);
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(9, 2), 9);
  EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
}
