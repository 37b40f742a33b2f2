#pragma once
// `example`: a demonstration of value animation on a figure. It glides 200 pixels right and
// back (60 frames each way), drops 200 pixels again and again (25 frames a drop, faster as
// time goes on: the drop's speed is frames / 60, counted up to 300), and fades in over 60
// frames; its screen-space draw shows the frame count and the seconds.

#include "overworld/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr int kExampleMaxFrames = 300;

class example : public rt::Instance {
 public:
  RT_OBJECT_TYPE(example, rt::Instance, OBJ_EXAMPLE);
  int _frame = 0;

  static void DeclareFields(rt::FieldList<example>& fields) { RT_FIELDS(fields, _frame); }
  void OnCreate() override;
  void OnStep() override;
  void OnDrawGui() override;

 private:
  int _font = -1;
};

}  // namespace hm
