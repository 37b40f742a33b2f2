#include "boss/battle_turn_murrik_1.h"
#include "boss/boss_module.h"
#include "runtime/objects/object_type.h"

namespace hm {

void BossAttacks_Register() {
  if (!rt::ObjectType_Exists(battle_turn_murrik_1::kType)) {
    rt::ObjectType_Declare<battle_turn_murrik_1>();
  }
}

}  // namespace hm
