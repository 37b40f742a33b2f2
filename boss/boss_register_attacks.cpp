/*
 * Declares the turn object type; a repeated call declares nothing new.
 */
#include "boss/battle_turn_murrik_1.h"
#include "boss/boss_module.h"
#include "runtime/objects/object_type.h"

namespace hm {

void BossAttacks_Register() { rt::ObjectType_DeclareOnce<battle_turn_murrik_1>(); }

}  // namespace hm
