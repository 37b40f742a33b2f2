#pragma once
// The touch layout file: INI, one section "CONFIG" with 18 numbers named after the fields of
// `mobile_controls` they hold, written in the order of kTouchConfigKeys.
//
// Reading never fails. A missing file leaves every field as it is, quietly. A key that is
// missing, is no finite number, or lies outside what the controls can use leaves its field as
// it is, and all such keys of one file are named in one debug line. Usable means: a scale
// from 1 to 4, an opacity from 0.1 to 1, a look of 0 or 1, and a control that still touches
// the screen at its scale, so a finger can reach it and drag it back.

#include <string>

#include "touch/mobile_controls.h"

namespace hm {

constexpr const char* kTouchConfigSection = "CONFIG";

// What a key holds, which decides the values a file may give it.
enum class TouchConfigKind { kButtonX, kButtonY, kStickX, kStickY, kScale, kLook, kOpacity };

struct TouchConfigKey {
  const char* name;
  double mobile_controls::*field;
  TouchConfigKind kind;
};

inline constexpr TouchConfigKey kTouchConfigKeys[] = {
    {"zx", &mobile_controls::zx, TouchConfigKind::kButtonX},
    {"zy", &mobile_controls::zy, TouchConfigKind::kButtonY},
    {"xx", &mobile_controls::xx, TouchConfigKind::kButtonX},
    {"xy", &mobile_controls::xy, TouchConfigKind::kButtonY},
    {"cx", &mobile_controls::cx, TouchConfigKind::kButtonX},
    {"cy", &mobile_controls::cy, TouchConfigKind::kButtonY},
    {"rx", &mobile_controls::rx, TouchConfigKind::kButtonX},
    {"ry", &mobile_controls::ry, TouchConfigKind::kButtonY},
    {"px", &mobile_controls::px, TouchConfigKind::kButtonX},
    {"py", &mobile_controls::py, TouchConfigKind::kButtonY},
    {"gkx", &mobile_controls::gkx, TouchConfigKind::kButtonX},
    {"gky", &mobile_controls::gky, TouchConfigKind::kButtonY},
    {"analog_posx", &mobile_controls::analog_posx, TouchConfigKind::kStickX},
    {"analog_posy", &mobile_controls::analog_posy, TouchConfigKind::kStickY},
    {"button_scale", &mobile_controls::button_scale, TouchConfigKind::kScale},
    {"analog_scale", &mobile_controls::analog_scale, TouchConfigKind::kScale},
    {"joystick_type", &mobile_controls::joystick_type, TouchConfigKind::kLook},
    {"controls_opacity", &mobile_controls::controls_opacity, TouchConfigKind::kOpacity},
};

// Reads the keys the file holds into `c`; false when there is no file.
bool TouchConfig_Load(mobile_controls& c, const std::string& path);
// Reads the keys from INI text (`source` names it in the debug line).
void TouchConfig_Read(mobile_controls& c, const std::string& text, const std::string& source);
// Writes the 18 keys atomically; false (with a debug line) when the file cannot be written.
bool TouchConfig_Save(const mobile_controls& c, const std::string& path);

}  // namespace hm
