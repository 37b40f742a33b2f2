/*
 * Maps abstract input numbers to keys, gamepad buttons and mouse buttons. Input_Bind adds to an
 * input's list, Input_GetState reduces that list to a single state, and the three Input_Is
 * functions test that state. An override, when set, replaces whatever the devices report. Bindings
 * and overrides share one static table object, which Input_Init and Input_Uninit both empty.
 */
#include "core/input.h"

#include <map>
#include <vector>

#include "runtime/input/input.h"

namespace hm {
namespace {

struct Binding {
  int type = INPUT_TYPE_KEYBOARD;
  int device = 0;
  int button = 0;
};

struct Device {
  bool down = false;
  bool pressed = false;
  bool released = false;
};

// `_zel_input` and `_zel_input_state_override`.
struct InputTables {
  std::map<int, std::vector<Binding>> bindings;
  std::map<int, int> overrides;
};

InputTables& Tables() {
  static InputTables tables;
  return tables;
}

// The device number matters for gamepads only. The default case is the keyboard, as Input_Bind
// lets no other type through.
Device Read(const Binding& b) {
  switch (b.type) {
    case INPUT_TYPE_GAMEPAD:
      return {rt::Gamepad_Check(b.device, b.button), rt::Gamepad_CheckPressed(b.device, b.button),
              rt::Gamepad_CheckReleased(b.device, b.button)};
    case INPUT_TYPE_MOUSE:
      return {rt::Mouse_Check(b.button), rt::Mouse_CheckPressed(b.button),
              rt::Mouse_CheckReleased(b.button)};
    default:
      return {rt::Keyboard_Check(b.button), rt::Keyboard_CheckPressed(b.button),
              rt::Keyboard_CheckReleased(b.button)};
  }
}

}  // namespace

bool Input_Init() {
  Tables() = InputTables();
  return true;
}

bool Input_Uninit() {
  Tables() = InputTables();
  return true;
}

bool Input_Bind(int input, int type, int device, int button) {
  if (type != INPUT_TYPE_KEYBOARD && type != INPUT_TYPE_GAMEPAD && type != INPUT_TYPE_MOUSE)
    return false;
  Tables().bindings[input].push_back({type, device, button});
  return true;
}

bool Input_Unbind(int input) { return Tables().bindings.erase(input) > 0; }

int Input_GetState(int input) {
  const InputTables& t = Tables();
  auto forced = t.overrides.find(input);
  // An override holds until it is removed, even for an input without bindings; one of
  // INPUT_STATE_NONE silences the devices.
  if (forced != t.overrides.end()) return forced->second;
  auto list = t.bindings.find(input);
  if (list == t.bindings.end()) return INPUT_STATE_NONE;
  int state = INPUT_STATE_NONE;
  for (const Binding& b : list->second) {
    const Device d = Read(b);
    // Later tests win, so within a binding released beats pressed and pressed beats held. Across
    // bindings the last active one decides: with the first key released and the second held, the
    // result is held. An idle binding changes nothing.
    if (d.down) state = INPUT_STATE_HELD;
    if (d.pressed) state = INPUT_STATE_PRESSED;
    if (d.released) state = INPUT_STATE_RELEASED;
  }
  return state;
}

bool Input_IsHeld(int input) {
  const int state = Input_GetState(input);
  // The frame of the press counts as held; the frame of the release does not.
  return state == INPUT_STATE_HELD || state == INPUT_STATE_PRESSED;
}

bool Input_IsPressed(int input) { return Input_GetState(input) == INPUT_STATE_PRESSED; }

bool Input_IsReleased(int input) { return Input_GetState(input) == INPUT_STATE_RELEASED; }

bool Input_SetStateOverride(int input, int state) {
  Tables().overrides[input] = state;
  return true;
}

bool Input_RemoveStateOverride(int input) { return Tables().overrides.erase(input) > 0; }

}  // namespace hm
