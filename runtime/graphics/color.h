#pragma once
// Colours as the game stores them: one integer with red in the low byte, then green, then blue.
// Opacity travels separately as a number from 0 to 1.

#include <algorithm>
#include <cstdint>

namespace rt {

constexpr int Color_Make(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr int Color_Red(int c) { return c & 0xFF; }
constexpr int Color_Green(int c) { return (c >> 8) & 0xFF; }
constexpr int Color_Blue(int c) { return (c >> 16) & 0xFF; }

// The colour a fraction `t` (0..1) of the way from `a` to `b`, per channel.
inline int Color_Merge(int a, int b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return Color_Make(mix(Color_Red(a), Color_Red(b)), mix(Color_Green(a), Color_Green(b)),
                    mix(Color_Blue(a), Color_Blue(b)));
}

constexpr int kColorWhite = Color_Make(255, 255, 255);
constexpr int kColorBlack = Color_Make(0, 0, 0);
constexpr int kColorRed = Color_Make(255, 0, 0);
constexpr int kColorGreen = Color_Make(0, 255, 0);
constexpr int kColorBlue = Color_Make(0, 0, 255);
constexpr int kColorYellow = Color_Make(255, 255, 0);

// One pixel read back from an image.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
  int Color() const { return Color_Make(r, g, b); }
};

}  // namespace rt
