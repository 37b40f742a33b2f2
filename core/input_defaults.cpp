/*
 * Holds the default controls as one constant table, which callers can read as a span or have bound
 * row by row through Input_Bind.
 */
#include "core/input_defaults.h"

#include "core/input.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"

namespace hm {
namespace {

constexpr DefaultBinding Key(int input, int key) { return {input, INPUT_TYPE_KEYBOARD, 0, key}; }
constexpr DefaultBinding Pad(int input, int button) {
  return {input, INPUT_TYPE_GAMEPAD, rt::kAnyGamepad, button};
}

// A row's place among its button's bindings of the same kind fixes its settings slot: Shift is 100
// + 5 * 20 + 0 * 10 + 0 = 200, X is 201. Reordering them would mix up saved controls.
constexpr DefaultBinding kDefaults[] = {
    Key(INPUT_CONFIRM, rt::kKeyEnter), Key(INPUT_CONFIRM, rt::Key_Letter('Z')),
    Key(INPUT_CANCEL, rt::kKeyShift),  Key(INPUT_CANCEL, rt::Key_Letter('X')),
    Key(INPUT_MENU, rt::kKeyControl),  Key(INPUT_MENU, rt::Key_Letter('C')),
    Key(INPUT_UP, rt::kKeyUp),         Key(INPUT_DOWN, rt::kKeyDown),
    Key(INPUT_LEFT, rt::kKeyLeft),     Key(INPUT_RIGHT, rt::kKeyRight),
    Pad(INPUT_CONFIRM, rt::kPadA),     Pad(INPUT_CANCEL, rt::kPadB),
    Pad(INPUT_MENU, rt::kPadY),        Pad(INPUT_MENU, rt::kPadStart),
    Pad(INPUT_UP, rt::kPadUp),         Pad(INPUT_UP, rt::kPadStickUp),
    Pad(INPUT_DOWN, rt::kPadDown),     Pad(INPUT_DOWN, rt::kPadStickDown),
    Pad(INPUT_LEFT, rt::kPadLeft),     Pad(INPUT_LEFT, rt::kPadStickLeft),
    Pad(INPUT_RIGHT, rt::kPadRight),   Pad(INPUT_RIGHT, rt::kPadStickRight),
};

}  // namespace

std::span<const DefaultBinding> Input_DefaultBindings() { return kDefaults; }

// Input_Bind appends, so calling this again without unbinding first leaves every binding in the
// lists twice.
void Input_BindDefaults() {
  for (const DefaultBinding& b : kDefaults) Input_Bind(b.input, b.type, b.device, b.button);
}

}  // namespace hm
