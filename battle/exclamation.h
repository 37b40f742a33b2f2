#pragma once
// `exclamation`: the mark over the field player's head when an encounter starts. It stands at
// depth -1600, counts its frames in `_time` and removes itself once they reach `time`.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class exclamation : public rt::Instance {
 public:
  RT_OBJECT_TYPE(exclamation, rt::Instance, OBJ_EXCLAMATION);
  // Frames of life; the creator may change it in the frame it creates the mark.
  int time = 60;
  int _time = 0;  // frames lived so far

  static void DeclareFields(rt::FieldList<exclamation>& fields);
  void OnCreate() override;
  void OnStep() override;
};

}  // namespace hm
