/*
 * Turns an instance id into its object type, then tests that type and its root ancestor.
 */
#include "battle/battle_kind.h"

#include "core/object.h"
#include "runtime/objects/instances.h"

namespace hm {

bool Battle_IsKindOf(int type_or_instance, int base_type) {
  int type = type_or_instance;
  if (type_or_instance >= rt::kFirstInstanceId) {
    const rt::Instance* inst = rt::Instance_Find(type_or_instance);
    if (!inst) return false;
    type = inst->type();
  }
  if (!rt::ObjectType_Exists(type)) return false;
  // A parent between the type and its root does not match.
  return type == base_type || Object_GetBaseParent(type) == base_type;
}

}  // namespace hm
