/*
 * Supplies the geometry and landing steps that the soul step handlers build on. Soul_Toward turns
 * a direction into a screen vector, and the point tests and the lift all go through it, so the
 * same code serves any gravity direction. Sizes are read from the sprite on each call, so a change
 * of image or scale takes effect at once.
 */
#include "battle/battle_soul_motion.h"

#include <cmath>
#include <numbers>

#include "battle/battle_platform.h"
#include "battle/block.h"
#include "core/camera.h"
#include "runtime/audio/audio.h"
#include "runtime/graphics/sprite.h"

namespace hm {
namespace {

// A lift never runs further than the height of the screen, whatever the platforms do.
constexpr int kMaxLiftSteps = 4800;

}  // namespace

SoulVector Soul_Toward(double dir) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
  double d = std::fmod(dir, 360.0);
  if (d < 0) d += 360;
  if (d == 0) return {1, 0};
  if (d == 90) return {0, -1};
  if (d == 180) return {-1, 0};
  if (d == 270) return {0, 1};
  const double a = d * std::numbers::pi / 180.0;
  return {std::cos(a), -std::sin(a)};
}

bool Soul_IsVertical(double dir) {
  const SoulVector v = Soul_Toward(dir);
  return std::abs(v.y) > std::abs(v.x);
}

double Soul_Width(const rt::Instance& soul) {
  const rt::Sprite* s = rt::Sprite_Get(soul.sprite_index);
  return s ? s->width * std::abs(soul.image_xscale) : 0;
}

double Soul_Height(const rt::Instance& soul) {
  const rt::Sprite* s = rt::Sprite_Get(soul.sprite_index);
  return s ? s->height * std::abs(soul.image_yscale) : 0;
}

int Soul_SubSteps(double pixels) {
  // The sign is dropped, so callers choose the direction. Rounding matters: 0.3 / 0.1 falls just
  // under 3 in floating point, and truncation would lose a step.
  return static_cast<int>(std::lround(std::abs(pixels) / kSoulSubStep));
}

SoulVector Soul_PointToward(const rt::Instance& soul, double dir, double distance) {
  const SoulVector v = Soul_Toward(dir);
  return {soul.x + v.x * distance, soul.y + v.y * distance};
}

bool Soul_IsPlatformAt(SoulVector p) {
  return Battle_IsPlatformAt(p.x, p.y) || Battle_IsPlatformFallenAt(p.x, p.y);
}

bool Soul_IsStandableAt(SoulVector p) { return Block_IsAt(p.x, p.y) || Soul_IsPlatformAt(p); }

void Soul_LiftOutOfPlatforms(rt::Instance& soul, double dir) {
  const SoulVector v = Soul_Toward(dir);
  const double h = Soul_Height(soul);
  for (int i = 0; i < kMaxLiftSteps; ++i) {
    // Taken afresh each pass because the soul has just moved.
    const SoulVector foot = Soul_PointToward(soul, dir, h / 2);
    const bool in_platform =
        !Block_IsAt(soul.x, soul.y - h / 2) && Battle_IsPlatformAt(foot.x, foot.y);
    if (!in_platform && !Battle_IsPlatformFallenAt(foot.x, foot.y)) return;
    soul.x -= v.x * kSoulSubStep;
    soul.y -= v.y * kSoulSubStep;
  }
}

void Soul_Impact(bool& impact, int sound) {
  // Cleared first, so one landing gives one shake; a negative sound skips only the audio.
  impact = false;
  if (sound >= 0) rt::Audio_Play(sound, 0, false);
  Camera_Shake(8, 8, 1, 1, true, true);
}

}  // namespace hm
