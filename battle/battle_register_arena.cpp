#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_module.h"
#include "battle/battle_platform.h"
#include "battle/battle_soul.h"
#include "battle/block.h"
#include "runtime/objects/object_type.h"

namespace hm {
namespace {

template <typename T>
void Declare() {
  if (!rt::ObjectType_Exists(T::kType)) rt::ObjectType_Declare<T>();
}

}  // namespace

void BattleArena_Register() {
  Declare<block>();
  Declare<battle_board>();
  Declare<battle_soul>();
  Declare<battle_soul_red>();
  Declare<battle_soul_blue>();
  Declare<battle_bullet>();
  Declare<battle_bullet_simple_inside>();
  Declare<battle_bullet_simple_outside>();
  Declare<battle_platform>();
  Declare<battle_platform_tetris_fallen>();
}

}  // namespace hm
