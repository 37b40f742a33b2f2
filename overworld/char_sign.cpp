/*
 * Gives a sign its picture and, on interaction, queues its text before starting encounter 0.
 */
#include "overworld/char_sign.h"

#include "battle/encounter.h"
#include "core/named_sprite.h"
#include "text/dialog.h"

namespace hm {
namespace {

NamedSprite g_sign("spr_sign");

}  // namespace

void char_sign::OnCreate() {
  // Must come before character::OnCreate, which would otherwise fill in spr_default.
  if (sprite_index < 0) sprite_index = g_sign.id();
  character::OnCreate();
  dir_locked = true;
}

void char_sign::Say() const {
  Dialog_Add(text);
  Dialog_Start();
}

void char_sign::OnUserEvent(int index) {
  character::OnUserEvent(index);
  if (index != CHAR_EVENT_INTERACT) return;
  Say();
  Encounter_Start(0, /*animate=*/true);
}

}  // namespace hm
