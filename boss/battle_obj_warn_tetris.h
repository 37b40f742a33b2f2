#pragma once
// `battle_obj_warn_tetris`: the warning before a falling block. For `w_time` drawn frames it
// flashes, as the warning box does, an exclamation mark in the block's column and an outline
// just inside the walls of the square board; then it drops a falling block at (`tetris_x`,
// `tetris_y`) and removes itself. It counts drawn frames, so a warning of `w_time` lasts
// about twice that many frames of the step.

#include "boss/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/field.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_obj_warn_tetris : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_obj_warn_tetris, rt::Instance, OBJ_BATTLE_OBJ_WARN_TETRIS);
  double tetris_x = 0, tetris_y = 0;  // where the block starts
  double w_time = 0;                  // drawn frames of warning
  int wtimer = 0;
  int colour = rt::kColorRed;
  // The outline, set from the board centre (the creation point) when the warning is made.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  static void DeclareFields(rt::FieldList<battle_obj_warn_tetris>& fields);
  void OnCreate() override;
  void OnDraw() override;

 private:
  int sound_warn_ = -1;
};

// Announces a falling block that starts at (x, y) after `w_time` drawn frames of warning.
void createtetris(double x, double y, double w_time);

}  // namespace hm
