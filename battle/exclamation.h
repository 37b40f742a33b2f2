#pragma once
// `exclamation`: the mark over the field player's head when an encounter starts. It shows for
// `time` frames and then removes itself.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class exclamation : public rt::Instance {
 public:
  RT_OBJECT_TYPE(exclamation, rt::Instance, OBJ_EXCLAMATION);
  // Frames left; the creator may change it in the frame it creates the mark.
  int time = 60;

  static void DeclareFields(rt::FieldList<exclamation>& fields);
  void OnCreate() override;
  void OnStep() override;
};

}  // namespace hm
