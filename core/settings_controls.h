#pragma once
// The player's controls, kept in the settings table beside the other settings. Every default
// binding (core/input_defaults.h) keeps its place in binding order and takes the key or pad
// button the player chose for it. Each button has one binding per device that the settings
// room rebinds, its main one: on the keyboard the last key of the button (the letters Z, X
// and C, the arrows: Enter, Shift and Ctrl stay beside them), on the pad the first button (A,
// B, Y, the D-pad: Start and the stick stay). A key already used by another binding of the
// same device changes places with the old one, so no key ever does two jobs by a rebinding.

#include <string>

namespace hm {

// The key code or pad button of a binding slot (core/flag_slots.h: SETTINGS_BINDING_0),
// the player's when valid, else the default's; -1 when the slot is no binding.
int SettingsControls_Get(int slot);
// The slot of the main binding of `input` (INPUT_UP ... INPUT_MENU) on a device kind
// (INPUT_TYPE_KEYBOARD or INPUT_TYPE_GAMEPAD); -1 when there is none.
int SettingsControls_MainSlot(int input, int type);
// Every binding of `input` on that device, main first, by name ("Z, ENTER").
std::string SettingsControls_Describe(int input, int type);
// Whether the player may bind the key or pad button: the function keys F1 to F5 and Escape
// belong to the game itself.
bool SettingsControls_CanBind(int type, int code);
// Gives the main binding of `input` on the device `code`; another binding of that device that
// held `code` takes the main one's old code. False, changing nothing, for a code that cannot
// be bound. Applies the controls and writes the settings file.
bool SettingsControls_Rebind(int input, int type, int code);
// Every binding back to its default; applies and writes the settings file.
void SettingsControls_Reset();
// Unbinds the seven buttons and binds them again, in the default order with the player's codes.
void SettingsControls_Apply();
// Drops every binding slot that holds no valid code; how many were dropped.
int SettingsControls_Validate();

}  // namespace hm
