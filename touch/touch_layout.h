#pragma once
// The shape of the controls: picture sizes in base units (times the control's scale), where a
// dragging finger holds each control, the limits and steps of the settings, and the six
// buttons with their fields, keys and pictures.

#include "core/named_sprite.h"
#include "touch/mobile_controls.h"
#include "touch/touch_keys.h"

namespace hm {

constexpr double kTouchButtonWidth = 27, kTouchButtonHeight = 29;
constexpr double kTouchSettingsWidth = 19, kTouchSettingsHeight = 25;
constexpr double kTouchStickSize = 59;
// The knob (41 units) centred on the base, and where it sits under a finger.
constexpr double kTouchKnobCentred = 9;
constexpr double kTouchKnobGrip = 21;
// A dragged control keeps the finger this far right of and below its corner.
constexpr double kTouchButtonGripX = 19.5, kTouchButtonGripY = 18;
constexpr double kTouchStickGrip = 29.5;

constexpr double kTouchScaleMin = 1, kTouchScaleMax = 4, kTouchScaleStep = 0.1;
constexpr double kTouchOpacityMin = 0.1, kTouchOpacityMax = 1, kTouchOpacityStep = 0.05;

struct TouchButton {
  double mobile_controls::*x;
  double mobile_controls::*y;
  int key;     // held while touched in play
  int handle;  // held while touched, for dragging in the settings mode
  NamedSprite sprite;
};

inline const TouchButton kTouchButtons[] = {
    {&mobile_controls::zx, &mobile_controls::zy, kTouchKeyZ, kTouchKeyHandleZ,
     NamedSprite("spr_z_button")},
    {&mobile_controls::xx, &mobile_controls::xy, kTouchKeyX, kTouchKeyHandleX,
     NamedSprite("spr_x_button")},
    {&mobile_controls::cx, &mobile_controls::cy, kTouchKeyC, kTouchKeyHandleC,
     NamedSprite("spr_c_button")},
    {&mobile_controls::gkx, &mobile_controls::gky, kTouchKey1, kTouchKeyHandle1,
     NamedSprite("spr_1_button")},
    {&mobile_controls::rx, &mobile_controls::ry, kTouchKey2, kTouchKeyHandle2,
     NamedSprite("spr_2_button")},
    {&mobile_controls::px, &mobile_controls::py, kTouchKey3, kTouchKeyHandle3,
     NamedSprite("spr_3_button")},
};

}  // namespace hm
