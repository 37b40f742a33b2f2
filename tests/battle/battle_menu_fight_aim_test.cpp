// The damage formula all four weapons share, and the cursor's path across the board.

#include "battle/battle_menu_fight_aim.h"

#include <string>

#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

// One set of inputs for the formula. Up to and including `close_limit` the base is multiplied by
// 2.2, beyond it by 2 x (1 - distance / W); `factor` scales the result and `bonus` is added to it.
struct FormulaCase {
  const char* name;
  double atk, def, r, distance, close_limit, factor, bonus;
  // Rounded to the nearest whole number and at least 1: the perfect cursors' 50.6 + 10 = 60.6
  // gives 61, while a base of 22 - 30 = -8 still gives 1.
  int damage;
};

// The formula takes all its inputs as arguments, so these cases run without starting a battle.
class FormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// W = 273, half the bar picture; base = ATK - DEF + r.
TEST_P(FormulaTest, DamageOfADistance) {
  const FormulaCase c = GetParam();
  EXPECT_EQ(MenuFight_Damage(c.atk, c.def, c.r, c.distance, c.close_limit, 273, c.factor, c.bonus),
            c.damage);
}

// Distances 12 and 13 straddle the knife's limit, where the damage drops from 51 to 44. At 273 the
// falloff reaches zero and at 290 it is negative, so both rely on the minimum.
INSTANTIATE_TEST_SUITE_P(Cases, FormulaTest,
                         ::testing::Values(
                             // 23 x 2.2 = 50.6
                             FormulaCase{"knife_centre", 22, 0, 1, 0, 12, 1, 0, 51},
                             FormulaCase{"knife_close_limit", 22, 0, 1, 12, 12, 1, 0, 51},
                             // 23 x (1 - 13/273) x 2 = 43.8
                             FormulaCase{"knife_past_the_limit", 22, 0, 1, 13, 12, 1, 0, 44},
                             FormulaCase{"knife_edge", 22, 0, 1, 273, 12, 1, 0, 1},
                             FormulaCase{"knife_past_the_edge", 22, 0, 1, 290, 12, 1, 0, 1},
                             // 17 x 2.2 = 37.4
                             FormulaCase{"defence", 22, 5, 0, 0, 12, 1, 0, 37},
                             FormulaCase{"defence_above_attack", 22, 30, 0, 0, 12, 1, 0, 1},
                             // 23 x (1 - 150/273) x 2 = 20.7
                             FormulaCase{"cursors_at_the_cap", 22, 0, 1, 150, 30, 1, 0, 21},
                             FormulaCase{"cursors_perfect", 22, 0, 1, 18, 30, 1, 10, 61},
                             // 50.6 / 4 = 12.65
                             FormulaCase{"glove_quarter", 22, 0, 1, 0, 12, 0.25, 0, 13},
                             FormulaCase{"glove_full", 22, 0, 1, 0, 12, 1, 0, 51}),
                         [](const ::testing::TestParamInfo<FormulaCase>& info) {
                           // GoogleTest builds the test's name from this, so it must be unique in
                           // the suite and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

struct PathCase {
  const char* name;
  int dir;
  // The ends lie half a cursor outside the board: 320 - 283 - 7 = 30 and 320 + 283 + 7 = 610. The
  // miss line comes 100 pixels before `to`.
  double from, to, miss_line;
};

// `WithParamInterface` adds only the parameter; `TestWithParam` would bring in a second `Test`
// base beside the fixture's.
class PathTest : public FightTest, public ::testing::WithParamInterface<PathCase> {};

// With the menu board (centre 320, 283 each side) and the 14-pixel cursor.
TEST_P(PathTest, RunsAcrossTheMenuBoard) {
  const PathCase c = GetParam();
  rt::Instance* aim = OpenAim<battle_menu_fight>();
  ASSERT_NE(aim, nullptr);
  ASSERT_EQ(MenuFight_CursorWidth(), 14);
  const AimPath path = MenuFight_Path(*aim, c.dir);
  EXPECT_EQ(path.from, c.from);
  EXPECT_EQ(path.to, c.to);
  EXPECT_EQ(path.miss_line, c.miss_line);
  EXPECT_TRUE(path.ReachedEnd(c.to));
  // Halfway is 320 in both directions, so a leftward path fails here if it is compared as a
  // rightward one.
  EXPECT_FALSE(path.ReachedEnd((c.from + c.to) / 2));
  EXPECT_TRUE(path.ReachedMissLine(c.miss_line));
  EXPECT_FALSE(path.ReachedMissLine(320));
}

INSTANTIATE_TEST_SUITE_P(Directions, PathTest,
                         ::testing::Values(PathCase{"rightward", 0, 30, 610, 510},
                                           PathCase{"leftward", 180, 610, 30, 130}),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                           return std::string(info.param.name);
                         });

// Both directions come up, the seeded generator choosing.
TEST(MenuFightDirection, BothDirectionsComeUp) {
  // The fixed seed makes the counts repeatable; the bound of 25 leaves wide room below an even
  // split of 50.
  rt::Random_SetSeed(3);
  int rightward = 0, leftward = 0;
  for (int i = 0; i < 100; ++i) {
    const int dir = MenuFight_ChooseDirection();
    ASSERT_TRUE(dir == 0 || dir == 180);
    (dir == 0 ? rightward : leftward)++;
  }
  EXPECT_GT(rightward, 25);
  EXPECT_GT(leftward, 25);
}

}  // namespace
}  // namespace hm::testing
