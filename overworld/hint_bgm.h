#pragma once
// `hint_bgm`: the room's music. One frame after it is created it starts `bgm` in its music
// slot, looping and at `pitch`, unless that slot already plays that piece (so music goes on
// across rooms that share it). A piece that does not exist starts nothing.

#include "overworld/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class hint_bgm : public rt::Instance {
 public:
  RT_OBJECT_TYPE(hint_bgm, rt::Instance, OBJ_HINT_BGM);
  int bgm_slot = 0;
  int bgm = -1;  // a sound
  double pitch = 1;

  static void DeclareFields(rt::FieldList<hint_bgm>& fields);
  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnDraw() override {}
};

}  // namespace hm
