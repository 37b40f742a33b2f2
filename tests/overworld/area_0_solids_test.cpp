// The figures of room_area_0 are solid: walking at the sign, the save point or the storage box
// from any side stops the player beside it, where confirm still reaches it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "tests/overworld/field_fixture.h"

namespace hm::testing {
namespace {

struct FigureCase {
  const char* name;
  int type;
};

// Where the player starts, relative to the figure's position (the bottom centre of its
// picture; close enough that no hedge or room edge is in the way), the button it holds, and the way
// it faces when it presses confirm (-1: as it walked).
struct ApproachCase {
  const char* name;
  double dx, dy;
  int button;
  double confirm_dir;
};

constexpr FigureCase kFigures[] = {
    {"Sign", OBJ_CHAR_SIGN}, {"SavePoint", OBJ_CHAR_SAVE}, {"Box", OBJ_CHAR_BOX}};
constexpr ApproachCase kApproaches[] = {
    {"FromBelow", 0, 26, INPUT_UP, -1},
    {"FromAbove", 0, -26, INPUT_DOWN, -1},
    {"FromTheLeft", -40, 0, INPUT_RIGHT, -1},
    {"FromTheRight", 40, 0, INPUT_LEFT, -1},
    // Stopped at the side a little below the figure, the player turns up to reach it.
    {"FromTheLeftLowThenUp", -40, 10, INPUT_RIGHT, 90},
    {"FromTheRightLowThenUp", 40, 10, INPUT_LEFT, 90},
    // Off its centre from below, as far as the footprint still stops the body.
    {"FromBelowOffCentre", 8, 26, INPUT_UP, -1},
};

class Area0SolidTest : public FieldTest,
                       public ::testing::WithParamInterface<std::tuple<FigureCase, ApproachCase>> {
};

double Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

TEST_P(Area0SolidTest, WalkingAtTheFigureStopsBesideItAndConfirmReachesIt) {
  const auto& [figure_case, approach] = GetParam();
  const auto* figure = rt::Instance_Cast<character>(rt::Instance_First(figure_case.type));
  ASSERT_NE(figure, nullptr);
  char_player* p = Player();
  p->x = figure->x + approach.dx;
  p->y = figure->y + approach.dy;
  Frame();
  Hold({approach.button}, 40);  // 80 pixels of walking, more than lies between them
  Frame();
  const double dx = p->x - figure->x, dy = p->y - figure->y;
  const bool vertical = approach.button == INPUT_UP || approach.button == INPUT_DOWN;
  const double start = vertical ? approach.dy : approach.dx;
  const double now = vertical ? dy : dx;
  EXPECT_EQ(Sign(now), Sign(start)) << "the player walked through (at " << dx << ", " << dy << ")";
  EXPECT_LT(std::abs(now), std::abs(start) - 8) << "the player hardly moved";
  if (approach.confirm_dir >= 0) p->dir = approach.confirm_dir;
  Frame({INPUT_CONFIRM});
  Frame();
  EXPECT_TRUE(DialogOpen() || SaveScreen() != nullptr)
      << "confirm did not reach it from (" << dx << ", " << dy << ")";
}

INSTANTIATE_TEST_SUITE_P(Figures, Area0SolidTest,
                         ::testing::Combine(::testing::ValuesIn(kFigures),
                                            ::testing::ValuesIn(kApproaches)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace hm::testing
