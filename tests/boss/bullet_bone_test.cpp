/*
 * Checks attack bones against a live soul: when contact costs HP, how length and angle change, and
 * which pixels a bone covers. The damage tests place a soul, create a bone over or beside it, read
 * HP, run frames and compare. Contact, rotation and drawing happen on drawn frames, every second
 * one, so the tests either line up with a drawn frame first or run enough frames to include
 * several.
 */
#include "boss/bullet_bone.h"

#include <algorithm>
#include <string>
#include <vector>

#include "player/player.h"
#include "tests/boss/pieces_fixture.h"

namespace hm::testing {
namespace {

using BoneTest = PiecesTest;

// A bone hanging from the ceiling through the whole board at x, past a heart at (x, 320).
bullet_bone* HangingBone(double x, int colour, double hspeed = 0) {
  // Angle 180 points the bone down from its anchor, so 255 + 130 = 385 takes it from the ceiling
  // exactly to the floor.
  return CreateBone(x, 255, 130, hspeed, 0, 180, false, 0, colour);
}

struct ColourCase {
  const char* name;
  int colour;
  bool soul_moves;
  bool hurts;
};

class BoneColourTest : public PiecesTest, public ::testing::WithParamInterface<ColourCase> {};

// Exactly one frame runs between the two HP readings, and it has to be a drawn one. On an undrawn
// frame no contact counts, and the cases that expect no damage would pass without testing
// anything.
TEST_P(BoneColourTest, HurtsByItsColourAndTheSoulsMotion) {
  const ColourCase& c = GetParam();
  PutSoul<battle_soul_red>(320, 320);
  HangingBone(320, c.colour);
  AlignBeforeDrawnFrame();
  const double hp = Player_GetHp();
  Hold(c.soul_moves ? std::initializer_list<int>{INPUT_RIGHT} : std::initializer_list<int>{}, 1);
  ASSERT_TRUE(WasDrawn());
  EXPECT_EQ(Player_GetHp() < hp, c.hurts);
}

INSTANTIATE_TEST_SUITE_P(Colours, BoneColourTest,
                         ::testing::Values(ColourCase{"white_still", BONE_WHITE, false, true},
                                           ColourCase{"white_moving", BONE_WHITE, true, true},
                                           ColourCase{"blue_still", BONE_BLUE, false, false},
                                           ColourCase{"blue_moving", BONE_BLUE, true, true},
                                           ColourCase{"orange_still", BONE_ORANGE, false, true},
                                           ColourCase{"orange_moving", BONE_ORANGE, true, false},
                                           ColourCase{"no_colour_is_white", kBoneNoColour, false,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 5 pixels a frame the first bone reaches x 320 after 14 frames and is at 450 after 40, well
// past the heart. The second is created on top of the heart, so only the soul's own step to the
// left can turn the harmless contact into damage.
TEST_F(BoneTest, BlueBonePassesAStillSoulAndHurtsItOnceItWalks) {
  PutSoul<battle_soul_red>(320, 320);
  HangingBone(250, BONE_BLUE, 5);  // crosses the heart between frames 10 and 18
  const double hp = Player_GetHp();
  Frames(40);
  EXPECT_EQ(Player_GetHp(), hp);

  HangingBone(320, BONE_BLUE);
  Frames(4);
  EXPECT_EQ(Player_GetHp(), hp);
  AlignBeforeDrawnFrame();
  Hold({INPUT_LEFT}, 1);
  EXPECT_LT(Player_GetHp(), hp);
}

TEST_F(BoneTest, FallingBlueSoulCountsAsMoving) {
  auto& soul = PutSoul<battle_soul_blue>(320, 270);
  HangingBone(320, BONE_BLUE);
  const double hp = Player_GetHp();
  Frames(20);  // falling all the while, well above the floor
  EXPECT_GT(soul.move, 0);
  // A heart resting on the floor has y 385 - 8 = 377, so a smaller y shows it was still in the air
  // and no key was needed to make it count as moving.
  EXPECT_LT(soul.y, 377);
  EXPECT_LT(Player_GetHp(), hp);
}

TEST_F(BoneTest, ContactCountsOnDrawnFramesOnly) {
  PutSoul<battle_soul_red>(320, 320);
  ArenaBoss::turn = 19;  // karma: no invincibility, so every contact that counts hurts
  Player_SetHp(20);
  Player_SetKr(0);
  HangingBone(320, BONE_WHITE);
  std::vector<bool> hurt, drawn;
  for (int i = 0; i < 12; ++i) {
    const double hp = Player_GetHp();
    rt::Game_Frame();
    hurt.push_back(Player_GetHp() < hp);
    drawn.push_back(WasDrawn());
  }
  EXPECT_EQ(hurt, drawn);
  // Twelve frames hold six drawn ones, and each contact takes 1 HP: 20 - 6 = 14.
  EXPECT_EQ(std::count(hurt.begin(), hurt.end(), true), 6);
  EXPECT_EQ(Player_GetHp(), 14);
}

// Each drawn contact moves 1 from HP to KR until HP is 1: 3/0 becomes 2/1, then 1/2. After that HP
// stays at 1 and KR falls instead, to 1 and then 0.
TEST_F(BoneTest, KarmaTakesOverAtOneHp) {
  PutSoul<battle_soul_red>(320, 320);
  ArenaBoss::turn = 19;
  Player_SetHp(3);
  Player_SetKr(0);
  HangingBone(320, BONE_WHITE);
  std::vector<double> hp, kr;
  for (int i = 0; i < 4; ++i) {
    RunToDrawnFrame();
    hp.push_back(Player_GetHp());
    kr.push_back(Player_GetKr());
  }
  EXPECT_EQ(hp, (std::vector<double>{2, 1, 1, 1}));
  EXPECT_EQ(kr, (std::vector<double>{1, 2, 1, 0}));
}

TEST_F(BoneTest, LengthWithoutAWaveNeverChanges) {
  bullet_bone* bone = CreateBone(100, 300, 50, 1, 0, 180, false, 3);
  for (int i = 0; i < 40; ++i) {
    rt::Game_Frame();
    ASSERT_EQ(bone->length, 50);
  }
  EXPECT_EQ(bone->angle, 180 + 3 * 20);  // rotation on drawn frames only
}

struct WaveCase {
  const char* name;
  bool tri;
  double sinint;
};

class BoneWaveTest : public PiecesTest, public ::testing::WithParamInterface<WaveCase> {};

// The length is always 50 plus the current sinprod, with an amplitude of 10. The outer bounds
// alone would also pass for a bone that never changed, so the last two checks require it to come
// within 1 of both 40 and 60.
TEST_P(BoneWaveTest, LengthSwingsAroundTheGivenLength) {
  bullet_bone* bone = CreateBone(100, 300, 50, 0, 0, 180, false, 0, BONE_WHITE, 0,
                                 GetParam().sinint, 10, 0, GetParam().tri);
  double low = 50, high = 50;
  for (int i = 0; i < 200; ++i) {
    rt::Game_Frame();
    ASSERT_NEAR(bone->length - bone->sinprod, 50, 1e-9);
    low = std::min(low, bone->length);
    high = std::max(high, bone->length);
  }
  EXPECT_GE(low, 40 - 1e-9);
  EXPECT_LE(high, 60 + 1e-9);
  EXPECT_LT(low, 41);
  EXPECT_GT(high, 59);
}

INSTANTIATE_TEST_SUITE_P(Waves, BoneWaveTest,
                         ::testing::Values(WaveCase{"sine", false, 0.2},
                                           WaveCase{"triangle", true, 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
  const char* name;
  double x, y, length, angle, origin;
  bool top;
  double in_x, in_y;    // a point the bone covers
  double out_x, out_y;  // a point just beyond its end
};

class BoneShapeTest : public PiecesTest, public ::testing::WithParamInterface<ShapeCase> {};

// The frame's pixels with and without the bone, the heart kept out of the way.
TEST_P(BoneShapeTest, DrawsWhereItsGeometrySays) {
  // Only the bone may change between the two drawn frames, since the outer pixel is compared for
  // exact equality.
  const ShapeCase& c = GetParam();
  PutSoul<battle_soul_red>(520, 320);
  RunToDrawnFrame();
  const rt::Rgba in_before = FramePx(c.in_x, c.in_y), out_before = FramePx(c.out_x, c.out_y);
  CreateBone(c.x, c.y, c.length, 0, 0, c.angle, false, 0, BONE_WHITE, c.origin, 0, 0, 0, false,
             c.top);
  RunToDrawnFrame();
  EXPECT_NE(FramePx(c.in_x, c.in_y), in_before);
  EXPECT_EQ(FramePx(c.out_x, c.out_y), out_before);
}

// Angle 0 points up, 90 right and 180 down from the anchor, and the pivot shifts the bone back
// along itself: 40 long with pivot 20 covers x 300 to 340. In the last case the outer point is not
// past the end: the bone spans y 200 to 280, but 215 lies above the board's top at 255 and is
// clipped away.
INSTANTIATE_TEST_SUITE_P(
    Bones, BoneShapeTest,
    ::testing::Values(
        // Stands on the floor (y 385) from y 370.
        ShapeCase{"on_the_floor", 320, 370, 15, 180, 0, false, 320, 383, 320, 367},
        ShapeCase{"pointing_up", 320, 385, 20, 0, 0, false, 320, 367, 320, 362},
        // Centred on its anchor by a pivot of half its length.
        ShapeCase{"right_centred", 320, 320, 40, 90, 20, false, 302, 320, 297, 320},
        ShapeCase{"right_centred_far_end", 320, 320, 40, 90, 20, false, 338, 320, 343, 320},
        // Above the board: shown only when drawn on top.
        ShapeCase{"on_top_outside_the_board", 320, 200, 30, 180, 0, true, 320, 215, 320, 234},
        ShapeCase{"clipped_outside_the_board", 320, 200, 80, 180, 0, false, 320, 270, 320, 215}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
