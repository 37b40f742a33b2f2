// Gamepads in the snapshot: the left stick as direction buttons, any-pad queries, names.

#include "runtime/input/pad.h"

#include <gtest/gtest.h>

#include "runtime/input/input.h"

namespace rt {
namespace {

// Drives gamepad state through injected input and checks what the queries report once a frame has
// begun. Each test starts from a reset, injects axes, buttons or connections, then calls
// Input_BeginFrame before it queries. Pressed and released are judged between successive frames,
// so the number and order of those calls is part of each test.
class PadTest : public ::testing::Test {
 protected:
  void SetUp() override { Input_Reset(); }
  // Sets both axes before the single frame begins, so a diagonal arrives whole and one call counts
  // as exactly one frame.
  static void Stick(int pad, double x, double y) {
    Input_InjectGamepadAxis(pad, kPadAxisLeftX, x);
    Input_InjectGamepadAxis(pad, kPadAxisLeftY, y);
    Input_BeginFrame();
  }
};

TEST_F(PadTest, StickHoldsTheDirectionsPastTheDeadZone) {
  struct Case {
    double x, y;
    bool up, down, left, right;
  };
  // Positive y is down, and 0.5 itself already counts as held. No reset runs between rows, so {-1,
  // 0} after {0.5, 0} also shows that right is let go.
  const Case cases[] = {
      {0, 0, false, false, false, false},
      {0.49, -0.49, false, false, false, false},  // inside the dead zone: drift presses nothing
      {0.5, 0, false, false, false, true},
      {-1, 0, false, false, true, false},
      {0, -0.7, true, false, false, false},
      {0, 1, false, true, false, false},
      {0.8, 0.8, false, true, false, true},  // a diagonal holds both
      {-5, 0, false, false, true, false},    // out of range is clamped
  };
  for (const Case& c : cases) {
    Stick(0, c.x, c.y);
    EXPECT_EQ(Gamepad_Check(0, kPadStickUp), c.up) << c.x << "," << c.y;
    EXPECT_EQ(Gamepad_Check(0, kPadStickDown), c.down) << c.x << "," << c.y;
    EXPECT_EQ(Gamepad_Check(0, kPadStickLeft), c.left) << c.x << "," << c.y;
    EXPECT_EQ(Gamepad_Check(0, kPadStickRight), c.right) << c.x << "," << c.y;
  }
  // Reads the clamped -5 of the last row, so that row must stay last.
  EXPECT_DOUBLE_EQ(Gamepad_GetAxis(0, kPadAxisLeftX), -1);
}

TEST_F(PadTest, StickPressesOnceAndReleasesOnReturn) {
  Stick(0, 0, 0.9);
  EXPECT_TRUE(Gamepad_CheckPressed(0, kPadStickDown));
  // The value changes but stays past the dead zone, so the direction is held without a second
  // press.
  Stick(0, 0, 0.95);
  EXPECT_FALSE(Gamepad_CheckPressed(0, kPadStickDown));
  EXPECT_TRUE(Gamepad_Check(0, kPadStickDown));
  Stick(0, 0, 0.1);
  EXPECT_TRUE(Gamepad_CheckReleased(0, kPadStickDown));
}

TEST_F(PadTest, AnyPadAsksEveryConnectedPad) {
  EXPECT_FALSE(Gamepad_IsConnected(kAnyGamepad));
  // Pad 2, with pad 0 left idle, shows that the query looks beyond the first slot.
  Input_InjectGamepadConnected(2, true);
  Input_BeginFrame();
  EXPECT_TRUE(Gamepad_IsConnected(kAnyGamepad));
  Input_InjectGamepadButton(2, kPadA, true);
  Input_BeginFrame();
  EXPECT_TRUE(Gamepad_CheckPressed(kAnyGamepad, kPadA));
  EXPECT_TRUE(Gamepad_Check(kAnyGamepad, kPadA));
  EXPECT_FALSE(Gamepad_Check(kAnyGamepad, kPadB));
  EXPECT_FALSE(Gamepad_Check(0, kPadA));
}

TEST_F(PadTest, UnpluggingLetsGoOfButtonsAndStick) {
  Input_InjectGamepadButton(0, kPadA, true);
  Stick(0, -1, 0);
  // The releases below mean something only if the direction was held first.
  ASSERT_TRUE(Gamepad_Check(0, kPadStickLeft));
  Input_InjectGamepadConnected(0, false);
  Input_BeginFrame();
  EXPECT_TRUE(Gamepad_CheckReleased(0, kPadA));
  EXPECT_TRUE(Gamepad_CheckReleased(0, kPadStickLeft));
  EXPECT_DOUBLE_EQ(Gamepad_GetAxis(0, kPadAxisLeftX), 0);
  EXPECT_FALSE(Gamepad_IsConnected(kAnyGamepad));
}

TEST_F(PadTest, NamesReadBack) {
  for (int button : {kPadA, kPadStart, kPadUp, kPadStickRight}) {
    EXPECT_EQ(PadButton_FromName(PadButton_Name(button)), button);
  }
  EXPECT_EQ(PadButton_FromName("a"), kPadA);
  EXPECT_EQ(PadButton_FromName("20"), 20);
  // A number must be in range and stand alone: 20 passes above, while 32 and "1x" give -1.
  for (const char* bad : {"", "AA", "32", "-1", "1x"}) EXPECT_EQ(PadButton_FromName(bad), -1);
  EXPECT_EQ(PadAxis_FromName("lefty"), kPadAxisLeftY);
  EXPECT_EQ(PadAxis_FromName("UP"), -1);
}

}  // namespace
}  // namespace rt
