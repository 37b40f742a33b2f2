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
namespace {

template <typename T>
void Declare() {
  if (!rt::ObjectType_Exists(T::kType)) rt::ObjectType_Declare<T>();
}

}  // namespace

void BossPieces_Register() {
  Declare<bullet_bone>();
  Declare<battle_bullet_wbonestab>();
  Declare<battle_bullet_kalvo>();
  Declare<battle_platform_tetris>();
  Declare<battle_obj_warn_tetris>();
  Declare<battle_obj_warn>();
  Declare<battle_enemy_kalvo>();
  Declare<battle_turn_kalvo>();
}

}  // namespace hm
