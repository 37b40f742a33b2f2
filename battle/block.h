#pragma once
// `block`: the general solid object. The board's frame is made of four of them, and the
// overworld uses them as walls. Its image is the one-pixel `spr_pixel` with its origin at the
// top-left corner, so scaling it by (width, height) and turning it about that corner makes
// any rectangle.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class block : public rt::Instance {
 public:
  RT_OBJECT_TYPE(block, rt::Instance, OBJ_BLOCK);
  bool block_enabled = true;

  static void DeclareFields(rt::FieldList<block>& fields);
  void OnCreate() override;
  // A wall shows nothing; the board draws its own frame over its pieces.
  void OnDraw() override {}
};

// Whether an enabled block's shape covers the point.
bool Block_IsAt(double x, double y);

}  // namespace hm
