#include "touch/mobile_controls.h"

#include "runtime/data/save_folder.h"
#include "runtime/input/input.h"
#include "touch/touch_config.h"
#include "touch/touch_layout.h"
#include "touch/touch_settings.h"
#include "touch/touch_visibility.h"

namespace hm {
namespace {

constexpr double kEditOpened = 1;
constexpr double kEditClosed = 3;
constexpr double kCoverFade = 0.4;
constexpr double kPageFade = 0.9;

}  // namespace

void mobile_controls::DeclareFields(rt::FieldList<mobile_controls>& fields) {
  RT_FIELDS(fields, zx, zy, xx, xy, cx, cy, gkx, gky, rx, ry, px, py, button_scale, analog_posx,
            analog_posy, analog_scale, joystick_type, controls_opacity, settingsx, settingsy,
            arrowkeys_area_size, arrowkeys_back_area_size, edit, black_fade, text_black_fade,
            analog_center_x, analog_center_y, settings_num_x);
}

// The fields start at their defaults; the file replaces what it holds. The screen-space system
// is always 640 x 480 here, so there is nothing to set for it.
void mobile_controls::OnCreate() {
  persistent = true;
  depth = kTouchControlsDepth;
  // Centred on the default stick; the first step centres it on the stick the file placed.
  analog_center_x = analog_posx + kTouchKnobCentred * analog_scale;
  analog_center_y = analog_posy + kTouchKnobCentred * analog_scale;
  TouchConfig_Load(*this, rt::SaveFolder_File(kTouchConfigFile));
}

void mobile_controls::OnRoomStart() {
  _shown = Touch_IsShown();
  if (_shown) {
    RegisterAreas();
  } else {
    RemoveAreas();
  }
}

void mobile_controls::OnCleanUp() { RemoveAreas(); }

void mobile_controls::OnStep() {
  FollowShown();
  if (!_shown) return;
  MoveKnob();
  if (rt::Keyboard_CheckPressed(kTouchKeySettings)) PressSettings();
  if (edit == 0) return;
  RegisterAreas();
  Drag();
  if (rt::Touch_CheckPressed()) {
    TouchSettings_Tap(*this, rt::Touch_GetX(), rt::Touch_GetY());
  } else if (rt::Mouse_CheckPressed(rt::kMouseLeft)) {
    TouchSettings_Tap(*this, rt::Mouse_GetX(), rt::Mouse_GetY());
  }
}

// A touch screen plugged in (or forced) while playing shows the controls from this frame on.
void mobile_controls::FollowShown() {
  const bool shown = Touch_IsShown();
  if (shown == _shown) return;
  _shown = shown;
  if (_shown) {
    RegisterAreas();
  } else {
    RemoveAreas();
  }
}

// The knob follows the finger on each axis while the finger is over the base on that axis and
// keeps its last place on the other; let go, it returns to the centre.
void mobile_controls::MoveKnob() {
  const double a = analog_scale;
  if (rt::Keyboard_Check(kTouchKeyStick) && rt::Touch_IsActive()) {
    const double tx = rt::Touch_GetX(), ty = rt::Touch_GetY();
    const double size = kTouchStickSize * a;
    if (tx >= analog_posx && tx <= analog_posx + size) analog_center_x = tx - kTouchKnobGrip * a;
    if (ty >= analog_posy && ty <= analog_posy + size) analog_center_y = ty - kTouchKnobGrip * a;
  } else {
    analog_center_x = analog_posx + kTouchKnobCentred * a;
    analog_center_y = analog_posy + kTouchKnobCentred * a;
  }
}

// Opens the settings mode on the first press and saves and closes it on the third.
void mobile_controls::PressSettings() {
  edit += 1;
  if (edit == kEditOpened) {
    black_fade = kCoverFade;
    text_black_fade = kPageFade;
  } else if (edit >= kEditClosed) {
    TouchConfig_Save(*this, rt::SaveFolder_File(kTouchConfigFile));
    black_fade = 0;
    text_black_fade = 0;
    edit = 0;
    RegisterAreas();
  }
}

// Only a finger drags: a keyboard key of a handle's code held alone moves nothing.
void mobile_controls::Drag() {
  if (!rt::Touch_IsActive()) return;
  const double tx = rt::Touch_GetX(), ty = rt::Touch_GetY();
  const double s = button_scale;
  for (const TouchButton& b : kTouchButtons) {
    if (!rt::Keyboard_Check(b.handle)) continue;
    this->*b.x = tx - kTouchButtonGripX * s;
    this->*b.y = ty - kTouchButtonGripY * s;
  }
  if (rt::Keyboard_Check(kTouchKeyHandleStick)) {
    analog_posx = tx - kTouchStickGrip * analog_scale;
    analog_posy = ty - kTouchStickGrip * analog_scale;
  }
}

// All of them are replaced, the settings button's too: areas are read only when a frame
// begins, so a finger on the settings button keeps holding its key without a new press, and
// exactly one settings area exists at any time.
void mobile_controls::RegisterAreas() {
  RemoveAreas();
  const bool playing = edit == 0;
  const std::array<TouchArea, kTouchAreaCount> areas = TouchControls_Areas(*this);
  for (size_t i = 0; i < areas.size(); ++i) {
    const TouchArea& a = areas[i];
    if (a.always || playing) _areas[i] = rt::Touch_AddArea(a.key, a.x, a.y, a.x + a.w, a.y + a.h);
  }
}

void mobile_controls::RemoveAreas() {
  for (int& handle : _areas) {
    if (handle != 0) rt::Touch_RemoveArea(handle);
    handle = 0;
  }
}

}  // namespace hm
