#pragma once
// Logical buttons. The game asks for one of seven buttons, each bound to keys, gamepad buttons
// or mouse buttons, never for a device directly (the function keys aside). A button's state is
// worked out afresh at every call from the devices' state of the current frame; an override
// forces it whatever the devices say (demo playback uses that).

namespace hm {

constexpr int INPUT_UP = 0;
constexpr int INPUT_DOWN = 1;
constexpr int INPUT_LEFT = 2;
constexpr int INPUT_RIGHT = 3;
constexpr int INPUT_CONFIRM = 4;
constexpr int INPUT_CANCEL = 5;
constexpr int INPUT_MENU = 6;

// Binding kinds: `device` is the gamepad index for INPUT_TYPE_GAMEPAD and ignored otherwise.
constexpr int INPUT_TYPE_KEYBOARD = 0;
constexpr int INPUT_TYPE_GAMEPAD = 1;
constexpr int INPUT_TYPE_MOUSE = 2;

constexpr int INPUT_STATE_NONE = 0;
constexpr int INPUT_STATE_HELD = 1;      // down, and already down before this frame
constexpr int INPUT_STATE_PRESSED = 2;   // went down in this frame
constexpr int INPUT_STATE_RELEASED = 3;  // went up in this frame

// Starts with no bindings and no overrides; true.
bool Input_Init();
// Unbinds every button and drops every override; true.
bool Input_Uninit();

// Appends a binding to the button's list (a button may be bound any number of times, the
// same key twice included); false for an unknown binding kind.
bool Input_Bind(int input, int type, int device, int button);
// Removes every binding of the button; false when it has none.
bool Input_Unbind(int input);

// The override when there is one; else, over the bindings in binding order, the last one
// showing any activity decides (within one binding released beats pressed beats held).
int Input_GetState(int input);
bool Input_IsHeld(int input);  // held or pressed
bool Input_IsPressed(int input);
bool Input_IsReleased(int input);

// Stores or replaces the button's forced state; true.
bool Input_SetStateOverride(int input, int state);
// False when the button had no override.
bool Input_RemoveStateOverride(int input);

}  // namespace hm
