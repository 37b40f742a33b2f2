/*
 * Registers what the player layer adds to the game: its item types, phone contacts and field
 * screens, each declared at most once, and a callback that fills a new game's inventory.
 * Registration itself touches no inventory.
 */
#include "player/player_module.h"

#include "core/world_modules.h"
#include "player/item.h"
#include "player/items_equipment.h"
#include "player/items_food.h"
#include "player/items_other.h"
#include "player/phone.h"
#include "player/phone_zundra.h"
#include "player/ui_box.h"
#include "player/ui_menu.h"
#include "player/ui_save.h"
#include "runtime/objects/object_type.h"

namespace hm {
namespace {

void DeclareItems() {
  // The base comes before the types derived from it; keep it first when adding items.
  rt::ObjectType_DeclareOnce<item>();
  rt::ObjectType_DeclareOnce<item_bandage>();
  rt::ObjectType_DeclareOnce<item_candy>();
  rt::ObjectType_DeclareOnce<item_cbun>();
  rt::ObjectType_DeclareOnce<item_donut>();
  rt::ObjectType_DeclareOnce<item_faded_ribbon>();
  rt::ObjectType_DeclareOnce<item_glove>();
  rt::ObjectType_DeclareOnce<item_heart_locket>();
  rt::ObjectType_DeclareOnce<item_lhero>();
  rt::ObjectType_DeclareOnce<item_noodles>();
  rt::ObjectType_DeclareOnce<item_notebook>();
  rt::ObjectType_DeclareOnce<item_pie>();
  rt::ObjectType_DeclareOnce<item_quiche>();
  rt::ObjectType_DeclareOnce<item_rusty_knife>();
  rt::ObjectType_DeclareOnce<item_salad>();
  rt::ObjectType_DeclareOnce<item_shoes>();
  rt::ObjectType_DeclareOnce<item_snow_peice>();
  rt::ObjectType_DeclareOnce<item_steak>();
  rt::ObjectType_DeclareOnce<item_stick>();
  rt::ObjectType_DeclareOnce<item_quarn>();
  rt::ObjectType_DeclareOnce<item_toy_knife>();
}

void DeclareFieldTypes() {
  rt::ObjectType_DeclareOnce<phone>();
  rt::ObjectType_DeclareOnce<phone_zundra>();
  rt::ObjectType_DeclareOnce<ui_menu>();
  rt::ObjectType_DeclareOnce<ui_box>();
  rt::ObjectType_DeclareOnce<ui_save>();
}

// Adds one item per array entry, in array order, so an entry listed twice, like the donut, is
// added twice.
void AddStartingInventory() {
  for (int type : kPlayerStartingInventory) Item_Add(type);
}

}  // namespace

void Player_Register() {
  DeclareItems();
  DeclareFieldTypes();
  // Only the function's address is handed over here; the items are added when the world calls it.
  World_SetStartingInventory(&AddStartingInventory);
}

}  // namespace hm
