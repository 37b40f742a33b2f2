#pragma once
// `battle_obj_warn`: a flashing warning box. For `w_time` drawn frames it outlines the box
// (x1, y1)-(x2, y2), turning between yellow and red every two drawn frames and buzzing on
// every other one, then removes itself (it is still drawn in its last frame). Like every
// warning it works in its drawing, so it counts drawn frames: every second frame of the
// step. The drawing comes after every other room drawing, over the board and the bullets.

#include "boss/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/field.h"
#include "runtime/objects/object_type.h"

namespace hm {

// Warnings draw after everything else in the room.
constexpr double kWarnDepth = -1100;

class battle_obj_warn : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_obj_warn, rt::Instance, OBJ_BATTLE_OBJ_WARN);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double w_time = 30;  // drawn frames shown
  int wtimer = 0;      // drawn frames shown so far
  int colour = rt::kColorRed;

  static void DeclareFields(rt::FieldList<battle_obj_warn>& fields);
  void OnCreate() override;
  void OnDraw() override;

 private:
  int sound_warn_ = -1;
};

// One drawn frame of a warning's flash at `wtimer`: the buzz (`sound`) on odd frames, and the
// colour it shows, red when bit 1 of `wtimer` is set (wtimer mod 4 is 2 or 3), else yellow.
int Warn_Flash(int wtimer, int sound);

// Creates a warning box with those corners, shown for `w_time` drawn frames, and returns it.
battle_obj_warn* battle_warn(double x1, double y1, double x2, double y2, double w_time = 30);

}  // namespace hm
