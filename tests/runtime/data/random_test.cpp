/*
 * Checks the random functions against one generator that they all share, so each test seeds it
 * before drawing. Known outputs pin the raw sequence and the draws derived from it, a long loop
 * checks the ranges, and the last test covers picking from a span and self-chosen seeds. Draw
 * order matters, because every draw depends on those before it.
 */
#include "runtime/data/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(RandomTest, SeedFixesTheRawSequence) {
  // The standard fixes this: the 10000th output of a Mersenne Twister seeded with 5489.
  rt::Random_SetSeed(5489);
  for (int i = 0; i < 9999; ++i) rt::Random_Next();
  EXPECT_EQ(rt::Random_Next(), 4123659995u);
  // Drawing does not alter the reported seed, which stays usable for a replay.
  EXPECT_EQ(rt::Random_GetSeed(), 5489u);
}

TEST(RandomTest, SameSeedGivesSameDerivedDraws) {
  // Values recorded once; a change here breaks every recorded demo.
  rt::Random_SetSeed(12345);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(rt::Random_RangeInt(-5, 5));
  const double real = rt::Random_Real(100);
  EXPECT_EQ(ints, (std::vector<int>{3, -1, -5, 0, 0, 5, 3, -4}));
  EXPECT_EQ(real, 56.772502908168661);

  // The replay repeats the eight integers before the real, since the real depends on how far the
  // generator has advanced.
  rt::Random_SetSeed(12345);
  for (int expected : ints) EXPECT_EQ(rt::Random_RangeInt(-5, 5), expected);
  EXPECT_EQ(rt::Random_Real(100), real);
}

TEST(RandomTest, DrawsStayInTheirRanges) {
  rt::Random_SetSeed(7);
  std::array<int, 4> seen{};
  for (int i = 0; i < 2000; ++i) {
    const int n = rt::Random_Int(3);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 3);
    ++seen[static_cast<size_t>(n)];
    // Reversed bounds are accepted and cover the same inclusive range, here 8 to 10.
    const int swapped = rt::Random_RangeInt(10, 8);
    ASSERT_TRUE(swapped >= 8 && swapped <= 10);
    const double r = rt::Random_Real(3);
    ASSERT_TRUE(r >= 0 && r < 3);
    const double range = rt::Random_RangeReal(-2, -1);
    ASSERT_TRUE(range >= -2 && range < -1);
    ASSERT_LT(rt::Random_Index(5), 5u);
  }
  // 2000 draws over 0 to 3 average 500 each, and the fixed seed makes the counts repeatable.
  for (int count : seen) EXPECT_GT(count, 400) << "both ends are reachable";

  EXPECT_EQ(rt::Random_Int(0), 0);
  EXPECT_EQ(rt::Random_Real(0), 0);
  EXPECT_EQ(rt::Random_RangeInt(4, 4), 4);
  const int negative = rt::Random_Int(-2);
  EXPECT_TRUE(negative >= -2 && negative <= 0);
  const int wide = rt::Random_RangeInt(INT32_MIN, INT32_MAX);  // the whole 32-bit span
  EXPECT_TRUE(wide >= INT32_MIN && wide <= INT32_MAX);
}

TEST(RandomTest, ChooseAndRandomize) {
  const std::array<int, 3> items = {10, 20, 30};
  rt::Random_SetSeed(1);
  const int* picked = rt::Random_Choose(std::span<const int>(items));
  ASSERT_NE(picked, nullptr);
  EXPECT_TRUE(*picked == 10 || *picked == 20 || *picked == 30);
  EXPECT_EQ(rt::Random_Choose(std::span<const int>()), nullptr);

  const uint32_t seed = rt::Random_Randomize();
  EXPECT_EQ(rt::Random_GetSeed(), seed);
  const uint32_t first = rt::Random_Next();
  rt::Random_SetSeed(seed);
  EXPECT_EQ(rt::Random_Next(), first) << "a chosen seed replays like any other";
}

}  // namespace
