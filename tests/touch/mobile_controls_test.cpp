// The controls object: one instance from start-up, the file read at creation, the knob, the
// three settings presses with the file written, dragging, and showing up with a touch screen.

#include "touch/mobile_controls.h"

#include <gtest/gtest.h>

#include "core/input.h"
#include "core/room_ids.h"
#include "runtime/data/text_file.h"
#include "runtime/rooms/room.h"
#include "tests/touch/touch_fixture.h"
#include "touch/touch_config.h"
#include "touch/touch_keys.h"

namespace hm {
namespace {

using testing::TouchTest;

TEST_F(TouchTest, OnePersistentInstanceFromStartUpAndAfterARestart) {
  Start();
  EXPECT_EQ(rt::Instance_Count(OBJ_MOBILE_CONTROLS), 1);
  rt::Room_Goto(ROOM_BATTLE);
  rt::Game_Frame();
  EXPECT_EQ(rt::Instance_Count(OBJ_MOBILE_CONTROLS), 1);
  // The areas were registered again for the new room, not added a second time.
  Touch(550, 380);
  EXPECT_TRUE(rt::Keyboard_Check(kTouchKeyZ));
  Release();
  rt::Game_Restart();
  rt::Game_Frame();
  rt::Game_Frame();
  EXPECT_EQ(rt::Instance_Count(OBJ_MOBILE_CONTROLS), 1);
}

TEST_F(TouchTest, TheFileIsReadAtCreationAndTheKnobFollowsTheStick) {
  ASSERT_TRUE(
      rt::File_WriteText(kTouchConfigFile, "[CONFIG]\nzx=100\nanalog_posx=20\nanalog_scale=2\n"));
  mobile_controls* c = Start();
  EXPECT_EQ(c->zx, 100);
  EXPECT_EQ(c->zy, 340);
  EXPECT_EQ(c->analog_center_x, 20 + 9 * 2);
  EXPECT_EQ(c->analog_center_y, 232.5 + 9 * 2);
}

TEST_F(TouchTest, TheKnobFollowsTheFingerOverTheBaseOnEachAxis) {
  mobile_controls* c = Start();
  const double a = c->analog_scale;  // the base runs from (-42, 232.5) over 194.7
  Touch(50, 300);
  EXPECT_DOUBLE_EQ(c->analog_center_x, 50 - 21 * a);
  EXPECT_DOUBLE_EQ(c->analog_center_y, 300 - 21 * a);
  // Below the base but still on the stick area: x follows, y stays.
  Touch(60, 450);
  EXPECT_DOUBLE_EQ(c->analog_center_x, 60 - 21 * a);
  EXPECT_DOUBLE_EQ(c->analog_center_y, 300 - 21 * a);
  Release();
  EXPECT_DOUBLE_EQ(c->analog_center_x, -42 + 9 * a);
  EXPECT_DOUBLE_EQ(c->analog_center_y, 232.5 + 9 * a);
}

TEST_F(TouchTest, ThreeSettingsPressesOpenTheModeAndThenSaveAndCloseIt) {
  mobile_controls* c = Start();
  PressSettings();
  EXPECT_EQ(c->edit, 1);
  EXPECT_EQ(c->black_fade, 0.4);
  EXPECT_EQ(c->text_black_fade, 0.9);
  Tap(536, 130);  // the stick size's right arrow
  EXPECT_DOUBLE_EQ(c->analog_scale, 3.4);
  PressSettings();
  EXPECT_EQ(c->edit, 2);
  EXPECT_FALSE(rt::File_Exists(kTouchConfigFile));
  PressSettings();
  EXPECT_EQ(c->edit, 0);
  EXPECT_EQ(c->black_fade, 0);
  EXPECT_EQ(c->text_black_fade, 0);
  mobile_controls read;
  ASSERT_TRUE(TouchConfig_Load(read, kTouchConfigFile));
  EXPECT_EQ(read.analog_scale, c->analog_scale);
  // Playing again: the Z button is Z.
  Touch(550, 380);
  EXPECT_TRUE(rt::Keyboard_Check(kTouchKeyZ));
}

TEST_F(TouchTest, WhileEditingATouchOnZMovesItAndDoesNotPressZ) {
  mobile_controls* c = Start();
  PressSettings();
  Touch(550, 380);
  EXPECT_FALSE(rt::Keyboard_Check(kTouchKeyZ));
  EXPECT_FALSE(Input_IsHeld(INPUT_CONFIRM));
  EXPECT_DOUBLE_EQ(c->zx, 550 - 19.5 * 3);
  EXPECT_DOUBLE_EQ(c->zy, 380 - 18 * 3);
  Touch(530, 370);
  Touch(510, 360);
  EXPECT_DOUBLE_EQ(c->zx, 510 - 19.5 * 3);
  EXPECT_DOUBLE_EQ(c->zy, 360 - 18 * 3);
  EXPECT_EQ(c->xx, 560);  // nothing else moved
  EXPECT_FALSE(Input_IsHeld(INPUT_CONFIRM));
}

TEST_F(TouchTest, TheStickIsDraggedByItsBase) {
  mobile_controls* c = Start();
  PressSettings();
  Touch(50, 300);
  EXPECT_DOUBLE_EQ(c->analog_posx, 50 - 29.5 * 3.3);
  EXPECT_DOUBLE_EQ(c->analog_posy, 300 - 29.5 * 3.3);
  EXPECT_FALSE(rt::Keyboard_Check(rt::kKeyUp));
}

TEST_F(TouchTest, ThePageTakesTapsAndClicksOnlyWhileEditing) {
  mobile_controls* c = Start();
  Tap(464, 222);  // the opacity's left arrow
  EXPECT_EQ(c->controls_opacity, 0.5);
  PressSettings();
  Tap(464, 222);
  EXPECT_DOUBLE_EQ(c->controls_opacity, 0.45);
  rt::Input_InjectMouseMove(536, 222);
  rt::Input_InjectMouseButton(rt::kMouseLeft, true);
  rt::Game_Frame();
  EXPECT_DOUBLE_EQ(c->controls_opacity, 0.5);
}

TEST_F(TouchTest, ATouchScreenPluggedInWhilePlayingShowsTheControls) {
  Touch_SetForced(false);
  mobile_controls* c = Start();
  EXPECT_FALSE(c->shown());
  Touch(550, 380);
  EXPECT_FALSE(rt::Keyboard_Check(kTouchKeyZ));
  Release();
  rt::Input_InjectTouchScreen(true);
  rt::Game_Frame();
  EXPECT_TRUE(c->shown());
  Touch(550, 380);
  EXPECT_TRUE(rt::Keyboard_Check(kTouchKeyZ));
  // Unplugged, the areas go with the controls; the key lets go when the next frame begins.
  rt::Input_InjectTouchScreen(false);
  rt::Game_Frame();
  EXPECT_FALSE(c->shown());
  rt::Game_Frame();
  EXPECT_FALSE(rt::Keyboard_Check(kTouchKeyZ));
  EXPECT_TRUE(rt::Keyboard_CheckReleased(kTouchKeyZ));
}

}  // namespace
}  // namespace hm
