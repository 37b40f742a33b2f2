// The per-frame input snapshot.

#include "runtime/input/input.h"

#include <gtest/gtest.h>

#include "runtime/input/keys.h"

namespace rt {
namespace {

// Feeds injected events to the input module in place of real devices and checks what the query
// functions report. Injected events wait until Input_BeginFrame folds them into the snapshot, so
// the order is inject, begin a frame, then ask. A held key stays down from frame to frame, while
// pressed and released last for one frame. The state sits behind free functions, so each of these
// tests starts from Input_Reset.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input_Reset(); }
};

TEST_F(InputTest, KeyStatesAcrossFrames) {
  Input_InjectKey(kKeyEnter, true);
  EXPECT_FALSE(Keyboard_Check(kKeyEnter));  // nothing changes until the next snapshot
  Input_BeginFrame();
  EXPECT_TRUE(Keyboard_Check(kKeyEnter));
  EXPECT_TRUE(Keyboard_CheckPressed(kKeyEnter));
  // With no new event the key stays held, but its pressed edge is gone.
  Input_BeginFrame();
  EXPECT_TRUE(Keyboard_Check(kKeyEnter));
  EXPECT_FALSE(Keyboard_CheckPressed(kKeyEnter));
  Input_InjectKey(kKeyEnter, false);
  Input_BeginFrame();
  EXPECT_FALSE(Keyboard_Check(kKeyEnter));
  EXPECT_TRUE(Keyboard_CheckReleased(kKeyEnter));
  Input_BeginFrame();
  EXPECT_FALSE(Keyboard_CheckReleased(kKeyEnter));
  // Codes outside the key range read as up.
  EXPECT_FALSE(Keyboard_Check(-1));
  EXPECT_FALSE(Keyboard_Check(999));
}

// The held state follows the last event, while both edges are kept, so a quick tap is not lost to
// code that asks only for presses.
TEST_F(InputTest, DownAndUpWithinOneFrameReadsAsReleased) {
  Input_InjectKey(Key_Letter('Z'), true);
  Input_InjectKey(Key_Letter('Z'), false);
  Input_BeginFrame();
  EXPECT_FALSE(Keyboard_Check(Key_Letter('Z')));
  EXPECT_TRUE(Keyboard_CheckPressed(Key_Letter('Z')));
  EXPECT_TRUE(Keyboard_CheckReleased(Key_Letter('Z')));
}

TEST_F(InputTest, GamepadsAndMouse) {
  EXPECT_FALSE(Gamepad_IsConnected(0));
  Input_InjectGamepadConnected(1, true);
  Input_InjectGamepadButton(1, 0, true);
  Input_InjectMouseButton(kMouseLeft, true);
  Input_BeginFrame();
  EXPECT_TRUE(Gamepad_IsConnected(1));
  EXPECT_TRUE(Gamepad_CheckPressed(1, 0));
  EXPECT_FALSE(Gamepad_Check(0, 0));
  EXPECT_TRUE(Mouse_CheckPressed(kMouseLeft));
  Input_InjectGamepadConnected(1, false);  // unplugging lets go of its buttons
  Input_BeginFrame();
  // The release is still reported in the snapshot where the pad is already gone.
  EXPECT_TRUE(Gamepad_CheckReleased(1, 0));
  EXPECT_FALSE(Gamepad_IsConnected(1));
}

TEST_F(InputTest, TouchAreasHoldTheirKey) {
  const int area = Touch_AddArea(kKeyLeft, 0, 400, 80, 480);
  Input_InjectTouch(7, 40, 440, true);
  Input_BeginFrame();
  EXPECT_TRUE(Keyboard_CheckPressed(kKeyLeft));
  EXPECT_TRUE(Touch_IsActive());
  EXPECT_EQ(Touch_GetX(), 40);
  // The physical key and the area are two sources: letting go of one keeps the key down.
  Input_InjectKey(kKeyLeft, true);
  Input_BeginFrame();
  // The area spans x 0 to 80, so x 300 is outside it and only the physical key still holds
  // kKeyLeft.
  Input_InjectTouch(7, 300, 440, true);  // slides off the area
  Input_BeginFrame();
  EXPECT_TRUE(Keyboard_Check(kKeyLeft));
  Input_InjectKey(kKeyLeft, false);
  Input_BeginFrame();
  EXPECT_TRUE(Keyboard_CheckReleased(kKeyLeft));
  // A tap inside one frame still presses the key.
  Input_InjectTouch(8, 10, 410, true);
  Input_InjectTouch(8, 10, 410, false);
  Input_BeginFrame();
  EXPECT_TRUE(Keyboard_CheckPressed(kKeyLeft));
  EXPECT_TRUE(Keyboard_CheckReleased(kKeyLeft));
  EXPECT_TRUE(Touch_RemoveArea(area));
  EXPECT_FALSE(Touch_RemoveArea(area));
}

// Names match in either case. A single digit names its character key, so "5" gives 53, while a
// longer number is the code itself, so "116" gives 116. Unknown names, the empty string and codes
// out of range such as 300 give -1.
TEST(KeyNames, RoundTrip) {
  struct Case {
    const char* name;
    int key;
  };
  for (const Case& c :
       {Case{"Z", 90}, Case{"x", 88}, Case{"ENTER", 13}, Case{"SHIFT", 16}, Case{"UP", 38},
        Case{"F1", 112}, Case{"F12", 123}, Case{"5", 53}, Case{"116", 116}, Case{"F13", -1},
        Case{"", -1}, Case{"bogus", -1}, Case{"300", -1}}) {
    EXPECT_EQ(Key_FromName(c.name), c.key) << c.name;
  }
  EXPECT_EQ(Key_FromName(Key_Name(kKeyF1 + 4)), kKeyF1 + 4);
  EXPECT_EQ(Key_Name(kKeyEnter), "ENTER");
}

}  // namespace
}  // namespace rt
