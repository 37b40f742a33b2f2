#include "boss/battle_bullet_kalvo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/blur_shader.h"
#include "core/camera.h"
#include "player/player.h"
#include "tests/boss/pieces_fixture.h"

namespace hm::testing {
namespace {

using KalvoTest = PiecesTest;

camera& Camera() { return *static_cast<camera*>(rt::Instance_First(OBJ_CAMERA)); }

// A skull that flies in over one drawn frame to (40, 320) and fires to the right along y 320.
battle_bullet_kalvo* SkullAcrossTheBoard(double yscale, double stay) {
  return MakeKalvo(40, 300, 40, 320, 0, 0, 0, yscale, 1, stay, 1, 0);
}

// Runs frames until the skull has fired `timer` drawn frames (or is gone).
void RunUntilFired(const battle_bullet_kalvo* skull, int timer) {
  const int id = skull->id();
  for (int i = 0; i < 400 && rt::Instance_Exists(id); ++i) {
    if (skull->state == KALVO_STATE_FIRE && skull->timer >= timer) return;
    rt::Game_Frame();
  }
}

TEST_F(KalvoTest, FliesInPausesChargesAndFires) {
  PutSoul<battle_soul_red>(320, 370);
  AlignBeforeDrawnFrame();
  battle_bullet_kalvo* skull = MakeKalvo(100, 100, 200, 300, 90, 0, 0, 1, 1, 3, 10, 0);
  // Frames 1, 3, 5, ... are drawn.
  std::vector<int> state(1, skull->state);
  std::vector<double> frame(1, 0), scale(1, 0);
  for (int f = 1; f <= 60; ++f) {
    rt::Game_Frame();
    state.push_back(skull->state);
    frame.push_back(skull->image_index);
    scale.push_back(skull->beam_scale);
  }
  // Ten drawn frames of fly-in, arriving exactly; the pause of 0 waits one frame.
  EXPECT_EQ(state[17], KALVO_STATE_MOVE_IN);
  EXPECT_EQ(state[19], KALVO_STATE_PAUSE);
  EXPECT_EQ(state[20], KALVO_STATE_CHARGE_START);
  EXPECT_EQ(state[21], KALVO_STATE_CHARGE);
  // The charge counts 8 frames on its alarm while the jaw opens half a picture per drawn frame.
  EXPECT_EQ(frame[27], 2);
  EXPECT_EQ(state[28], KALVO_STATE_CHARGE);
  EXPECT_EQ(state[29], KALVO_STATE_FIRE);
  // From the first firing frame the open jaw flickers every 2 frames.
  EXPECT_EQ(frame[29], 5);
  EXPECT_EQ(frame[30], 5);
  EXPECT_EQ(frame[31], 4);
  EXPECT_EQ(frame[33], 5);
  // Nine drawn frames of growth, three of hold, then the fade.
  EXPECT_DOUBLE_EQ(scale[29], 35.0 / 8);
  EXPECT_DOUBLE_EQ(scale[45], 39.375);
  EXPECT_DOUBLE_EQ(scale[51], 39.375);
  EXPECT_DOUBLE_EQ(scale[53], 39.375 * std::sqrt(0.8));
  EXPECT_NEAR(skull->beam_alpha, 1 - 0.05 * 4, 1e-9);
}

TEST_F(KalvoTest, ArrivesExactlyAtItsTargetAndFacing) {
  battle_bullet_kalvo* skull = MakeKalvo(0, 0, 75, 325, 90, 0, 50, 1, 2, 0, 10, 0);
  Frames(22);
  EXPECT_EQ(skull->state, KALVO_STATE_PAUSE);
  EXPECT_EQ(skull->x, 75);
  EXPECT_EQ(skull->y, 325);
  EXPECT_EQ(skull->image_angle, 0);
}

struct ShakeCase {
  const char* name;
  double yscale;
  bool shakes;
};

class KalvoShakeTest : public PiecesTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(KalvoShakeTest, OnlyAWideSkullShakesTheCamera) {
  PutSoul<battle_soul_red>(320, 370);
  battle_bullet_kalvo* skull = SkullAcrossTheBoard(GetParam().yscale, 0);
  RunUntilFired(skull, 1);
  EXPECT_EQ(Camera().shake_x, GetParam().shakes ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, KalvoShakeTest,
                         ::testing::Values(ShakeCase{"narrow", 1, false},
                                           ShakeCase{"wide", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BeamCase {
  const char* name;
  double soul_offset;  // the heart's centre from the beam's middle line
  double soul_scale;   // the heart's size: 1 is 16 by 16, its box 12 high
  int hurt_per_frame;
};

class KalvoBeamTest : public PiecesTest, public ::testing::WithParamInterface<BeamCase> {};

// At y-scale 2 the full beam is 78.75 wide; it hurts within 19.7 of its middle line, once for
// each of six lines at 0, 0.1 ... 0.5 of its half width on either side that touch the heart.
TEST_P(KalvoBeamTest, OnlyTheMiddleHalfHurts) {
  const BeamCase& c = GetParam();
  ArenaBoss::turn = 19;
  Player_SetHpMax(99);
  Player_SetHp(99);
  auto& soul = PutSoul<battle_soul_red>(320, 320 + c.soul_offset);
  soul.image_xscale = soul.image_yscale = c.soul_scale;
  battle_bullet_kalvo* skull = SkullAcrossTheBoard(2, 0);
  RunUntilFired(skull, 8);
  const double hp = Player_GetHp();
  RunToDrawnFrame();  // the last frame of growth: full width, no wobble
  ASSERT_EQ(skull->BeamWidth(), 78.75);
  EXPECT_EQ(hp - Player_GetHp(), c.hurt_per_frame);
}

INSTANTIATE_TEST_SUITE_P(Places, KalvoBeamTest,
                         ::testing::Values(BeamCase{"big_heart_in_the_middle", 0, 4, 6},
                                           BeamCase{"across_the_outer_line", 25, 1, 1},
                                           BeamCase{"in_the_drawn_edge", 30, 1, 0},
                                           BeamCase{"beside_the_beam", 60, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KalvoTest, FadingBeamHurtsThroughItsFourthFadeFrame) {
  ArenaBoss::turn = 19;
  Player_SetHpMax(99);
  Player_SetHp(99);
  PutSoul<battle_soul_red>(320, 320);
  battle_bullet_kalvo* skull = SkullAcrossTheBoard(1, 0);
  std::vector<int> fade_hurts;
  RunUntilFired(skull, 9);
  for (int fade = 1; fade <= 6; ++fade) {
    const double hp = Player_GetHp();
    RunToDrawnFrame();
    fade_hurts.push_back(static_cast<int>(hp - Player_GetHp()));
  }
  for (int fade = 0; fade < 4; ++fade) EXPECT_GT(fade_hurts[fade], 0) << "fade frame " << fade + 1;
  EXPECT_EQ(fade_hurts[4], 0);
  EXPECT_EQ(fade_hurts[5], 0);
}

TEST_F(KalvoTest, RecoilGoesOnAfterTheFadeUntilOffScreen) {
  PutSoul<battle_soul_red>(320, 370);
  battle_bullet_kalvo* skull = SkullAcrossTheBoard(1, 0);
  skull->time_move_out = 60;  // holds still for 60 firing frames, well past the fade
  const int id = skull->id();
  RunUntilFired(skull, 50);
  ASSERT_TRUE(skull->destroy);
  EXPECT_EQ(skull->x, 40);
  RunUntilFired(skull, 70);
  ASSERT_TRUE(rt::Instance_Exists(id));
  EXPECT_LT(skull->x, 40);
  Frames(60);
  EXPECT_FALSE(rt::Instance_Exists(id));
}

TEST_F(KalvoTest, EachSkullCutsTheSoundsOfTheOneBefore) {
  PutSoul<battle_soul_red>(320, 370);
  SkullAcrossTheBoard(1, 0);
  SkullAcrossTheBoard(1, 0);
  RunToDrawnFrame();
  EXPECT_EQ(TakePlays("snd_kalvo_charge"), 1);
  std::vector<int> release, release_2;
  for (int i = 0; i < 20; ++i) {
    rt::Game_Frame();
    release.push_back(TakePlays("snd_kalvo_release"));
    release_2.push_back(TakePlays("snd_kalvo_release_2"));
  }
  EXPECT_EQ(std::count(release.begin(), release.end(), 1), 1);
  EXPECT_EQ(release, release_2);
}

TEST_F(KalvoTest, FiringBlursTheFrameAndANewBlurReplacesTheOld) {
  PutSoul<battle_soul_red>(320, 370);
  battle_bullet_kalvo* first = SkullAcrossTheBoard(2, 30);
  RunUntilFired(first, 1);
  auto* blur = rt::Instance_Cast<blur_shader>(rt::Instance_First(blur_shader::kType));
  ASSERT_NE(blur, nullptr);
  EXPECT_EQ(blur->var_blur_amount, 2);
  EXPECT_EQ(blur->duration, 30);
  const int first_blur = blur->id();
  battle_bullet_kalvo* second = SkullAcrossTheBoard(1, 5);
  RunUntilFired(second, 1);
  EXPECT_EQ(rt::Instance_Count(blur_shader::kType), 1);
  EXPECT_FALSE(rt::Instance_Exists(first_blur));
  blur = rt::Instance_Cast<blur_shader>(rt::Instance_First(blur_shader::kType));
  ASSERT_NE(blur, nullptr);
  EXPECT_EQ(blur->duration, 5);
}

}  // namespace
}  // namespace hm::testing
