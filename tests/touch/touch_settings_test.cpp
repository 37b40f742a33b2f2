// The settings page: the arrows of each row within their limits, the look, and reset.

#include "touch/touch_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "touch/touch_layout.h"

namespace hm {
namespace {

// Taps the settings page through TouchSettings_Tap and checks the fields of a plain
// mobile_controls afterwards, with no world started and no frame run. These two x positions fall
// inside the left and right arrows, and y chooses the row, so one pair serves the scales, the
// opacity and the look. SameLayout compares positions, scales and opacity, while joystick_type is
// checked on its own.
constexpr double kLeftArrow = 464, kRightArrow = 536;

struct LimitCase {
  const char* name;
  double row;
  double mobile_controls::*field;
  double low, high, step;
};

class SettingLimits : public ::testing::TestWithParam<LimitCase> {};

// Steps of 0.1 and 0.05 add up to the limit exactly and never pass it, however often tapped.
TEST_P(SettingLimits, ArrowsStepWithinTheLimits) {
  const LimitCase& p = GetParam();
  mobile_controls c;
  const double start = c.*p.field;
  TouchSettings_Tap(c, kRightArrow, p.row + 9);
  // A single step may differ by a few units of rounding, but the limits below must be met exactly.
  EXPECT_DOUBLE_EQ(c.*p.field, start + p.step);
  // Far more taps than the range holds: 1 to 4 in steps of 0.1 takes 30, and 0.1 to 1 in steps of
  // 0.05 takes 18. The remaining taps must leave the value at the limit.
  for (int i = 0; i < 100; ++i) TouchSettings_Tap(c, kRightArrow, p.row + 9);
  EXPECT_EQ(c.*p.field, p.high);
  for (int i = 0; i < 100; ++i) TouchSettings_Tap(c, kLeftArrow, p.row + 9);
  EXPECT_EQ(c.*p.field, p.low);
  // Both edges of the arrows and of the row count.
  TouchSettings_Tap(c, kTouchArrowRightStart, p.row);
  TouchSettings_Tap(c, kTouchArrowRightEnd, p.row + kTouchRowHeight);
  // Both edge taps must count: from a low of 1 the scale ends at 1.2, and one ignored tap would
  // leave 1.1.
  EXPECT_DOUBLE_EQ(c.*p.field, p.low + 2 * p.step);
}

INSTANTIATE_TEST_SUITE_P(
    Touch, SettingLimits,
    ::testing::Values(
        LimitCase{"ButtonScale", kTouchRowButtonScale, &mobile_controls::button_scale, 1, 4, 0.1},
        LimitCase{"StickScale", kTouchRowStickScale, &mobile_controls::analog_scale, 1, 4, 0.1},
        LimitCase{"Opacity", kTouchRowOpacity, &mobile_controls::controls_opacity, 0.1, 1, 0.05}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// Leaves out joystick_type, so a change of the look alone still counts as the same layout.
bool SameLayout(const mobile_controls& a, const mobile_controls& b) {
  for (const TouchButton& button : kTouchButtons) {
    if (a.*button.x != b.*button.x || a.*button.y != b.*button.y) return false;
  }
  return a.analog_posx == b.analog_posx && a.analog_posy == b.analog_posy &&
         a.button_scale == b.button_scale && a.analog_scale == b.analog_scale &&
         a.controls_opacity == b.controls_opacity;
}

TEST(TouchSettings, TheLookArrowsChangeOnlyTheLook) {
  mobile_controls c;
  const mobile_controls before;
  TouchSettings_Tap(c, kRightArrow, kTouchRowLook + 9);
  EXPECT_EQ(c.joystick_type, 1);
  TouchSettings_Tap(c, kRightArrow, kTouchRowLook + 9);
  EXPECT_EQ(c.joystick_type, 1);
  EXPECT_TRUE(SameLayout(c, before));
  TouchSettings_Tap(c, kLeftArrow, kTouchRowLook + 9);
  EXPECT_EQ(c.joystick_type, 0);
  EXPECT_TRUE(SameLayout(c, before));
}

TEST(TouchSettings, TapsBesideTheArrowsChangeNothing) {
  const mobile_controls before;
  // (500, 84) lies between the arrows, 459 and 542 lie beyond their outer sides, and 464 is an
  // arrow's x at a height where no row answers.
  for (const auto& [x, y] :
       {std::pair{500.0, 84.0}, std::pair{459.0, 84.0}, std::pair{542.0, 130.0},
        std::pair{464.0, 100.0}, std::pair{240.0, 420.0}, std::pair{300.0, 437.0}}) {
    mobile_controls c;
    TouchSettings_Tap(c, x, y);
    EXPECT_TRUE(SameLayout(c, before)) << x << ", " << y;
    EXPECT_EQ(c.joystick_type, before.joystick_type);
  }
}

TEST(TouchSettings, ResetMovesTheButtonsBackAndLeavesTheStick) {
  const mobile_controls defaults;
  mobile_controls c;
  for (const TouchButton& b : kTouchButtons) {
    c.*b.x = 100;
    c.*b.y = 200;
  }
  // The reset must keep these, so the checks at the end compare them with the values set here, not
  // with the defaults.
  c.analog_posx = 300;
  c.analog_posy = 50;
  c.button_scale = 2;
  c.analog_scale = 1.5;
  c.joystick_type = 1;
  c.controls_opacity = 0.8;
  TouchSettings_Tap(c, kTouchResetX, kTouchResetY);
  for (const TouchButton& b : kTouchButtons) {
    EXPECT_EQ(c.*b.x, defaults.*b.x);
    EXPECT_EQ(c.*b.y, defaults.*b.y);
  }
  EXPECT_EQ(c.analog_posx, 300);
  EXPECT_EQ(c.analog_posy, 50);
  EXPECT_EQ(c.button_scale, 2);
  EXPECT_EQ(c.analog_scale, 1.5);
  EXPECT_EQ(c.joystick_type, 1);
  EXPECT_EQ(c.controls_opacity, 0.8);
}

}  // namespace
}  // namespace hm
