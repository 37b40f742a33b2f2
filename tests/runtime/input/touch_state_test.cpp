// What the snapshot says about touch beyond the areas: the first finger's press and place, and
// whether there is a touch screen.

#include <gtest/gtest.h>

#include "runtime/input/input.h"

namespace rt {
namespace {

class TouchState : public ::testing::Test {
 protected:
  void SetUp() override { Input_Reset(); }
  void TearDown() override { Input_Reset(); }
};

TEST_F(TouchState, TheFirstFingerPressesOnceAndOnlyIt) {
  Input_InjectTouch(1, 100, 200, true);
  Input_BeginFrame();
  EXPECT_TRUE(Touch_CheckPressed());
  EXPECT_EQ(Touch_GetX(), 100);
  Input_InjectTouch(1, 110, 210, true);  // moves
  Input_BeginFrame();
  EXPECT_FALSE(Touch_CheckPressed());
  EXPECT_EQ(Touch_GetY(), 210);
  // A second finger joining is no press and does not take over the position.
  Input_InjectTouch(2, 500, 50, true);
  Input_BeginFrame();
  EXPECT_FALSE(Touch_CheckPressed());
  EXPECT_EQ(Touch_GetX(), 110);
  Input_InjectTouch(1, 0, 0, false);
  Input_InjectTouch(2, 0, 0, false);
  Input_BeginFrame();
  EXPECT_FALSE(Touch_IsActive());
}

TEST_F(TouchState, ATapWithinOneFramePressesWhereItTouched) {
  Input_InjectTouch(3, 40, 60, true);
  Input_InjectTouch(3, 0, 0, false);
  Input_BeginFrame();
  EXPECT_TRUE(Touch_CheckPressed());
  EXPECT_FALSE(Touch_IsActive());
  EXPECT_EQ(Touch_GetX(), 40);
  EXPECT_EQ(Touch_GetY(), 60);
  Input_BeginFrame();
  EXPECT_FALSE(Touch_CheckPressed());
}

TEST_F(TouchState, TheTouchScreenComesAndGoesWithTheNextFrame) {
  EXPECT_FALSE(Touch_HasScreen());
  Input_InjectTouchScreen(true);
  EXPECT_FALSE(Touch_HasScreen());
  Input_BeginFrame();
  EXPECT_TRUE(Touch_HasScreen());
  Input_InjectTouchScreen(false);
  Input_BeginFrame();
  EXPECT_FALSE(Touch_HasScreen());
}

}  // namespace
}  // namespace rt
