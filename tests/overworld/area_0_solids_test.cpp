// The figures of room_area_0 are solid: walking at the sign, the save point or the storage box
// stops the player in front of it, where confirm still reaches it.

#include <gtest/gtest.h>

#include <string>

#include "overworld/char_box.h"
#include "overworld/char_save.h"
#include "overworld/char_sign.h"
#include "tests/overworld/field_fixture.h"

namespace hm::testing {
namespace {

struct FigureCase {
  const char* name;
  int type;
};

class Area0SolidTest : public FieldTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(Area0SolidTest, WalkingUpAtTheFigureStopsBelowItAndConfirmReachesIt) {
  const auto* figure = rt::Instance_Cast<character>(rt::Instance_First(GetParam().type));
  ASSERT_NE(figure, nullptr);
  char_player* p = Player();
  p->x = figure->x;
  p->y = figure->y + 30;
  p->dir = 90;
  Frame();
  Hold({INPUT_UP}, 30);  // 60 pixels of walking, twice what lies between them
  Frame();
  EXPECT_GT(p->y, figure->y) << "the player walked through";
  EXPECT_LT(p->y, figure->y + 30) << "the player did not move";
  Frame({INPUT_CONFIRM});
  Frame();
  EXPECT_TRUE(DialogOpen() || SaveScreen() != nullptr) << "confirm did not reach it";
}

TEST_P(Area0SolidTest, WalkingDownOntoTheFigureStopsAboveIt) {
  const auto* figure = rt::Instance_Cast<character>(rt::Instance_First(GetParam().type));
  ASSERT_NE(figure, nullptr);
  char_player* p = Player();
  p->x = figure->x;
  p->y = figure->y - 26;
  p->dir = 270;
  Frame();
  Hold({INPUT_DOWN}, 20);
  Frame();
  EXPECT_LT(p->y, figure->y) << "the player walked through";
}

INSTANTIATE_TEST_SUITE_P(Figures, Area0SolidTest,
                         ::testing::Values(FigureCase{"Sign", OBJ_CHAR_SIGN},
                                           FigureCase{"SavePoint", OBJ_CHAR_SAVE},
                                           FigureCase{"Box", OBJ_CHAR_BOX}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
