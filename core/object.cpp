#include "core/object.h"

#include "runtime/objects/object_type.h"

namespace hm {

int Object_GetBaseParent(int type) {
  if (!rt::ObjectType_Exists(type)) return -1;
  int parent = rt::ObjectType_GetParent(type);
  if (parent == rt::kNoType) return -1;
  // Parents are declared before their children, so the chain always ends.
  while (rt::ObjectType_GetParent(parent) != rt::kNoType) parent = rt::ObjectType_GetParent(parent);
  return parent;
}

}  // namespace hm
