/*
 * Keeps an instance's motion in two matching forms, speed with direction and hspeed with vspeed;
 * changing one recomputes the other. It also holds the current renderer, which DrawSelf uses.
 */
#include "runtime/objects/instance.h"

#include <cmath>
#include <numbers>

#include "runtime/objects/renderer.h"

namespace rt {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Keeps tiny float noise (cos 90 = 6e-17) out of the motion vector.
double Clean(double v) { return std::abs(v) < 1e-12 ? 0.0 : v; }

class NullRenderer final : public FrameRenderer {};
NullRenderer g_null_renderer;
// Never null, so Renderer_Get can always dereference it.
FrameRenderer* g_renderer = &g_null_renderer;

}  // namespace

FrameRenderer& Renderer_Get() { return *g_renderer; }
void Renderer_Set(FrameRenderer* renderer) { g_renderer = renderer ? renderer : &g_null_renderer; }

void Instance::DrawSelf() {
  if (sprite_index < 0) return;
  Renderer_Get().DrawSprite(sprite_index, image_index, x, y, image_xscale, image_yscale,
                            image_angle, image_blend, image_alpha);
}

void Instance::SetSpeed(double speed) {
  speed_ = speed;
  hspeed_ = Clean(speed * std::cos(direction_ * kDegToRad));
  // The sign is flipped because direction 90 points towards negative y: speed 2 gives vspeed -2.
  vspeed_ = Clean(-speed * std::sin(direction_ * kDegToRad));
}

void Instance::SetDirection(double degrees) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
  direction_ = std::fmod(degrees, 360.0);
  if (direction_ < 0) direction_ += 360.0;
  SetSpeed(speed_);
}

void Instance::SetHspeed(double hspeed) {
  hspeed_ = hspeed;
  speed_ = std::hypot(hspeed_, vspeed_);
  // A zero vector has no angle, so the last direction is kept.
  if (speed_ > 0) SetDirectionFromVector();
}

void Instance::SetVspeed(double vspeed) {
  vspeed_ = vspeed;
  speed_ = std::hypot(hspeed_, vspeed_);
  if (speed_ > 0) SetDirectionFromVector();
}

void Instance::AddMotion(double degrees, double amount) {
  hspeed_ += amount * std::cos(degrees * kDegToRad);
  vspeed_ -= amount * std::sin(degrees * kDegToRad);
  hspeed_ = Clean(hspeed_);
  vspeed_ = Clean(vspeed_);
  speed_ = std::hypot(hspeed_, vspeed_);
  if (speed_ > 0) SetDirectionFromVector();
}

void Instance::SetDirectionFromVector() {
  // For motion straight left atan2 gets -0.0 and gives -180, which becomes 180 below.
  direction_ = std::atan2(-vspeed_, hspeed_) / kDegToRad;
  if (direction_ < 0) direction_ += 360.0;
}

}  // namespace rt
