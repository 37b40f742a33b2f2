#pragma once
// `hint_border`: the room's border picture. One frame after it is created it makes `sprite`
// the border's picture, fading it in, unless the border shows that picture already. The
// picture only shows while the border is enabled.

#include "overworld/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class hint_border : public rt::Instance {
 public:
  RT_OBJECT_TYPE(hint_border, rt::Instance, OBJ_HINT_BORDER);
  int sprite = -1;

  static void DeclareFields(rt::FieldList<hint_border>& fields) { RT_FIELDS(fields, sprite); }
  void OnCreate() override { alarm[0] = 1; }
  void OnAlarm(int index) override;
  void OnDraw() override {}
};

}  // namespace hm
