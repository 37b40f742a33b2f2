/*
 * Shows a mark sprite and removes it when its countdown ends.
 */
#include "battle/exclamation.h"

#include "core/named_sprite.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_mark("spr_exclamation");

}  // namespace

void exclamation::DeclareFields(rt::FieldList<exclamation>& fields) { RT_FIELDS(fields, time); }

void exclamation::OnCreate() { sprite_index = g_mark.id(); }

// A time of 30 reaches 0 on the thirtieth step.
void exclamation::OnStep() {
  if (--time <= 0) rt::Instance_Destroy(this);
}

}  // namespace hm
