#include "battle/battle_enemy_practice_sprite.h"

#include <array>
#include <cstddef>
#include <vector>

#include "runtime/graphics/color.h"
#include "runtime/graphics/sprite.h"

namespace hm {
namespace {

constexpr int kWood = rt::Color_Make(150, 100, 55);
constexpr int kWoodDark = rt::Color_Make(100, 65, 35);
constexpr int kStraw = rt::Color_Make(222, 190, 110);
constexpr int kTargetRed = rt::Color_Make(200, 40, 40);

// Offsets from the origin; boxes include both corners, disks are centre and radius. Later
// parts are painted over earlier ones.
struct Part {
  bool disk;
  double x1, y1, x2, y2;  // a disk: centre (x1, y1), radius x2
  int color;
};
constexpr std::array<Part, 13> kParts{{
    {false, -32, -10, 32, 0, kWoodDark},  // foot
    {false, -6, -120, 6, -10, kWood},     // post
    {false, -42, -96, 42, -86, kWood},    // crossbar
    {false, -16, -82, 16, -28, kStraw},   // body
    {true, 0, -55, 12, 0, kTargetRed},    // target
    {true, 0, -55, 7, 0, rt::kColorWhite},
    {true, 0, -55, 3, 0, kTargetRed},
    {true, 0, -138, 18, 0, kStraw},                // head
    {false, -8, -144, -5, -141, rt::kColorBlack},  // eyes
    {false, 5, -144, 8, -141, rt::kColorBlack},
    {false, -8, -131, 8, -130, rt::kColorBlack},  // grin
    {false, -10, -134, -9, -131, rt::kColorBlack},
    {false, 9, -134, 10, -131, rt::kColorBlack},
}};

// The picture's extent around the origin.
constexpr int kLeft = -42, kRight = 42, kTop = -156, kBottom = 0;
constexpr int kWidth = kRight - kLeft + 1;
constexpr int kHeight = kBottom - kTop + 1;

// Whether the pixel at offset (ox, oy) from the origin belongs to the part; a disk takes the
// pixels whose centres lie within its radius.
bool Covers(const Part& p, int ox, int oy) {
  if (!p.disk) return ox >= p.x1 && ox <= p.x2 && oy >= p.y1 && oy <= p.y2;
  const double dx = ox + 0.5 - p.x1, dy = oy + 0.5 - p.y1;
  return dx * dx + dy * dy <= p.x2 * p.x2;
}

int Paint() {
  std::vector<unsigned char> rgba(static_cast<size_t>(kWidth * kHeight * 4), 0);
  for (int py = 0; py < kHeight; ++py) {
    for (int px = 0; px < kWidth; ++px) {
      for (const Part& part : kParts) {
        if (!Covers(part, px + kLeft, py + kTop)) continue;
        unsigned char* pixel = &rgba[static_cast<size_t>((py * kWidth + px) * 4)];
        pixel[0] = static_cast<unsigned char>(rt::Color_Red(part.color));
        pixel[1] = static_cast<unsigned char>(rt::Color_Green(part.color));
        pixel[2] = static_cast<unsigned char>(rt::Color_Blue(part.color));
        pixel[3] = 0xFF;
      }
    }
  }
  return rt::Sprite_CreateFromPixels("spr_battle_enemy_practice", kWidth, kHeight, 1, rgba.data(),
                                     rgba.size(), -kLeft, -kTop);
}

}  // namespace

int PracticePost_Sprite() {
  // A sprite's number is never given to another one, so a number that still exists is ours.
  static int sprite = -1;
  if (!rt::Sprite_Exists(sprite)) sprite = Paint();
  return sprite;
}

}  // namespace hm
