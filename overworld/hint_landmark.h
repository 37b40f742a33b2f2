#pragma once
// `hint_landmark`: a marked place in a room where a warp can put the player (the warp names
// the landmark's `landmark_id`). It has no effect of its own.

#include "overworld/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class hint_landmark : public rt::Instance {
 public:
  RT_OBJECT_TYPE(hint_landmark, rt::Instance, OBJ_HINT_LANDMARK);
  int landmark_id = -1;

  static void DeclareFields(rt::FieldList<hint_landmark>& fields) {
    RT_FIELDS(fields, landmark_id);
  }
  void OnDraw() override {}
};

}  // namespace hm
