// The attack schedules checked frame by frame at listed frames: how many bones and platforms
// exist, and where the bones and platforms made in that very frame started, with their
// lengths, speeds, colours and angles. The expected values are worked out from the attack
// descriptions with the board at its default place (bx = 320, floor 385, ceiling 255).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/battle_platform.h"
#include "boss/bullet_bone.h"
#include "tests/boss/attack_fixture.h"

namespace hm::testing {
namespace {

// A place is the bone's anchor. With the default angle the bone reaches down from it, so {50, 370,
// 15, 5} stands on the floor at 385; with angle 0 it reaches up, so a 50 long bone anchored at
// 415, below the floor, ends at 365.
struct BoneAt {
  double x, y, length, hspeed;
  int colour = BONE_WHITE;
  double angle = 180;
};

struct PlatformAt {
  double x, y, hspeed, xscale;
  bool sticky;
};

// The two counts cover everything alive at frame t, including pieces made much earlier, so a
// change to an early part of an attack can alter the counts of its later checks.
struct SpotCheck {
  const char* name;
  int step;
  int t;
  int bones;
  int platforms;
  // The bones (platforms) made at t, in the order they were made.
  std::vector<BoneAt> newest = {};
  // An empty list checks the count alone. A list shorter than what the frame made is compared with
  // the last pieces made, not the first.
  std::vector<PlatformAt> newest_platforms = {};
};

// The last `n` instances of a type, in creation order.
template <typename T>
std::vector<T*> Newest(size_t n) {
  std::vector<T*> all;
  for (rt::Instance* inst : rt::Instances(T::kType)) all.push_back(static_cast<T*>(inst));
  // Clamped to what exists, so asking for too many gives a shorter list, which callers catch by
  // comparing sizes before they index it.
  return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
}

class ScheduleSpotCheck : public AttackTest, public ::testing::WithParamInterface<SpotCheck> {};

TEST_P(ScheduleSpotCheck, MakesTheListedBonesAndPlatforms) {
  const SpotCheck& c = GetParam();
  PrepareStep(c.step);
  RunTo(c.t);
  // The turn must still be running, and its timer must stand at exactly t; one frame more or less
  // would compare the list with pieces made at another time.
  ASSERT_NE(Turn(), nullptr);
  ASSERT_EQ(Turn()->timer, c.t);
  EXPECT_EQ(rt::Instance_Count(bullet_bone::kType), c.bones);
  EXPECT_EQ(rt::Instance_Count(battle_platform::kType), c.platforms);

  const auto bones = Newest<bullet_bone>(c.newest.size());
  ASSERT_EQ(bones.size(), c.newest.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneAt& want = c.newest[i];
    const bullet_bone& got = *bones[i];
    SCOPED_TRACE("bone " + std::to_string(i));
    // The start is compared, not the current place, because the bone has already moved by the time
    // the frame ends. The tolerance is for places worked out with a cosine, as in the tunnel.
    EXPECT_NEAR(got.xstart, want.x, 1e-9);
    EXPECT_NEAR(got.ystart, want.y, 1e-9);
    EXPECT_NEAR(got.length, want.length, 1e-9);
    EXPECT_EQ(got.hspeed(), want.hspeed);
    EXPECT_EQ(got.vspeed(), 0);
    EXPECT_EQ(got.colour, want.colour);
    EXPECT_EQ(got.angle, want.angle);
    // The list has no field for rotation or vertical speed, so a listed bone must have neither.
    EXPECT_EQ(got.rot, 0);
    // Made in this frame: moved once by its speed.
    EXPECT_NEAR(got.x, want.x + want.hspeed, 1e-9);
  }
  const auto platforms = Newest<battle_platform>(c.newest_platforms.size());
  ASSERT_EQ(platforms.size(), c.newest_platforms.size());
  for (size_t i = 0; i < platforms.size(); ++i) {
    const PlatformAt& want = c.newest_platforms[i];
    const battle_platform& got = *platforms[i];
    SCOPED_TRACE("platform " + std::to_string(i));
    EXPECT_EQ(got.xstart, want.x);
    EXPECT_EQ(got.ystart, want.y);
    EXPECT_EQ(got.hspeed(), want.hspeed);
    EXPECT_EQ(got.vspeed(), 0);
    EXPECT_EQ(got.image_xscale, want.xscale);
    // Height is not listed either: listed platforms are stretched in width only.
    EXPECT_EQ(got.image_yscale, 1);
    EXPECT_EQ(got.sticky, want.sticky);
  }
}

// A sticky platform carries a blue soul along; a plain one slides away from beneath it.
constexpr bool kSticky = true, kPlain = false;
// The wave tunnel's second pair (t = 10): cos(2 / 5) = 0.92106099400288508.
constexpr double kTunnelMiddle = 320 - 35.5 * 0.92106099400288508;

// Paired bones leave a gap for the soul: 255 + 92 = 347 against 365 gives 18 pixels in a21, and
// 255 + 55 = 310 against 328 gives 18 again in the gates. The tunnel's middle is about 287.3, so
// its pair leaves 272.3 to 302.3 open, 30 pixels. In a34 the right wall's bones mirror the left's
// about x 320 (-13 and 653 are both 333 away), but the platforms do not (-18 and 608).
INSTANTIATE_TEST_SUITE_P(
    Attacks, ScheduleSpotCheck,
    ::testing::Values(
        SpotCheck{"a19_low_white_t95", 19, 95, 5, 0, {{50, 370, 15, 5}}},
        SpotCheck{"a19_tall_blue_t120", 19, 120, 6, 0, {{50, 295, 90, 5, BONE_BLUE}}},
        SpotCheck{"a20_first_blue_t5", 20, 5, 1, 0, {{590, 295, 90, -5, BONE_BLUE}}},
        SpotCheck{"a21_both_sides_t238",
                  21,
                  238,
                  28,
                  0,
                  {{120, 365, 20, 5}, {520, 365, 20, -5}, {120, 255, 92, 5}, {520, 255, 92, -5}}},
        SpotCheck{"a21_none_after_t250", 21, 272, 28, 0},
        SpotCheck{"a22_from_left_t272", 22, 272, 16, 0, {{120, 365, 20, 5}, {120, 255, 92, 5}}},
        SpotCheck{"a22_gate_t650", 22, 650, 30, 0, {{520, 255, 55, -5}, {520, 328, 57, -5}}},
        SpotCheck{"a23_far_t130",
                  23,
                  130,
                  16,
                  0,
                  {{-30, 365, 20, 5}, {670, 365, 20, -5}, {-30, 255, 92, 5}, {670, 255, 92, -5}}},
        SpotCheck{"a23_gates_t390",
                  23,
                  390,
                  44,
                  0,
                  {{120, 255, 55, 5}, {520, 255, 55, -5}, {120, 328, 57, 5}, {520, 328, 57, -5}}},
        SpotCheck{"a24_t200",
                  24,
                  200,
                  35,
                  3,
                  {{670, 355, 40, -3}, {680, 255, 40, -4}, {680, 345, 40, -4}},
                  {{670, 330, -4, 0.7, kPlain}}},
        SpotCheck{"a24_t350",
                  24,
                  350,
                  71,
                  6,
                  {{670, 355, 40, -3}, {680, 255, 50, -4}},
                  {{670, 340, -4, 1, kSticky}}},
        SpotCheck{"a24_platforms_gone_t560", 24, 560, 72, 0},
        SpotCheck{"a25_t324", 25, 324, 58, 3, {{-45, 255, 50, 4}}},
        SpotCheck{
            "a25_platform_t325", 25, 325, 59, 4, {{-30, 355, 40, 3}}, {{-50, 340, 4, 1, kPlain}}},
        SpotCheck{"a26_t540", 26, 540, 30, 12},
        SpotCheck{"a27_platforms_t60",
                  27,
                  60,
                  0,
                  2,
                  {},
                  {{-50, 300, 2, 1, kPlain}, {680, 340, -2, 1, kSticky}}},
        SpotCheck{"a28_low_gate_t646", 28, 646, 34, 0, {{520, 360, 25, -5}, {520, 255, 82, -5}}},
        SpotCheck{"a29_first_floor_bone_t250", 29, 250, 1, 0, {{670, 415, 50, -3, BONE_WHITE, 0}}},
        SpotCheck{"a29_last_floor_bone_t800", 29, 800, 111, 0, {{670, 415, 72, -3, BONE_WHITE, 0}}},
        SpotCheck{"a30_t255", 30, 255, 2, 0, {{670, 415, 57, -3, BONE_WHITE, 0}}},
        SpotCheck{"a31_t300", 31, 300, 12, 0, {{120, 365, 20, 3}, {520, 255, 105, -3}}},
        SpotCheck{"a32_t300",
                  32,
                  300,
                  18,
                  0,
                  {{120, 365, 20, 3}, {595, 345, 40, -3}, {520, 255, 105, -3}}},
        SpotCheck{"a33_t480", 33, 480, 24, 0},
        SpotCheck{"a34_left_wall_t15",
                  34,
                  15,
                  6,
                  1,
                  {{-30, 275, 110, 3},
                   {-13, 335, 50, 3},
                   {2, 335, 50, 3},
                   {17, 335, 50, 3},
                   {32, 335, 50, 3},
                   {100, 305, 80, 3, BONE_BLUE}},
                  {{-18, 318, 3, 1, kSticky}}},
        SpotCheck{"a34_right_wall_t220",
                  34,
                  220,
                  12,
                  2,
                  {{670, 275, 110, -3},
                   {653, 335, 50, -3},
                   {638, 335, 50, -3},
                   {623, 335, 50, -3},
                   {608, 335, 50, -3},
                   {540, 305, 80, -3, BONE_BLUE}},
                  {{608, 318, -3, 1, kSticky}}},
        SpotCheck{"a35_t500", 35, 500, 20, 0},
        SpotCheck{"a36_tunnel_t10",
                  36,
                  10,
                  4,
                  0,
                  {{120, kTunnelMiddle + 15, 100, 5}, {120, kTunnelMiddle - 115, 100, 5}}},
        SpotCheck{"a37_t480",
                  37,
                  480,
                  64,
                  0,
                  {{520, 365, 20, -5}, {520, 270, 77, -5}, {120, 365, 20, 5}, {120, 270, 77, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Attack 26 draws its widths and distances from the ranges it names.
TEST_F(AttackTest, TwoLanesDrawTheirRandomPlacesFromTheirRanges) {
  // The main table lists attack 26 by counts alone; its places are tested here, as ranges where
  // they are random and as exact values where they are fixed.
  PrepareStep(26);
  RunTo(90);
  const auto platforms = Newest<battle_platform>(2);
  ASSERT_EQ(platforms.size(), 2u);
  EXPECT_EQ(platforms[0]->xstart, -180);
  EXPECT_EQ(platforms[0]->ystart, 290);
  EXPECT_EQ(platforms[1]->xstart, 680);
  EXPECT_EQ(platforms[1]->ystart, 340);
  for (const battle_platform* p : platforms) {
    // A random draw includes its lower end and excludes its upper one, hence GE with LT.
    EXPECT_GE(p->image_xscale, 2);
    EXPECT_LT(p->image_xscale, 4);
    EXPECT_TRUE(p->sticky);
  }
  // The indices follow creation order, so reordering the attack's bones, or adding one after them,
  // changes which bone each check reads.
  const auto bones = Newest<bullet_bone>(5);
  ASSERT_EQ(bones.size(), 5u);
  EXPECT_GE(bones[0]->xstart, 320 + 360);
  EXPECT_LT(bones[0]->xstart, 320 + 410);
  EXPECT_EQ(bones[1]->xstart, 320 + 210);
  // This distance is subtracted from the centre, which swaps the open and closed ends: a distance
  // of 210 gives 110, which can occur, while 360 would give -40, which cannot.
  EXPECT_GT(bones[2]->xstart, 320 - 360);
  EXPECT_LE(bones[2]->xstart, 320 - 210);
  EXPECT_EQ(bones[2]->hspeed(), 3);
  EXPECT_GE(bones[3]->xstart, 320 + 415);
  EXPECT_LT(bones[3]->xstart, 320 + 550);
  EXPECT_EQ(bones[4]->xstart, 320 + 300);
  EXPECT_EQ(bones[4]->ystart, 352);
}

}  // namespace
}  // namespace hm::testing
