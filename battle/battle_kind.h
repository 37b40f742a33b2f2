#pragma once
// The membership test of the battle's Battle_Is*Valid functions: an object type, or the type
// of a live instance named by its id, that is the base type or has it as its root ancestor.

namespace hm {

// False for unknown types and for ids of instances that do not exist.
bool Battle_IsKindOf(int type_or_instance, int base_type);

}  // namespace hm
