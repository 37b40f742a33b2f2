// The karma drain: one point every scheduled delay + 2 frames, the delay chosen by the karma
// left, and never below 0.

#include <gtest/gtest.h>

#include <string>

#include "core/flag.h"
#include "player/player.h"
#include "runtime/base/debug.h"

namespace hm::testing {
namespace {

class KrDrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Debug_SetEcho(false);
    Flag_Init();
  }
  void TearDown() override {
    Flag_Uninit();
    rt::Debug_SetEcho(true);
  }
  // Frames until the karma first falls below its value now (at most `limit`).
  static int FramesToDrain(int limit = 200) {
    const double kr = Player_GetKr();
    for (int frame = 1; frame <= limit; ++frame) {
      Player_DrainKr();
      if (Player_GetKr() < kr) return frame;
    }
    return -1;
  }
};

struct DrainCase {
  const char* name;
  double kr;
  double scheduled;  // the timer after the first frame
  int period;        // frames per point; -1: never drains
};

class KrDrainScheduleTest : public KrDrainTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(KrDrainScheduleTest, SchedulesByTheKarmaLeftAndDrainsOnePointPerPeriod) {
  const DrainCase& c = GetParam();
  Player_SetKr(c.kr);
  Player_SetKrTimer(-1);
  Player_DrainKr();
  EXPECT_EQ(Player_GetKrTimer(), c.scheduled);
  Player_SetKrTimer(-1);
  EXPECT_EQ(FramesToDrain(), c.period);
  if (c.period < 0) return;
  EXPECT_EQ(Player_GetKr(), c.kr - 1);
  // The draining frame leaves the timer unscheduled; the next one schedules anew.
  EXPECT_EQ(Player_GetKrTimer(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Karma, KrDrainScheduleTest,
    ::testing::Values(DrainCase{"kr_40", 40, 2, 4}, DrainCase{"kr_35", 35, 4, 6},
                      DrainCase{"kr_20", 20, 10, 12}, DrainCase{"kr_29", 29, 10, 12},
                      DrainCase{"kr_19", 19, 30, 32}, DrainCase{"kr_10", 10, 30, 32},
                      DrainCase{"kr_9", 9, 60, 62}, DrainCase{"kr_1", 1, 60, 62},
                      DrainCase{"kr_0", 0, -1, -1}, DrainCase{"kr_41", 41, -1, -1}),
    [](const ::testing::TestParamInfo<DrainCase>& info) { return std::string(info.param.name); });

// A drain that falls due with no karma left takes nothing.
TEST_F(KrDrainTest, KarmaAtZeroIsNeverDrainedBelowZero) {
  Player_SetKr(0);
  Player_SetKrTimer(0);
  Player_DrainKr();
  EXPECT_EQ(Player_GetKr(), 0);
  EXPECT_EQ(Player_GetKrTimer(), -1);
  for (int i = 0; i < 100; ++i) Player_DrainKr();
  EXPECT_EQ(Player_GetKr(), 0);
  EXPECT_EQ(Player_GetKrTimer(), -1);
}

// A karma hit in the middle of a countdown starts it again from the new karma.
TEST_F(KrDrainTest, AHitRestartsTheCountdown) {
  Player_SetHp(30);
  Player_SetHpMax(30);
  Player_SetKr(10);
  Player_SetKrTimer(-1);
  for (int i = 0; i < 20; ++i) Player_DrainKr();
  Player_HurtKr();
  EXPECT_EQ(Player_GetKr(), 11);
  EXPECT_EQ(FramesToDrain(), 32);
}

}  // namespace
}  // namespace hm::testing
