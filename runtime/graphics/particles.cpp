/*
 * Moves and draws short-lived particles, held in two static tables, descriptions and systems, that
 * callers reach by integer number. A burst draws random starting values within a description's
 * ranges for new particles, which remember the description by number and not by pointer, so a
 * destroyed one is noticed at the next lookup. Stepping moves and ages them, reading gravity and
 * growth from the description as it stands then, and removes those whose life is over. Drawing
 * leaves the particles unchanged and goes through the shared colour and alpha of the Draw_
 * functions.
 */
#include "runtime/graphics/particles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "runtime/data/random.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"

namespace rt {
namespace {

struct Particle {
  int type = -1;
  double x = 0, y = 0;
  double speed = 0, direction = 0;
  double fall_x = 0, fall_y = 0;  // motion gathered from gravity
  double size = 1;
  // Between steps age stays in 0..life - 1; the step that brings it to life removes the particle.
  int age = 0, life = 1;
};

struct System {
  std::vector<Particle> particles;
};

// Slots are never reused, so a stale number stays invalid.
std::vector<std::unique_ptr<ParticleType>>& Types() {
  static std::vector<std::unique_ptr<ParticleType>> types;
  return types;
}

std::vector<std::unique_ptr<System>>& Systems() {
  static std::vector<std::unique_ptr<System>> systems;
  return systems;
}

// Null both for a number outside the table and for a destroyed entry, so this one lookup is the
// validity check for types and systems alike.
template <typename T>
T* Slot(std::vector<std::unique_ptr<T>>& v, int id) {
  return id >= 0 && id < static_cast<int>(v.size()) ? v[static_cast<size_t>(id)].get() : nullptr;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

void DrawParticle(const ParticleType& t, const Particle& p) {
  // Dividing by life - 1 lets the last drawn frame reach the end look: with life 5, ages 0 to 4
  // give 0, 0.25, 0.5, 0.75 and 1. A life of 1 would divide by zero, so it keeps the start look.
  const double life_t = p.life > 1 ? static_cast<double>(p.age) / (p.life - 1) : 0;
  const int color =
      t.color_end < 0 ? t.color_start : Color_Merge(t.color_start, t.color_end, life_t);
  const double alpha = t.alpha_start + (t.alpha_end - t.alpha_start) * std::clamp(life_t, 0.0, 1.0);
  if (alpha <= 0) return;
  if (t.shape == ParticleShape::kSprite) {
    // Here size is a scale factor and not a length in pixels; colour and alpha go in as arguments,
    // leaving the drawing state alone.
    Draw_SpriteExt(t.sprite, t.sprite_frame, p.x, p.y, p.size * t.scale_x, p.size * t.scale_y, 0,
                   color, alpha);
    return;
  }
  const double w = p.size * t.scale_x, h = p.size * t.scale_y;
  if (w <= 0 || h <= 0) return;
  Draw_SetColor(color);
  Draw_SetAlpha(alpha);
  if (t.shape == ParticleShape::kDisk) {
    Draw_Circle(p.x, p.y, std::max(w, h) / 2);
  } else {
    // Centred on the particle; rectangles include their far corner, hence the - 1.
    const double x1 = p.x - (w - 1) / 2, y1 = p.y - (h - 1) / 2;
    // With p.x = 10 and w = 3 the corners are 9 and 11, which fill pixels 9, 10 and 11.
    Draw_Rectangle(x1, y1, x1 + w - 1, y1 + h - 1);
  }
}

}  // namespace

int ParticleType_Create(const ParticleType& type) {
  Types().push_back(std::make_unique<ParticleType>(type));
  return static_cast<int>(Types().size()) - 1;
}

bool ParticleType_Set(int type, const ParticleType& desc) {
  ParticleType* t = Slot(Types(), type);
  if (!t) return false;
  *t = desc;
  return true;
}

bool ParticleType_Exists(int type) { return Slot(Types(), type) != nullptr; }

void ParticleType_Destroy(int type) {
  // Only the entry is emptied; erasing it would shift the later numbers.
  if (Slot(Types(), type)) Types()[static_cast<size_t>(type)].reset();
}

int ParticleSystem_Create() {
  Systems().push_back(std::make_unique<System>());
  return static_cast<int>(Systems().size()) - 1;
}

bool ParticleSystem_Exists(int system) { return Slot(Systems(), system) != nullptr; }

void ParticleSystem_Destroy(int system) {
  if (Slot(Systems(), system)) Systems()[static_cast<size_t>(system)].reset();
}

void ParticleSystem_Clear(int system) {
  if (System* s = Slot(Systems(), system)) s->particles.clear();
}

int ParticleSystem_Count(int system) {
  System* s = Slot(Systems(), system);
  return s ? static_cast<int>(s->particles.size()) : 0;
}

void Particles_Burst(int system, int type, double x, double y, int count) {
  System* s = Slot(Systems(), system);
  const ParticleType* t = Slot(Types(), type);
  if (!s || !t) return;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.type = type;
    p.x = x;
    p.y = y;
    // The order of these random draws (life, speed, direction, size) decides which value each one
    // gets, so changing it changes replayed runs.
    p.life = std::max(1, Random_RangeInt(t->life_min, t->life_max));
    p.speed = std::max(0.0, Random_RangeReal(t->speed_min, t->speed_max));
    p.direction = Random_RangeReal(t->direction_min, t->direction_max);
    p.size = Random_RangeReal(t->size_min, t->size_max);
    s->particles.push_back(p);
  }
}

void Particles_Step() {
  for (auto& s : Systems()) {
    if (!s) continue;
    for (Particle& p : s->particles) {
      const ParticleType* t = Slot(Types(), p.type);
      if (!t) {
        p.age = p.life;  // its type is gone: remove it below
        continue;
      }
      const double g = Radians(t->gravity_direction);
      // Gravity builds up as a velocity of its own, apart from speed and direction. Screen y grows
      // downward, hence the minus on the sine: at 270 degrees a gravity of 0.5 makes fall_y 0.5,
      // 1, 1.5, a drop of 3 pixels after three steps.
      p.fall_x += t->gravity * std::cos(g);
      p.fall_y -= t->gravity * std::sin(g);
      const double d = Radians(p.direction);
      p.x += p.speed * std::cos(d) + p.fall_x;
      p.y += -p.speed * std::sin(d) + p.fall_y;
      p.speed = std::max(0.0, p.speed + t->speed_step);
      p.size = std::max(0.0, p.size + t->size_step);
      ++p.age;
    }
    // Done after the loop, since erasing inside it would invalidate the iteration; survivors keep
    // their order, and so their drawing order.
    std::erase_if(s->particles, [](const Particle& p) { return p.age >= p.life; });
  }
}

void Particles_DrawSystem(int system) {
  System* s = Slot(Systems(), system);
  if (!s || s->particles.empty()) return;
  // Disks and rectangles set the shared colour and alpha, so the caller's values are put back at
  // the end.
  const int color = Draw_GetColor();
  const double alpha = Draw_GetAlpha();
  for (const Particle& p : s->particles) {
    if (const ParticleType* t = Slot(Types(), p.type)) DrawParticle(*t, p);
  }
  Draw_SetColor(color);
  Draw_SetAlpha(alpha);
}

void Particles_Draw() {
  for (size_t i = 0; i < Systems().size(); ++i) Particles_DrawSystem(static_cast<int>(i));
}

}  // namespace rt
