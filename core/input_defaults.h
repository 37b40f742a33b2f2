#pragma once
// The bindings the world makes at every start: the keyboard's (arrows, Enter and Z, Shift
// and X, Ctrl and C) and then the gamepad's, on whichever pad is plugged in (A confirm,
// B cancel, Y and Start menu, the D-pad and the left stick the four directions). Keys come
// first, so the keyboard's binding order between two keys of one button is kept; a pad's
// activity in the same frame is read after them.

#include <span>

namespace hm {

struct DefaultBinding {
  int input;   // INPUT_UP ... INPUT_MENU
  int type;    // INPUT_TYPE_KEYBOARD or INPUT_TYPE_GAMEPAD
  int device;  // 0 for keys; the pad number (rt::kAnyGamepad) for pad buttons
  int button;  // key code or pad button
};

// Every default binding, in binding order.
std::span<const DefaultBinding> Input_DefaultBindings();
// Makes every default binding.
void Input_BindDefaults();

}  // namespace hm
