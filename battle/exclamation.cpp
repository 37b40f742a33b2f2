#include "battle/exclamation.h"

#include "core/named_sprite.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_mark("spr_exclamation");
constexpr double kDepth = -1600;

}  // namespace

void exclamation::DeclareFields(rt::FieldList<exclamation>& fields) {
  RT_FIELDS(fields, time, _time);
}

void exclamation::OnCreate() {
  depth = kDepth;
  sprite_index = g_mark.id();
}

// A life set to 0 or less ends at the first step instead of never.
void exclamation::OnStep() {
  if (++_time >= time) rt::Instance_Destroy(this);
}

}  // namespace hm
