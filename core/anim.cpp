// Value animation records and their per-frame advance.

#include "core/anim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/objects/globals.h"
#include "runtime/objects/instances.h"

namespace hm {

namespace {

struct AnimRecord {
  int id = 0;
  int target = rt::kGlobalScope;  // instance id, or the global scope
  std::string var_name;
  // The instance's accessor for var_name, found once at creation (an instance never changes
  // type); null for the global scope.
  const rt::FieldAccess* field = nullptr;
  // The global's slot, found once at creation; null for an instance.
  const rt::GlobalSlot* global = nullptr;
  int tween = 0;
  int ease = 0;
  double start = 0;
  double change = 0;
  double duration = 0;
  double delay = 0;
  double arg0 = 0;
  double arg1 = 0;
  double time = 0;
  int mode = 0;
  double speed = 1;
  bool paused = false;
  bool removed = false;  // dropped during a walk; erased once the walk is over
};

struct AnimState {
  std::vector<AnimRecord> records;  // creation order, so ids descend
  int next_id = kAnimFirstId;
  bool stepping = false;
};

AnimState g_anim;

bool IsTweenId(int selector) { return selector <= kAnimFirstId; }

// The record's target instance; nullptr for the global scope or when the instance is gone.
rt::Instance* TargetOf(const AnimRecord& r) {
  return r.target == rt::kGlobalScope ? nullptr : rt::Instance_Find(r.target);
}

// Writes `value` into the record's field of `inst` (from TargetOf), or into the global; false
// when the target or the field is gone.
bool Write(const AnimRecord& r, rt::Instance* inst, double value) {
  if (r.target == rt::kGlobalScope) return rt::Global_Set(r.global, value);
  if (!inst || !r.field) return false;
  r.field->Set(*inst, value);
  return true;
}

bool NameMatches(const AnimRecord& r, std::string_view name) {
  return name.empty() || r.var_name == name;
}

// The matching rule shared by every function but Anim_Create: by tween id; by instance or
// exact object type while the target lives; or the global scope.
bool Matches(const AnimRecord& r, int selector) {
  if (r.removed) return false;
  if (IsTweenId(selector)) return r.id == selector;
  if (selector == rt::kGlobalScope) return r.target == rt::kGlobalScope;
  if (r.target == rt::kGlobalScope) return false;
  const rt::Instance* inst = rt::Instance_Find(r.target);
  if (!inst) return false;
  return inst->id() == selector || inst->type() == selector;
}

void Remove(AnimRecord& r) { r.removed = true; }

void EraseRemoved() {
  if (g_anim.stepping) return;
  std::erase_if(g_anim.records, [](const AnimRecord& r) { return r.removed; });
}

template <typename Fn>
bool ForMatching(int selector, std::string_view name, Fn fn) {
  bool any = false;
  for (AnimRecord& r : g_anim.records) {
    if (Matches(r, selector) && NameMatches(r, name)) {
      fn(r);
      any = true;
    }
  }
  return any;
}

AnimRecord NewRecord(int target, std::string_view var_name, int tween, int ease, double start,
                     double change, double duration, double delay, double arg0, double arg1,
                     int mode) {
  AnimRecord r;
  r.id = g_anim.next_id--;
  r.target = target;
  r.var_name = std::string(var_name);
  r.tween = tween;
  r.ease = ease;
  r.start = start;
  r.change = change;
  r.duration = duration;
  r.delay = delay;
  r.arg0 = arg0;
  r.arg1 = arg1;
  r.mode = mode;
  return r;
}

// One record's advance; see the mode table for what happens at the ends.
void Advance(AnimRecord& r) {
  if (r.paused) return;
  rt::Instance* inst = TargetOf(r);
  if (!inst && r.target != rt::kGlobalScope) {
    Remove(r);
    return;
  }
  if (r.delay > 0) {
    r.delay -= 1;
    return;
  }
  if (r.time >= 0 && r.time < r.duration) {
    r.time += r.speed;
    const double t = std::abs(r.time) / r.duration;
    Write(r, inst, r.start + r.change * Anim_GetValue(r.tween, r.ease, t, r.arg0, r.arg1));
    return;
  }
  switch (r.mode) {
    case ANIM_MODE_LOOP:
      r.time = 0;
      break;
    case ANIM_MODE_PINGPONG:
      r.time = r.speed > 0 ? r.duration - 1 : 1;
      r.speed = -r.speed;
      break;
    default:
      Write(r, inst, r.start + r.change);
      Remove(r);
      break;
  }
}

}  // namespace

bool Anim_Init() {
  g_anim = AnimState();
  return true;
}

bool Anim_Uninit() {
  g_anim.records.clear();
  return true;
}

std::vector<int> Anim_Create(int target, std::string_view var_name, int tween, int ease,
                             double start, double change, double duration, double delay,
                             double arg0, double arg1, int mode) {
  std::vector<int> ids;
  if (duration < 0) return ids;
  auto add = [&](int owner) -> AnimRecord& {
    g_anim.records.push_back(
        NewRecord(owner, var_name, tween, ease, start, change, duration, delay, arg0, arg1, mode));
    ids.push_back(g_anim.records.back().id);
    return g_anim.records.back();
  };
  if (!IsTweenId(target) && target != rt::kGlobalScope && rt::Instance_Exists(target)) {
    for (rt::Instance* inst : rt::Instances(target)) {
      if (const rt::FieldAccess* field = rt::Instance_FindField(*inst, var_name)) {
        add(inst->id()).field = field;
      }
    }
  } else if (target == rt::kGlobalScope && rt::Global_Exists(var_name)) {
    add(rt::kGlobalScope).global = rt::Global_FindSlot(var_name);
  }
  return ids;
}

bool Anim_Destroy(int target, std::string_view var_name, bool skip) {
  const bool any = ForMatching(target, var_name, [&](AnimRecord& r) {
    if (skip) Write(r, TargetOf(r), r.start + r.change);
    Remove(r);
  });
  EraseRemoved();
  return any;
}

bool Anim_IsExists(int target, std::string_view var_name) {
  return ForMatching(target, var_name, [](AnimRecord&) {});
}

bool Anim_SetPause(int target, std::string_view var_name, bool paused) {
  return ForMatching(target, var_name, [&](AnimRecord& r) { r.paused = paused; });
}

bool Anim_SetSpeed(int target, std::string_view var_name, double speed, bool fix_sign) {
  return ForMatching(target, var_name,
                     [&](AnimRecord& r) { r.speed = fix_sign && r.speed > 0 ? speed : -speed; });
}

double Anim_GetSpeed(int target, std::string_view var_name) {
  for (const AnimRecord& r : g_anim.records) {
    if (Matches(r, target) && r.var_name == var_name) return r.speed;
  }
  return 0;
}

bool Anim_Step() {
  g_anim.stepping = true;
  // Records created during the walk (none are today: nothing here calls back) would wait for
  // the next step; index-based so growth cannot invalidate the walk.
  const size_t count = g_anim.records.size();
  for (size_t i = 0; i < count; ++i) {
    if (!g_anim.records[i].removed) Advance(g_anim.records[i]);
  }
  g_anim.stepping = false;
  EraseRemoved();
  return true;
}

int Anim_Count() {
  return static_cast<int>(std::count_if(g_anim.records.begin(), g_anim.records.end(),
                                        [](const AnimRecord& r) { return !r.removed; }));
}

}  // namespace hm
