#pragma once
// Gamepad buttons and axes as the input snapshot numbers them, and their names for input
// scripts. Buttons follow SDL's game-controller layout (A is the bottom face button, B the
// right one, whatever the label on a given pad), so a pad SDL knows reads the same everywhere.
// The left stick also counts as four buttons: pushed past the dead zone it holds the button of
// its direction, so menus and the heart take the stick as they take the D-pad.

#include <string>
#include <string_view>

namespace rt {

enum PadButton : int {
  kPadA = 0,
  kPadB = 1,
  kPadX = 2,
  kPadY = 3,
  kPadBack = 4,
  kPadGuide = 5,
  kPadStart = 6,
  kPadLeftStickClick = 7,
  kPadRightStickClick = 8,
  kPadLeftShoulder = 9,
  kPadRightShoulder = 10,
  kPadUp = 11,
  kPadDown = 12,
  kPadLeft = 13,
  kPadRight = 14,
  // The left stick's directions, after the buttons SDL knows (0 to 20).
  kPadStickUp = 24,
  kPadStickDown = 25,
  kPadStickLeft = 26,
  kPadStickRight = 27,
};

enum PadAxis : int {
  kPadAxisLeftX = 0,
  kPadAxisLeftY = 1,
  kPadAxisRightX = 2,
  kPadAxisRightY = 3,
  kPadAxisLeftTrigger = 4,
  kPadAxisRightTrigger = 5,
  kPadAxisCount = 6,
};

// A stick direction holds its button once the stick is pushed at least this far (of 1) along
// its axis; nearer the centre the stick is neutral, so a worn stick's drift presses nothing.
inline constexpr double kStickDeadZone = 0.5;

// The pad number that matches any connected pad, for bindings that should work with whichever
// pad is plugged in.
inline constexpr int kAnyGamepad = -1;

// "A", "B", "X", "Y", "BACK", "GUIDE", "START", "LS", "RS", "LB", "RB", "UP", "DOWN", "LEFT",
// "RIGHT", "STICKUP", "STICKDOWN", "STICKLEFT", "STICKRIGHT" (any case), or a number; -1 when
// unknown.
int PadButton_FromName(std::string_view name);
std::string PadButton_Name(int button);
// "LEFTX", "LEFTY", "RIGHTX", "RIGHTY", "LT", "RT"; -1 when unknown.
int PadAxis_FromName(std::string_view name);
std::string PadAxis_Name(int axis);

}  // namespace rt
