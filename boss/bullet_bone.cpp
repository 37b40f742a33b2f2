/*
 * Moves, draws and collides one bar-shaped bullet whose length can pulse. The begin step applies
 * the wave to `length`; the draw handler then advances the counter and angle, derives the sprite
 * transform from them and tests contact with that same transform. CreateBone fills in the fields
 * after the instance exists.
 */
#include "boss/bullet_bone.h"

#include <cmath>

#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "boss/boss_geometry.h"
#include "core/named_sprite.h"
#include "runtime/collision/collision.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_bone("spr_bullet_bone");

// The picture is a vertical bar pointing down from its origin; a bone's axis points toward
// 90 - angle, so the picture turns by 180 - angle.
constexpr double kPictureTurn = 180;

}  // namespace

void bullet_bone::DeclareFields(rt::FieldList<bullet_bone>& fields) {
  RT_FIELDS(fields, length, angle, rot, colour, origin, alt_frame, top, siner, sinint, sinmult,
            sinoff, tri, sinprod);
}

double Bone_Wave(double p, bool tri) {
  if (!tri) return std::sin(p);
  // For p = 0, 1, 2, 3 the triangle gives 1, 0, -1, 0, then repeats.
  return std::abs(std::fmod(p, 4.0) - 2) - 1;
}

void bullet_bone::OnCreate() {
  Parent::OnCreate();
  sprite_index = g_bone.id();
  image_speed = 0;
}

void bullet_bone::OnBeginStep() {
  depth = top ? kBoneTopDepth : kBoneDepth;
  // Testing sinprod as well gives a wave switched off midway one more pass, which removes its last
  // offset from the length.
  if (sinmult == 0 && sinprod == 0) return;
  // Taking out the previous offset keeps the wave from accumulating: length 60 with sinprod 10 has
  // base 50, and a new offset of 15 makes it 65.
  const double base = length - sinprod;
  sinprod = sinmult * Bone_Wave(siner * sinint - sinoff, tri);
  length = base + sinprod;
}

bool bullet_bone::Hurts(const rt::Instance& soul) const {
  const bool moved = soul.x != soul.xprevious || soul.y != soul.yprevious;
  if (colour == BONE_BLUE) return moved;
  if (colour == BONE_ORANGE) return !moved;
  return true;
}

void bullet_bone::OnDraw() {
  siner += 1;
  angle += rot;
  if (colour == kBoneNoColour) colour = BONE_WHITE;
  const rt::Sprite* picture = rt::Sprite_Get(sprite_index);
  image_angle = kPictureTurn - angle;
  // A missing or zero-height picture yields scale 0 instead of a division by zero.
  image_yscale = picture && picture->height > 0 ? length / picture->height : 0;
  image_index = alt_frame ? 1 : 0;
  image_blend = colour;

  // Drawn, and tested, at the pivot-shifted place; the anchor comes back afterwards.
  const double anchor_x = x, anchor_y = y;
  // With angle 0 and origin 25 this is (0, -25), so subtracting it draws the bone 25 pixels lower,
  // behind its anchor.
  const BossVector back = Boss_LengthDir(origin, 90 - angle);
  x -= back.x;
  y -= back.y;
  if (top) {
    DrawSelf();
  } else {
    Battle_DrawSelfInBoard(*this);
  }
  const battle_soul* soul = Battle_GetSoul();
  if (soul && rt::Collision_Overlap(*this, *soul) && Hurts(*soul)) {
    Battle_CallSoulEventBulletCollision(this);
  }
  // Without this the pivot shift would add up on every drawn frame.
  x = anchor_x;
  y = anchor_y;
}

bullet_bone* CreateBone(double x, double y, double length, double hspeed, double vspeed,
                        double angle, bool alt_frame, double rot, int colour, double origin,
                        double sinint, double sinmult, double sinoff, bool tri, bool top) {
  auto* bone = rt::Instance_Create<bullet_bone>(x, y);
  if (!bone) return nullptr;
  bone->length = length;
  bone->SetHspeed(hspeed);
  bone->SetVspeed(vspeed);
  bone->angle = angle;
  bone->alt_frame = alt_frame;
  bone->rot = rot;
  bone->colour = colour;
  bone->origin = origin;
  bone->sinint = sinint;
  bone->sinmult = sinmult;
  bone->sinoff = sinoff;
  bone->tri = tri;
  bone->top = top;
  // Set here as well, so the depth is right before the first begin step.
  bone->depth = top ? kBoneTopDepth : kBoneDepth;
  return bone;
}

}  // namespace hm
