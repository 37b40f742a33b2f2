/*
 * Turns gamepad button and axis names into their numbers and back, using two constant tables
 * searched linearly. Both directions share the same tables, so a listed name survives a round
 * trip; buttons also accept plain numbers, while axes do not.
 */
#include "runtime/input/pad.h"

#include <array>
#include <cctype>
#include <charconv>

#include "runtime/input/input.h"

namespace rt {
namespace {

struct Named {
  std::string_view name;
  int value;
};

// The size must equal the number of entries: a spare slot would hold an empty name with value 0,
// making "" read as kPadA.
constexpr std::array<Named, 19> kButtons{{
    {"A", kPadA},
    {"B", kPadB},
    {"X", kPadX},
    {"Y", kPadY},
    {"BACK", kPadBack},
    {"GUIDE", kPadGuide},
    {"START", kPadStart},
    {"LS", kPadLeftStickClick},
    {"RS", kPadRightStickClick},
    {"LB", kPadLeftShoulder},
    {"RB", kPadRightShoulder},
    {"UP", kPadUp},
    {"DOWN", kPadDown},
    {"LEFT", kPadLeft},
    {"RIGHT", kPadRight},
    {"STICKUP", kPadStickUp},
    {"STICKDOWN", kPadStickDown},
    {"STICKLEFT", kPadStickLeft},
    {"STICKRIGHT", kPadStickRight},
}};

constexpr std::array<Named, 6> kAxes{{
    {"LEFTX", kPadAxisLeftX},
    {"LEFTY", kPadAxisLeftY},
    {"RIGHTX", kPadAxisRightX},
    {"RIGHTY", kPadAxisRightY},
    {"LT", kPadAxisLeftTrigger},
    {"RT", kPadAxisRightTrigger},
}};

template <size_t N>
int Lookup(const std::array<Named, N>& table, std::string_view name) {
  std::string upper;
  // Only the input is upper-cased, so table names must be in capitals. The cast keeps negative
  // chars from being undefined behaviour in toupper.
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Named& n : table) {
    if (n.name == upper) return n.value;
  }
  return -1;
}

template <size_t N>
std::string NameOf(const std::array<Named, N>& table, int value) {
  for (const Named& n : table) {
    if (n.value == value) return std::string(n.name);
  }
  return std::to_string(value);
}

}  // namespace

int PadButton_FromName(std::string_view name) {
  const int named = Lookup(kButtons, name);
  if (named >= 0) return named;
  int number = -1;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole text must be digits: "24" gives kPadStickUp, but "7x" stops early and gives -1, as
  // do overflow and "-5".
  const bool whole = !name.empty() && ec == std::errc() && end == name.data() + name.size();
  return whole && number >= 0 && number < kGamepadButtonCount ? number : -1;
}

std::string PadButton_Name(int button) { return NameOf(kButtons, button); }
std::string PadAxis_Name(int axis) { return NameOf(kAxes, axis); }

int PadAxis_FromName(std::string_view name) { return Lookup(kAxes, name); }

}  // namespace rt
