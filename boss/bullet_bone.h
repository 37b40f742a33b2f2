#pragma once
// `bullet_bone`: the boss's main bullet, a white, blue or orange bar that slides across the
// board, hangs from its ceiling or stands on its floor. It keeps the base bullet's hurt and
// its removal at turn end, but tests contact and draws itself: in its draw handler, so on
// drawn frames only (every second frame), which is also when its wave counter and rotation
// advance. The colour is the collision kind: a blue bone hurts only a soul that moved this
// frame, an orange one only a soul that did not, any other colour always. A bone never ends
// by itself; it leaves the board and stays until the turn ends or its owner removes it.
//
// Geometry: the bone extends from its anchor (x, y) toward 90 - `angle` degrees (180 hangs
// down, 0 points up, 90 right, 270 left); `origin` shifts it back along that axis, so it spans
// from `origin` behind the anchor to `length` - `origin` ahead of it.

#include "battle/battle_bullet.h"
#include "boss/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/field.h"
#include "runtime/objects/object_type.h"

namespace hm {

// The collision kinds by colour.
constexpr int BONE_BLUE = rt::Color_Make(0, 255, 255);
constexpr int BONE_ORANGE = rt::Color_Make(255, 160, 64);
constexpr int BONE_WHITE = rt::kColorWhite;
// No colour at all; the bone turns it into white when it is drawn.
constexpr int kBoneNoColour = -1;

// Inside the board (clipped to it) or above everything.
constexpr double kBoneDepth = kBulletDepth;
constexpr double kBoneTopDepth = -1000;

class bullet_bone : public battle_bullet {
 public:
  RT_OBJECT_TYPE(bullet_bone, battle_bullet, OBJ_BULLET_BONE);
  double length = 50;  // drawn length in pixels, the wave included
  double angle = 0;    // orientation, see above
  double rot = 0;      // degrees added to `angle` every drawn frame
  int colour = BONE_WHITE;
  double origin = 0;  // pivot, pixels back along the axis
  bool alt_frame = false;
  bool top = false;  // depth -1000 straight to the screen instead of -500 inside the board
  // The length wave: sinprod = sinmult * wave(siner * sinint - sinoff), a sine (radians) or,
  // with `tri`, a triangle of period 4; siner counts drawn frames.
  int siner = 0;
  double sinint = 0;
  double sinmult = 0;
  double sinoff = 0;
  bool tri = false;
  double sinprod = 0;

  static void DeclareFields(rt::FieldList<bullet_bone>& fields);
  void OnCreate() override;
  void OnBeginStep() override;  // the wave
  void OnStep() override {}     // no contact test here: it belongs to the drawn frames
  void OnDraw() override;       // wave counter, rotation, drawing, contact

 private:
  // Whether contact with the soul hurts it, by the colour rule.
  bool Hurts(const rt::Instance& soul) const;
};

// The wave's value at phase p: sin(p), or the triangle |((p mod 4) - 2)| - 1 with the sign of
// p kept by the mod.
double Bone_Wave(double p, bool tri);

// Creates a bone at (x, y) and returns it. The arguments after `angle` are optional.
bullet_bone* CreateBone(double x, double y, double length, double hspeed, double vspeed,
                        double angle, bool alt_frame = false, double rot = 0,
                        int colour = BONE_WHITE, double origin = 0, double sinint = 0,
                        double sinmult = 0, double sinoff = 0, bool tri = false, bool top = false);

}  // namespace hm
