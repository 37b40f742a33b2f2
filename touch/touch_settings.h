#pragma once
// The settings page of the touch controls: the rows of arrows that change the button size,
// the stick size, the stick's look and the opacity, and the reset button. The page's pictures
// lie at fixed places; mobile_controls_draw.cpp draws them there.

#include "touch/mobile_controls.h"

namespace hm {

// The arrow pair of every row, and the reset button, in screen space.
constexpr double kTouchArrowsX = 459.5;
constexpr double kTouchArrowLeftEnd = 469.5;
constexpr double kTouchArrowRightStart = 531.5, kTouchArrowRightEnd = 541.5;
constexpr double kTouchRowHeight = 18;
constexpr double kTouchRowButtonScale = 75, kTouchRowStickScale = 121, kTouchRowLook = 167,
                 kTouchRowOpacity = 213;
constexpr double kTouchResetX = 241, kTouchResetY = 412.25;
constexpr double kTouchResetWidth = 158, kTouchResetHeight = 24;

// A tap on the page at (tx, ty): an arrow steps its setting within its limits; the reset
// button puts the six buttons back at their default places and leaves the stick's place, the
// sizes, the look and the opacity alone. Anywhere else nothing changes.
void TouchSettings_Tap(mobile_controls& c, double tx, double ty);

}  // namespace hm
