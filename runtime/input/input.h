#pragma once
// A per-frame snapshot of the input devices: keyboard (virtual-key codes), gamepad buttons
// and axes per pad, mouse buttons, and touch. Touch areas registered here act as keyboard keys that
// read as held while a finger is on them. Devices never change state in the middle of a
// frame: events (from SDL, tests, the simulator or a demo) queue up and are applied together
// by Input_BeginFrame at the start of the next frame. A button that goes down and up within
// one frame reads as pressed and released, and not down.

#include <functional>

namespace rt {

constexpr int kGamepadButtonCount = 32;
constexpr int kMouseButtonCount = 8;
constexpr int kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 3;

// Queue device events for the next snapshot.
void Input_InjectKey(int key, bool down);
void Input_InjectGamepadButton(int pad, int button, bool down);
void Input_InjectGamepadConnected(int pad, bool connected);
// An axis of a pad (pad.h: PadAxis) at `value`, -1 to 1 (clamped); the left stick's position
// also holds its direction buttons.
void Input_InjectGamepadAxis(int pad, int axis, double value);
void Input_InjectMouseButton(int button, bool down);
void Input_InjectMouseMove(double gui_x, double gui_y);
// A finger touching (or moving) at screen-space coordinates, or lifted (`down` false).
void Input_InjectTouch(long long finger, double gui_x, double gui_y, bool down);
// Whether the platform has a touch screen (a touchpad does not count). The window build's
// event pump keeps it current, so a screen plugged in while the game runs shows up here.
void Input_InjectTouchScreen(bool present);

// Applies the queued events: the state every query reports until the next call.
void Input_BeginFrame();
// Everything up, nothing queued, no touch areas (a fresh start).
void Input_Reset();

bool Keyboard_Check(int key);
bool Keyboard_CheckPressed(int key);
bool Keyboard_CheckReleased(int key);
// True when any key is down.
bool Keyboard_CheckAny();

// Buttons as pad.h numbers them. `pad` kAnyGamepad (pad.h) asks every connected pad.
bool Gamepad_IsConnected(int pad);
bool Gamepad_Check(int pad, int button);
bool Gamepad_CheckPressed(int pad, int button);
bool Gamepad_CheckReleased(int pad, int button);
// -1 to 1; 0 for a pad or axis that does not exist.
double Gamepad_GetAxis(int pad, int axis);

bool Mouse_Check(int button);
bool Mouse_CheckPressed(int button);
bool Mouse_CheckReleased(int button);
double Mouse_GetX();
double Mouse_GetY();

// A rectangle in screen-space coordinates that holds `key` down while touched; returns its
// handle. Areas may overlap and several may share a key.
int Touch_AddArea(int key, double x1, double y1, double x2, double y2);
bool Touch_RemoveArea(int handle);
void Touch_ClearAreas();
// The first finger still on the screen, in screen-space coordinates; once every finger is
// up, where the last first finger was last seen (0, 0 before any touch).
bool Touch_IsActive();
double Touch_GetX();
double Touch_GetY();
// True when the first finger went down in this frame, also when it was lifted again within
// the frame (Touch_GetX/Y then say where it tapped). A second finger joining is no press.
bool Touch_CheckPressed();
bool Touch_HasScreen();

}  // namespace rt
