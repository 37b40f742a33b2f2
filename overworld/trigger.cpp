/*
 * Turns overlap tests made every step into one enter and one leave event. The enter handler sets
 * _triggered, the step that sent it sets _collided_previous, and a leave needs both.
 */
#include "overworld/trigger.h"

#include "core/named_sprite.h"
#include "overworld/char.h"
#include "runtime/collision/collision.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_pixel("spr_pixel");

}  // namespace

void trigger::DeclareFields(rt::FieldList<trigger>& fields) {
  RT_FIELDS(fields, user_char, _triggered, _collided_previous);
}

void trigger::OnCreate() { sprite_index = g_pixel.id(); }

bool trigger::Touched() const {
  for (rt::Instance* inst : rt::Instances(character::kType)) {
    const auto* c = static_cast<const character*>(inst);
    if ((user_char == -1 || c->char_id == user_char) && rt::Collision_Overlap(*this, *c)) {
      return true;
    }
  }
  return false;
}

void trigger::OnStep() {
  const bool touched = Touched();
  if (!_triggered && touched) {
    rt::Instance_UserEvent(this, TRIGGER_EVENT_ENTER);
    _collided_previous = true;
  } else if (_triggered && _collided_previous && !touched) {
    rt::Instance_UserEvent(this, TRIGGER_EVENT_LEAVE);
    // With _triggered still set, clearing this closes both branches, so a return visit fires
    // nothing.
    _collided_previous = false;
  }
}

void trigger::OnUserEvent(int index) {
  // Overrides must call this handler, or enter repeats on each step of contact.
  if (index == TRIGGER_EVENT_ENTER) _triggered = true;
}

}  // namespace hm
