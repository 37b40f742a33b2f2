#include "boss/battle_bullet_wbonestab.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "boss/boss_geometry.h"
#include "tests/boss/pieces_fixture.h"

namespace hm::testing {
namespace {

using BoneStabTest = PiecesTest;

// Where a bone's far end lies.
BossVector Tip(const bullet_bone& bone) {
  const BossVector v = Boss_LengthDir(bone.length - bone.origin, 90 - bone.angle);
  return {bone.x + v.x, bone.y + v.y};
}

bool IsWarningColour(rt::Rgba px) {
  return px.Color() == rt::kColorRed || px.Color() == rt::kColorYellow;
}

TEST_F(BoneStabTest, WarnsStabsStaysAndGoes) {
  PutSoul<battle_soul_red>(320, 280);  // above the reach of the bones
  battle_bullet_wbonestab* stab = BoneStab(270);
  const int id = stab->id();
  std::vector<int> warned, stabbed, warning_shown;
  std::vector<double> u_pos(1, stab->u_pos);
  for (int frame = 1; frame <= 81; ++frame) {
    rt::Game_Frame();
    if (TakePlays("snd_bonewarn") > 0) warned.push_back(frame);
    if (TakePlays("snd_stab") > 0) stabbed.push_back(frame);
    if (!rt::Instance_Exists(id)) break;
    u_pos.push_back(stab->u_pos);
    if (frame == 1) {
      EXPECT_EQ(stab->bones.size(), 14u);  // ceil(130 / 20) pairs
    }
    // The box's lower left corner, just inside the floor.
    if (WasDrawn() && IsWarningColour(FramePx(257, 383))) warning_shown.push_back(frame);
  }
  EXPECT_EQ(warned, std::vector<int>{1});
  EXPECT_EQ(stabbed, std::vector<int>{41});
  // Out over the ten frames after the stab, in for the ten after the stay.
  ASSERT_EQ(u_pos.size(), 81u);
  EXPECT_EQ(u_pos[41], -10);
  EXPECT_NEAR(u_pos[46], 15, 1e-9);
  EXPECT_NEAR(u_pos[51], 40, 1e-9);
  EXPECT_NEAR(u_pos[71], 40, 1e-9);
  EXPECT_NEAR(u_pos[80], -5, 1e-9);
  EXPECT_FALSE(rt::Instance_Exists(id));
  EXPECT_EQ(rt::Instance_Count(bullet_bone::kType), 0);
  // Shown on every drawn frame up to the stab.
  ASSERT_FALSE(warning_shown.empty());
  EXPECT_LE(warning_shown.front(), 2);
  EXPECT_GE(warning_shown.back(), 39);
  EXPECT_LE(warning_shown.back(), 41);
  EXPECT_EQ(warning_shown.size(), 20u);
}

TEST_F(BoneStabTest, BonesTenPixelsApartReachIntoTheBoard) {
  battle_bullet_wbonestab* stab = BoneStab(270);
  Frames(55);
  std::set<double> xs;
  for (const auto& ref : stab->bones) {
    const bullet_bone* bone = ref.get();
    ASSERT_NE(bone, nullptr);
    xs.insert(bone->x);
    EXPECT_NEAR(Tip(*bone).y, 385 - 40, 1e-9);
  }
  std::set<double> want;
  for (int k = 0; k < 7; ++k) {
    want.insert(320 + 5 + 10 * k);
    want.insert(320 - 5 - 10 * k);
  }
  EXPECT_EQ(xs, want);
}

struct WallCase {
  const char* name;
  double dir;
  double tip_x, tip_y;  // the tips' coordinate across the wall (the other one is unused)
  bool across_is_x;
};

class BoneStabWallTest : public PiecesTest, public ::testing::WithParamInterface<WallCase> {};

// Started out at once (negative wait): no warning, no sounds; from every wall the tips lie
// `height` inside it, spread about the offset along the screen axis of the wall.
TEST_P(BoneStabWallTest, StartsOutWithoutWarning) {
  const WallCase& c = GetParam();
  PutSoul<battle_soul_red>(100, 260);
  RunToDrawnFrame();
  const rt::Rgba corner_before = FramePx(257, 383);
  battle_bullet_wbonestab* stab = BoneStab(c.dir, 30, 60, 10, -1, 20);
  RunToDrawnFrame();
  EXPECT_EQ(stab->u_pos, 30);
  EXPECT_EQ(TakePlays("snd_bonewarn") + TakePlays("snd_stab"), 0);
  if (c.dir == 270) {
    EXPECT_EQ(FramePx(257, 383), corner_before);
  }
  ASSERT_EQ(stab->bones.size(), 6u);
  double along = 0;
  for (const auto& ref : stab->bones) {
    const BossVector tip = Tip(*ref.get());
    EXPECT_NEAR(c.across_is_x ? tip.x : tip.y, c.across_is_x ? c.tip_x : c.tip_y, 1e-9);
    along += c.across_is_x ? tip.y : tip.x;
  }
  EXPECT_NEAR(along / 6, 320 + 10, 1e-9);
}

// The arena's board: centre (320, 320), up and down 65, left and right 283.
INSTANTIATE_TEST_SUITE_P(Walls, BoneStabWallTest,
                         ::testing::Values(WallCase{"bottom", 270, 0, 385 - 30, false},
                                           WallCase{"top", 90, 0, 255 + 30, false},
                                           WallCase{"right", 0, 603 - 30, 0, true},
                                           WallCase{"left", 180, 37 + 30, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoneStabTest, NegativeStayKeepsTheBonesOutUntilTheTurnEnds) {
  PutSoul<battle_soul_red>(320, 280);
  battle_bullet_wbonestab* stab = BoneStab(270, 40, 130, 0, 10, -1);
  const int id = stab->id();
  Frames(200);
  ASSERT_TRUE(rt::Instance_Exists(id));
  EXPECT_EQ(stab->u_pos, 40);
  Battle_EndTurn();
  rt::Game_Frame();
  EXPECT_FALSE(rt::Instance_Exists(id));
  EXPECT_EQ(rt::Instance_Count(bullet_bone::kType), 0);
}

}  // namespace
}  // namespace hm::testing
