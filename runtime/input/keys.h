#pragma once
// Keyboard codes in the common virtual-key numbering, and their names for input scripts.

#include <string>
#include <string_view>

namespace rt {

enum Key : int {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyAlt = 18,
  kKeyPause = 19,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
  kKey0 = 48,    // digits run 48..57
  kKeyA = 65,    // letters run 65..90
  kKeyF1 = 112,  // function keys run 112..123
  kKeyCount = 256,
};

constexpr int Key_Letter(char upper) { return kKeyA + (upper - 'A'); }
constexpr int Key_F(int n) { return kKeyF1 + n - 1; }

// "Z", "ENTER", "SHIFT", "UP", "F1", "SPACE", or a number ("90"); -1 when unknown.
int Key_FromName(std::string_view name);
// The name Key_FromName understands, or the number as text.
std::string Key_Name(int key);

}  // namespace rt
