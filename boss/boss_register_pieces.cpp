/*
 * Declares the object types of the attack pieces, each at most once, so the registration can run
 * again.
 */
#include "boss/battle_bullet_kalvo.h"
#include "boss/battle_bullet_wbonestab.h"
#include "boss/battle_enemy_kalvo.h"
#include "boss/battle_obj_warn.h"
#include "boss/battle_obj_warn_tetris.h"
#include "boss/battle_platform_tetris.h"
#include "boss/boss_module.h"
#include "boss/bullet_bone.h"
#include "runtime/objects/object_type.h"

namespace hm {

void BossPieces_Register() {
  rt::ObjectType_DeclareOnce<bullet_bone>();
  rt::ObjectType_DeclareOnce<battle_bullet_wbonestab>();
  rt::ObjectType_DeclareOnce<battle_bullet_kalvo>();
  rt::ObjectType_DeclareOnce<battle_platform_tetris>();
  rt::ObjectType_DeclareOnce<battle_obj_warn_tetris>();
  rt::ObjectType_DeclareOnce<battle_obj_warn>();
  rt::ObjectType_DeclareOnce<battle_enemy_kalvo>();
  // A turn type too, but declared here: BossAttacks_Register covers only battle_turn_murrik_1, so
  // dropping this line would leave it undeclared there.
  rt::ObjectType_DeclareOnce<battle_turn_kalvo>();
}

}  // namespace hm
