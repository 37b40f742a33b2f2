#pragma once
// Shaking a number: the one-axis shake that the camera runs on each of its axes, and `shaker`,
// which runs it on any numeric field of an instance (or of every instance of a type).

#include <string>
#include <string_view>

#include "core/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// The state of one shaking axis, held by its owner in plain fields (so they stay reachable by
// name). The offset alternates +A, -(A - d), +(A - d), -(A - 2d), ... or is random within
// +-A; the amplitude A shrinks by d at every change and each offset is held `speed` frames
// more. Once A is 0 or less the next advance settles everything back to rest.
struct ShakeAxis {
  double& distance;
  double& speed;
  bool& random;
  double& decrease;
  double& pos;
  double& time;
  bool& positive;
};

// One frame of the shake; random offsets come from the game's random generator.
void Shake_Advance(const ShakeAxis& axis);

class shaker : public rt::Instance {
 public:
  RT_OBJECT_TYPE(shaker, rt::Instance, OBJ_SHAKER);
  int target = rt::kNoInstance;  // an instance, or an object type (split over its instances)
  // The numeric field of the target that shakes, read when the shaker first steps on a target
  // instance.
  std::string var_name;
  double shake_distance = 0;
  double shake_speed = 0;
  bool shake_random = false;
  double shake_decrease = 1;
  double _shake_base = 0;  // the field's value before shaking, once _shake_has_base
  bool _shake_has_base = false;
  double _shake_pos = 0;
  double _shake_time = 0;
  bool _shake_positive = true;

  static void DeclareFields(rt::FieldList<shaker>& fields);

  void OnStep() override;
  void OnDraw() override {}

 private:
  void SplitOverInstances();
  // var_name's accessor on the instance _field_owner; null when it has no such field.
  const rt::FieldAccess* _field = nullptr;
  int _field_owner = rt::kNoInstance;
};

// Starts shaking `var_name` of `target` (an instance or an object type); the shaker lives
// until the distance has run out or the target or its field is gone.
shaker* Shaker_Create(int target, std::string_view var_name, double distance, double speed,
                      bool random = false, double decrease = 1);

}  // namespace hm
