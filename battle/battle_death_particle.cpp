#include "battle/battle_death_particle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/battle_enemy.h"
#include "runtime/collision/collision.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/particles.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/surface.h"
#include "runtime/rooms/game.h"

namespace hm {
namespace {

constexpr double kScreenWidth = rt::kFrameWidth;
constexpr double kScreenHeight = rt::kFrameHeight;
// Every second pixel of every second row, four rows a step.
constexpr double kScanStep = 2;
constexpr int kRowsPerStep = 4;
// The image shows from this far above the scan line.
constexpr double kShownAboveLine = 2;

rt::ParticleType Speck() {
  rt::ParticleType t;
  t.shape = rt::ParticleShape::kPixel;
  t.scale_x = 2;
  t.scale_y = 2;
  t.color_start = rt::kColorWhite;
  t.alpha_start = 1;
  t.alpha_end = 0;
  t.life_min = 20;
  t.life_max = 60;
  t.direction_min = 70;  // upward
  t.direction_max = 110;
  t.speed_min = 0.1;
  t.speed_max = 0.5;
  t.speed_step = 0.2;
  return t;
}

// The particle systems have no clock of their own: whichever death particle steps first in a
// frame moves them all on by that frame.
void StepParticlesOncePerFrame() {
  static int64_t stepped = -1;
  if (rt::Game_FrameCount() == stepped) return;
  stepped = rt::Game_FrameCount();
  rt::Particles_Step();
}

// Whether the probe's image covers the point: inside its box and on an opaque pixel.
bool Covers(const battle_death_particle_collision& probe, double px, double py) {
  if (!rt::Collision_PointIn(probe, px, py)) return false;
  const rt::Sprite* s = rt::Sprite_Get(probe.sprite_index);
  if (!s || probe.image_xscale == 0 || probe.image_yscale == 0) return false;
  const double sx = (px - probe.x) / probe.image_xscale + s->xorigin;
  const double sy = (py - probe.y) / probe.image_yscale + s->yorigin;
  return rt::Sprite_IsPixelOpaque(probe.sprite_index, probe.image_index,
                                  static_cast<int>(std::floor(sx)),
                                  static_cast<int>(std::floor(sy)));
}

}  // namespace

void battle_death_particle_collision::OnCreate() {
  visible = false;
  image_speed = 0;
}

void battle_death_particle::DeclareFields(rt::FieldList<battle_death_particle>& fields) {
  RT_FIELDS(fields, sprite, scale_x, scale_y, _line);
}

void battle_death_particle::OnCreate() {
  depth = kEnemyDepth;
  image_speed = 0;
  // The creator sets the image and the scales first.
  alarm[0] = 1;
}

void battle_death_particle::OnAlarm(int index) {
  if (index == 0) Start();
}

void battle_death_particle::Start() {
  if (!rt::Sprite_Exists(sprite)) {
    rt::Instance_Destroy(this);
    return;
  }
  _system = rt::ParticleSystem_Create();
  _type = rt::ParticleType_Create(Speck());
  if (auto* probe = rt::Instance_Create<battle_death_particle_collision>(x, y)) {
    probe->sprite_index = sprite;
    probe->image_index = image_index;
    probe->image_xscale = scale_x;
    probe->image_yscale = scale_y;
    _probe = probe;
  }
  _line = std::max(0.0, y - rt::Sprite_Get(sprite)->yorigin * scale_y);
}

double battle_death_particle::ImageBottom() const {
  const rt::Sprite* s = rt::Sprite_Get(sprite);
  return s ? y + (s->height - s->yorigin) * scale_y : 0;
}

void battle_death_particle::OnStep() {
  if (!_probe) return;  // the scan has not started
  StepParticlesOncePerFrame();
  for (int i = 0; i < kRowsPerStep && _line < kScreenHeight; ++i) {
    ScanRow();
    _line += kScanStep;
  }
  // An image reaching below the screen is done once the scan reaches the bottom of the screen.
  const bool scanned = _line > ImageBottom() || _line >= kScreenHeight;
  if (scanned && rt::ParticleSystem_Count(_system) == 0) rt::Instance_Destroy(this);
}

void battle_death_particle::ScanRow() {
  const battle_death_particle_collision* probe = _probe.get();
  for (double px = 0; px < kScreenWidth - 1; px += kScanStep) {
    if (Covers(*probe, px, _line)) rt::Particles_Burst(_system, _type, px, _line, 1);
  }
}

void battle_death_particle::OnDraw() {
  if (!rt::Sprite_Exists(sprite)) return;
  if (_line == 0) {
    rt::Draw_SpriteExt(sprite, image_index, x, y, scale_x, scale_y, 0, rt::kColorWhite, 1);
  } else {
    // The image goes through a surface of the room's size so that only the part below the
    // scan line shows, whatever the image's scale.
    if (!rt::Surface_Exists(_surface)) {
      _surface =
          rt::Surface_Create(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    }
    if (rt::Surface_SetTarget(_surface)) {
      rt::Surface_Clear(rt::kColorBlack, 0);
      rt::Draw_SpriteExt(sprite, image_index, x, y, scale_x, scale_y, 0, rt::kColorWhite, 1);
      rt::Surface_ResetTarget();
      const double top = std::max(0.0, _line - kShownAboveLine);
      if (top < kScreenHeight) {
        rt::Draw_SurfacePart(_surface, 0, top, kScreenWidth, kScreenHeight - top, 0, top);
      }
    }
  }
  rt::Particles_DrawSystem(_system);
}

void battle_death_particle::OnCleanUp() {
  rt::ParticleType_Destroy(_type);
  rt::ParticleSystem_Destroy(_system);
  if (rt::Surface_Exists(_surface)) rt::Surface_Free(_surface);
  if (_probe) rt::Instance_Destroy(_probe.get());
}

battle_death_particle* Battle_CreateDeathParticle(const rt::Instance& enemy) {
  auto* effect = rt::Instance_Create<battle_death_particle>(enemy.x, enemy.y);
  if (!effect) return nullptr;
  effect->sprite = enemy.sprite_index;
  effect->image_index = enemy.image_index;
  effect->scale_x = enemy.image_xscale;
  effect->scale_y = enemy.image_yscale;
  return effect;
}

}  // namespace hm
