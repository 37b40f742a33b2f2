#include "boss/platforms.h"

#include <string>

#include "core/camera.h"
#include "core/named_sprite.h"
#include "player/player.h"
#include "runtime/objects/instances.h"
#include "tests/boss/pieces_fixture.h"

namespace hm::testing {
namespace {

using PlatformTest = PiecesTest;

camera& Camera() { return *static_cast<camera*>(rt::Instance_First(OBJ_CAMERA)); }

struct RideCase {
  const char* name;
  bool sticky;
  double want_dx;     // of the soul over ten frames once it stands on the platform
  bool still_on_top;  // a plain platform has slid from beneath it by then
};

class PlatformRideTest : public PiecesTest, public ::testing::WithParamInterface<RideCase> {};

// A platform comes in from the right as in the boss's platform attacks; a blue soul falling in
// its path lands on it and, on a sticky one, rides along.
TEST_P(PlatformRideTest, BlueSoulLandsOnAMovingPlatform) {
  battle_platform* platform = createplatform(500, 340, -4, 0, 1, 1, GetParam().sticky);
  auto& soul = PutSoul<battle_soul_blue>(470, 320);
  bool landed = false;
  for (int i = 0; i < 40 && !landed; ++i) {
    rt::Game_Frame();
    landed = soul.move == 0 && soul.y < 335;
  }
  ASSERT_TRUE(landed);
  const double x0 = soul.x, px0 = platform->x;
  Frames(10);
  EXPECT_NEAR(platform->x - px0, -40, 1e-9);
  EXPECT_NEAR(soul.x - x0, GetParam().want_dx, 1e-9);
  if (GetParam().still_on_top) {
    EXPECT_NEAR(soul.y + 8, 340, 0.1);
  } else {
    EXPECT_GT(soul.y + 8, 340.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlatformRideTest,
                         ::testing::Values(RideCase{"sticky", true, -40, true},
                                           RideCase{"plain", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, CreatesWithItsMotionAndStretch) {
  battle_platform* p = createplatform(100, 200, -3, 1, 0.7, 2, true);
  EXPECT_EQ(p->depth, -800);
  EXPECT_EQ(p->hspeed(), -3);
  EXPECT_EQ(p->vspeed(), 1);
  EXPECT_EQ(p->image_xscale, 0.7);
  EXPECT_EQ(p->image_yscale, 2);
  rt::Game_Frame();
  EXPECT_EQ(p->x, 97);
  EXPECT_EQ(p->y, 201);
}

// A platform made in a step shows its kind in that frame's drawing, before its own first step.
TEST_F(PlatformTest, ShowsItsKindFromTheFrameThatMakesIt) {
  static const NamedSprite kShownSticky("spr_platform"), kShownPlain("spr_platform_sticky");
  EXPECT_EQ(createplatform(100, 200, 1, 0, 1, 1, true)->sprite_index, kShownSticky.id());
  EXPECT_EQ(createplatform(100, 260, 1, 0, 1, 1, false)->sprite_index, kShownPlain.id());
}

TEST_F(PlatformTest, PictureFollowsTheStickyFlagFromTheNextStep) {
  static const NamedSprite kShownSticky("spr_platform"), kShownPlain("spr_platform_sticky");
  battle_platform* p = createplatform(100, 200, 1, 0, 1, 1, false);
  rt::Game_Frame();
  EXPECT_EQ(p->sprite_index, kShownPlain.id());
  p->sticky = true;
  EXPECT_EQ(p->sprite_index, kShownPlain.id());
  rt::Game_Frame();
  EXPECT_EQ(p->sprite_index, kShownSticky.id());
}

// The frame (from 1) in which a fallen block first exists beyond `before` of them.
int FramesUntilFallen(int before, int limit = 200) {
  for (int frame = 1; frame <= limit; ++frame) {
    rt::Game_Frame();
    if (rt::Instance_Count(battle_platform_tetris_fallen::kType) > before) return frame;
  }
  return -1;
}

TEST_F(PlatformTest, FallingBlockLandsOnTheFloorAndStacks) {
  PutSoul<battle_soul_red>(100, 320);
  auto* block = rt::Instance_CreateDepth<battle_platform_tetris>(300, 0, -500);
  const int id = block->id();
  // Five pixels a frame: y 365 in its 74th step, 370 after it, a fallen block in the 75th.
  EXPECT_EQ(FramesUntilFallen(0), 75);
  EXPECT_FALSE(rt::Instance_Exists(id));
  auto* fallen = rt::Instance_Cast<battle_platform_tetris_fallen>(
      rt::Instance_First(battle_platform_tetris_fallen::kType));
  EXPECT_EQ(fallen->x, 300);
  EXPECT_EQ(fallen->y, 370);
  EXPECT_EQ(fallen->depth, -500);
  EXPECT_EQ(TakePlays("snd_screenshake"), 1);
  EXPECT_EQ(Camera().shake_x, 4);

  // The next one meets the first at y 360 and is pulled back 2 pixels onto it.
  rt::Instance_CreateDepth<battle_platform_tetris>(310, 0, -500);
  EXPECT_EQ(FramesUntilFallen(1), 73);
  auto* top = rt::Instance_Cast<battle_platform_tetris_fallen>(
      rt::Instance_Nth(battle_platform_tetris_fallen::kType, 1));
  EXPECT_EQ(top->x, 310);
  EXPECT_EQ(top->y, 358);
  EXPECT_EQ(TakePlays("snd_screenshake"), 1);
}

TEST_F(PlatformTest, FallingBlockHurtsTheSoulItFallsOn) {
  PutSoul<battle_soul_red>(328, 300);
  rt::Instance_CreateDepth<battle_platform_tetris>(300, 0, -500);
  const double hp = Player_GetHp();
  Frames(56);  // its bottom reaches the heart's box (y 294) in its 57th step
  EXPECT_EQ(Player_GetHp(), hp);
  Frames(10);
  EXPECT_LT(Player_GetHp(), hp);
}

TEST_F(PlatformTest, BlueSoulStandsOnAFallenBlock) {
  rt::Instance_CreateDepth<battle_platform_tetris_fallen>(300, 370, -500);
  auto& soul = PutSoul<battle_soul_blue>(328, 330);
  Frames(60);
  EXPECT_EQ(soul.move, 0);
  EXPECT_NEAR(soul.y + 8, 370, 0.1);
}

}  // namespace
}  // namespace hm::testing
