#include "core/shaker.h"

#include <algorithm>

#include "core/object_ids.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

void Shake_Advance(const ShakeAxis& a) {
  if (a.distance > 0) {
    if (a.time > 0) {
      a.time -= 1;
      return;
    }
    if (a.random) {
      a.pos = rt::Random_RangeReal(-a.distance, a.distance);
      a.distance -= a.decrease;
    } else {
      if (!a.positive) a.distance -= a.decrease;
      // A decrease that does not divide the amplitude overshoots below 0 on the last swing;
      // that swing ends at rest instead of jumping to the other side.
      a.pos = a.positive ? a.distance : -std::max(a.distance, 0.0);
      a.positive = !a.positive;
    }
    a.time = a.speed;
    return;
  }
  // Run out: back to the settings of a shake that never started.
  a.speed = 0;
  a.decrease = 1;
  a.random = false;
  a.time = 0;
  a.pos = 0;
  a.positive = true;
}

void shaker::DeclareFields(rt::FieldList<shaker>& fields) {
  RT_FIELDS(fields, target, shake_distance, shake_speed, shake_random, shake_decrease, _shake_base,
            _shake_pos, _shake_time, _shake_positive);
}

// A type target becomes its first instance; every further instance gets a shaker of its own
// with the same settings (it starts shaking on the next frame).
void shaker::SplitOverInstances() {
  bool first = true;
  const int type_target = target;
  for (rt::Instance* inst : rt::Instances(type_target)) {
    if (first) {
      target = inst->id();
      first = false;
      continue;
    }
    auto* copy = rt::Instance_Create<shaker>(x, y, type());
    if (!copy) continue;
    copy->target = inst->id();
    copy->var_name = var_name;
    copy->shake_distance = shake_distance;
    copy->shake_speed = shake_speed;
    copy->shake_random = shake_random;
    copy->shake_decrease = shake_decrease;
  }
}

void shaker::OnStep() {
  if (target < rt::kFirstInstanceId && rt::ObjectType_Exists(target) &&
      rt::Instance_Exists(target)) {
    SplitOverInstances();
  }
  rt::Instance* inst = target >= rt::kFirstInstanceId ? rt::Instance_Find(target) : nullptr;
  // The field is looked up once per target instance (which never changes type), not per step.
  if (inst && target != _field_owner) {
    _field = rt::Instance_FindField(*inst, var_name);
    _field_owner = target;
  }
  const bool has_field = inst && _field;
  if (has_field && shake_distance > 0) {
    if (!_shake_has_base) {
      _shake_base = _field->Get(*inst);
      _shake_has_base = true;
    }
    Shake_Advance({shake_distance, shake_speed, shake_random, shake_decrease, _shake_pos,
                   _shake_time, _shake_positive});
    _field->Set(*inst, _shake_base + _shake_pos);
    return;
  }
  // A random shake's last offset is never zero; a shake that has run out leaves the field
  // where it started.
  if (has_field && _shake_has_base) _field->Set(*inst, _shake_base);
  rt::Instance_Destroy(this);
}

shaker* Shaker_Create(int target, std::string_view var_name, double distance, double speed,
                      bool random, double decrease) {
  auto* s = rt::Instance_Create<shaker>(0, 0, OBJ_SHAKER);
  if (!s) return nullptr;
  s->target = target;
  s->var_name = std::string(var_name);
  s->shake_distance = distance;
  s->shake_speed = speed;
  s->shake_random = random;
  s->shake_decrease = decrease;
  return s;
}

}  // namespace hm
