/*
 * Gives every default binding a slot in the settings flag table, where a stored code replaces only
 * the key or button of that binding. Slots are worked out from the default list on each call, so
 * no copy of the player's choices is kept here. Rebinding and resetting write the table, rebuild
 * the live bindings from it and save the file. At start-up Settings_Load runs the validation, then
 * Settings_Apply the binding.
 */
#include "core/settings_controls.h"

#include <optional>
#include <span>

#include "core/flag.h"
#include "core/input.h"
#include "core/input_defaults.h"
#include "core/settings.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"

namespace hm {
namespace {

constexpr int kInputCount = INPUT_MENU + 1;

struct Entry {
  const DefaultBinding* binding = nullptr;
  int slot = -1;
};

// The slot of every default binding, by its button, device kind and place among the bindings
// of that button and kind.
int SlotOf(std::span<const DefaultBinding> all, size_t index) {
  // The place depends on the order of the defaults, so reordering the bindings of one button and
  // kind would hand a saved code to a different binding.
  const DefaultBinding& b = all[index];
  int place = 0;
  for (size_t i = 0; i < index; ++i) {
    if (all[i].input == b.input && all[i].type == b.type) ++place;
  }
  // Each button has 20 slots, 10 per device kind, so an eleventh binding of one kind would run
  // into the next block. Input 2, type 1, second binding gives SETTINGS_BINDING_0 + 40 + 10 + 1.
  return SETTINGS_BINDING_0 + b.input * 20 + b.type * 10 + place;
}

std::optional<Entry> FindSlot(int slot) {
  const auto all = Input_DefaultBindings();
  for (size_t i = 0; i < all.size(); ++i) {
    if (SlotOf(all, i) == slot) return Entry{&all[i], slot};
  }
  return std::nullopt;
}

bool Valid(int type, const rt::Value& value) {
  const double* number = std::get_if<double>(&value);
  if (!number || *number != static_cast<int>(*number)) return false;
  return SettingsControls_CanBind(type, static_cast<int>(*number));
}

}  // namespace

bool SettingsControls_CanBind(int type, int code) {
  if (type == INPUT_TYPE_GAMEPAD) return code >= 0 && code < rt::kGamepadButtonCount;
  if (type != INPUT_TYPE_KEYBOARD || code <= 0 || code >= rt::kKeyCount) return false;
  // The world reads F4, F5 and Escape straight from the keyboard, so a button bound to one would
  // also toggle full screen, restart or count towards quitting.
  return code != rt::kKeyEscape && !(code >= rt::Key_F(1) && code <= rt::Key_F(5));
}

int SettingsControls_Get(int slot) {
  const std::optional<Entry> e = FindSlot(slot);
  if (!e) return -1;
  const rt::Value value =
      Flag_Get(FLAG_SETTINGS, slot, rt::Value(static_cast<double>(e->binding->button)));
  return Valid(e->binding->type, value) ? static_cast<int>(std::get<double>(value))
                                        : e->binding->button;
}

int SettingsControls_MainSlot(int input, int type) {
  const auto all = Input_DefaultBindings();
  int main = -1;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].input != input || all[i].type != type) continue;
    main = SlotOf(all, i);
    if (type == INPUT_TYPE_GAMEPAD) break;  // the pad's first; the keyboard's last
  }
  return main;
}

std::string SettingsControls_Describe(int input, int type) {
  const int main = SettingsControls_MainSlot(input, type);
  if (main < 0) return "";
  auto name = [type](int code) {
    return type == INPUT_TYPE_GAMEPAD ? rt::PadButton_Name(code) : rt::Key_Name(code);
  };
  std::string text = name(SettingsControls_Get(main));
  const auto all = Input_DefaultBindings();
  for (size_t i = 0; i < all.size(); ++i) {
    const int slot = SlotOf(all, i);
    if (all[i].input == input && all[i].type == type && slot != main) {
      text += ", " + name(SettingsControls_Get(slot));
    }
  }
  return text;
}

bool SettingsControls_Rebind(int input, int type, int code) {
  const int main = SettingsControls_MainSlot(input, type);
  if (main < 0 || !SettingsControls_CanBind(type, code)) return false;
  // Read before any write, since the other binding receives it: with Z as main and X on another
  // button, choosing X leaves Z there.
  const int old = SettingsControls_Get(main);
  const auto all = Input_DefaultBindings();
  for (size_t i = 0; i < all.size(); ++i) {
    const int slot = SlotOf(all, i);
    // Compares the codes in effect, so a binding still on its default counts as a holder too.
    if (all[i].type == type && slot != main && SettingsControls_Get(slot) == code) {
      Flag_Set(FLAG_SETTINGS, slot, old);
    }
  }
  Flag_Set(FLAG_SETTINGS, main, code);
  SettingsControls_Apply();
  Settings_Save();
  return true;
}

void SettingsControls_Reset() {
  const auto all = Input_DefaultBindings();
  for (size_t i = 0; i < all.size(); ++i) Flag_Set(FLAG_SETTINGS, SlotOf(all, i), all[i].button);
  SettingsControls_Apply();
  Settings_Save();
}

void SettingsControls_Apply() {
  // All buttons are cleared before the first bind; unbinding inside the second loop would drop the
  // earlier bindings of a button that has several.
  for (int input = 0; input < kInputCount; ++input) Input_Unbind(input);
  const auto all = Input_DefaultBindings();
  for (size_t i = 0; i < all.size(); ++i) {
    Input_Bind(all[i].input, all[i].type, all[i].device, SettingsControls_Get(SlotOf(all, i)));
  }
}

// Repairs the table without saving; Settings_Load adds the count to its own for one log line.
int SettingsControls_Validate() {
  int dropped = 0;
  const auto all = Input_DefaultBindings();
  for (size_t i = 0; i < all.size(); ++i) {
    const int slot = SlotOf(all, i);
    const rt::Value value =
        Flag_Get(FLAG_SETTINGS, slot, rt::Value(static_cast<double>(all[i].button)));
    if (Valid(all[i].type, value)) continue;
    Flag_Set(FLAG_SETTINGS, slot, all[i].button);
    ++dropped;
  }
  return dropped;
}

}  // namespace hm
