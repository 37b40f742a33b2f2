/*
 * Finds the running battle controller by its type name on each call, caching nothing.
 */
#include "core/battle_lookup.h"

#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

rt::Instance* Battle_GetController() {
  const int type = rt::ObjectType_Find(kBattleTypeName);
  return type == rt::kNoType ? nullptr : rt::Instance_First(type);
}

}  // namespace hm
