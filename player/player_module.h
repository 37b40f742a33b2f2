#pragma once
// The player layer's registration: declares the item types (the base first), the phone
// contacts and the field screens, and hands the new game's inventory to the world, which adds
// it at the end of Flag_Custom. Safe to call again. The overworld opens the screens and fills
// their lock port (player/field_lock_port.h) when it registers.

#include <array>

#include "player/object_ids.h"

namespace hm {

void Player_Register();

// The eight items a new game starts with, in their places.
inline constexpr std::array<int, 8> kPlayerStartingInventory = {
    OBJ_ITEM_PIE,  OBJ_ITEM_DONUT, OBJ_ITEM_DONUT,     OBJ_ITEM_QUICHE,
    OBJ_ITEM_CBUN, OBJ_ITEM_GLOVE, OBJ_ITEM_TOY_KNIFE, OBJ_ITEM_NOTEBOOK,
};

}  // namespace hm
