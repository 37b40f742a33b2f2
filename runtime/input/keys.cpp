/*
 * Converts between key names and codes. Both directions try letters and digits first, then
 * function keys, then the named table, and fall back to plain numbers.
 */
#include "runtime/input/keys.h"

#include <array>
#include <cctype>
#include <charconv>

namespace rt {
namespace {

struct NamedKey {
  std::string_view name;
  int key;
};

// Key_Name returns the first entry with a matching code, so the preferred spelling must stand
// first: ENTER before RETURN, CTRL before CONTROL.
constexpr std::array<NamedKey, 22> kNamed{{
    {"BACKSPACE", kKeyBackspace}, {"TAB", kKeyTab},           {"ENTER", kKeyEnter},
    {"RETURN", kKeyEnter},        {"SHIFT", kKeyShift},       {"CTRL", kKeyControl},
    {"CONTROL", kKeyControl},     {"ALT", kKeyAlt},           {"PAUSE", kKeyPause},
    {"ESCAPE", kKeyEscape},       {"ESC", kKeyEscape},        {"SPACE", kKeySpace},
    {"PAGEUP", kKeyPageUp},       {"PAGEDOWN", kKeyPageDown}, {"END", kKeyEnd},
    {"HOME", kKeyHome},           {"LEFT", kKeyLeft},         {"UP", kKeyUp},
    {"RIGHT", kKeyRight},         {"DOWN", kKeyDown},         {"INSERT", kKeyInsert},
    {"DELETE", kKeyDelete},
}};

}  // namespace

// Case does not matter. A lone digit means the digit key, so "5" gives 53, while "90" is read as a
// code.
int Key_FromName(std::string_view name) {
  if (name.empty()) return -1;
  std::string upper;
  // The cast matters because toupper is undefined for negative char values.
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.size() == 1) {
    const char c = upper[0];
    if (c >= 'A' && c <= 'Z') return Key_Letter(c);
    if (c >= '0' && c <= '9') return kKey0 + (c - '0');
  }
  // "F12" passes with n = 12. "F", "F0" and "F13" fail here, match no table entry and end as -1.
  if (upper[0] == 'F' && upper.size() <= 3) {
    int n = 0;
    auto [end, ec] = std::from_chars(upper.data() + 1, upper.data() + upper.size(), n);
    if (ec == std::errc() && end == upper.data() + upper.size() && n >= 1 && n <= 12)
      return Key_F(n);
  }
  for (const NamedKey& k : kNamed) {
    if (k.name == upper) return k.key;
  }
  int code = -1;
  auto [end, ec] = std::from_chars(upper.data(), upper.data() + upper.size(), code);
  // The whole text must be a number below kKeyCount, so "12a" and "300" are rejected.
  if (ec == std::errc() && end == upper.data() + upper.size() && code >= 0 && code < kKeyCount) {
    return code;
  }
  return -1;
}

std::string Key_Name(int key) {
  if (key >= kKeyA && key < kKeyA + 26) return std::string(1, static_cast<char>('A' + key - kKeyA));
  if (key >= kKey0 && key < kKey0 + 10) return std::string(1, static_cast<char>('0' + key - kKey0));
  // Code 114 gives 114 - 112 + 1 = 3, hence "F3".
  if (key >= kKeyF1 && key < kKeyF1 + 12) return "F" + std::to_string(key - kKeyF1 + 1);
  for (const NamedKey& k : kNamed) {
    if (k.key == key) return std::string(k.name);
  }
  return std::to_string(key);
}

}  // namespace rt
