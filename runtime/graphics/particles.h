#pragma once
// A small particle system: particle types describe how particles look and move; systems hold
// live particles. Particles_Step advances every system by one frame (random draws go through
// the game's seeded generator, so runs replay); drawing uses the current target and transform.

#include <string_view>

namespace rt {

enum class ParticleShape { kPixel, kSquare, kDisk, kSprite };

struct ParticleType {
  ParticleShape shape = ParticleShape::kPixel;
  int sprite = -1;  // kSprite: the image, drawn about its origin
  double sprite_frame = 0;
  // Side (pixel, square), diameter (disk) or scale (sprite), chosen per particle in
  // [size_min, size_max], growing by size_step per frame; times scale_x / scale_y.
  double size_min = 1, size_max = 1, size_step = 0;
  double scale_x = 1, scale_y = 1;
  // Colour blends from color_start to color_end (-1: no blend) and opacity from alpha_start
  // to alpha_end over the particle's life.
  int color_start = 0xFFFFFF, color_end = -1;
  double alpha_start = 1, alpha_end = 1;
  // Life in frames, a whole number in [life_min, life_max].
  int life_min = 100, life_max = 100;
  // Pixels per frame in [speed_min, speed_max], changing by speed_step per frame (not below 0);
  // direction in degrees counter-clockwise in [direction_min, direction_max].
  double speed_min = 0, speed_max = 0, speed_step = 0;
  double direction_min = 0, direction_max = 0;
  // Added to the motion every frame, toward gravity_direction (270 is down).
  double gravity = 0, gravity_direction = 270;
};

int ParticleType_Create(const ParticleType& type = {});
// Replaces the description; live particles keep the values they were born with except the
// looks (shape, sprite, colours, opacities), which are read when drawing.
bool ParticleType_Set(int type, const ParticleType& desc);
bool ParticleType_Exists(int type);
void ParticleType_Destroy(int type);

int ParticleSystem_Create();
bool ParticleSystem_Exists(int system);
void ParticleSystem_Destroy(int system);
// Removes every particle of the system.
void ParticleSystem_Clear(int system);
int ParticleSystem_Count(int system);

// Creates `count` particles of the type at (x, y).
void Particles_Burst(int system, int type, double x, double y, int count);
// Advances every system by one frame: motion, then ageing; particles past their life go.
void Particles_Step();
// Draws one system (for drawing at a depth), or every system in creation order.
void Particles_DrawSystem(int system);
void Particles_Draw();

}  // namespace rt
