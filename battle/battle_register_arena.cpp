/*
 * Declares the object types of the battle's playing field. Each goes through the declare-once
 * call, so running this again adds nothing.
 */
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_module.h"
#include "battle/battle_platform.h"
#include "battle/battle_soul.h"
#include "battle/block.h"
#include "runtime/objects/object_type.h"

namespace hm {

void BattleArena_Register() {
  rt::ObjectType_DeclareOnce<block>();
  rt::ObjectType_DeclareOnce<battle_board>();
  // The base soul must stay ahead of the red and blue souls, which derive from it, to keep parents
  // first.
  rt::ObjectType_DeclareOnce<battle_soul>();
  rt::ObjectType_DeclareOnce<battle_soul_red>();
  rt::ObjectType_DeclareOnce<battle_soul_blue>();
  rt::ObjectType_DeclareOnce<battle_bullet>();
  rt::ObjectType_DeclareOnce<battle_bullet_simple_inside>();
  rt::ObjectType_DeclareOnce<battle_bullet_simple_outside>();
  rt::ObjectType_DeclareOnce<battle_platform>();
  rt::ObjectType_DeclareOnce<battle_platform_tetris_fallen>();
}

}  // namespace hm
