#pragma once
// The battle controller as the layers below the battle see it. The battle layer sits above
// them (text, player), so the controller is found through the object runtime by its type
// name, in this one place.

#include "runtime/objects/instance.h"

namespace hm {

inline constexpr const char* kBattleTypeName = "battle";

// The running battle controller; nullptr outside a battle or before the battle layer exists.
rt::Instance* Battle_GetController();

}  // namespace hm
