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

template <typename T>
void Declare() {
  if (!rt::ObjectType_Exists(T::kType)) rt::ObjectType_Declare<T>();
}

void DeclareItems() {
  Declare<item>();
  Declare<item_bandage>();
  Declare<item_candy>();
  Declare<item_cbun>();
  Declare<item_donut>();
  Declare<item_faded_ribbon>();
  Declare<item_glove>();
  Declare<item_heart_locket>();
  Declare<item_lhero>();
  Declare<item_noodles>();
  Declare<item_notebook>();
  Declare<item_pie>();
  Declare<item_quiche>();
  Declare<item_rusty_knife>();
  Declare<item_salad>();
  Declare<item_shoes>();
  Declare<item_snow_peice>();
  Declare<item_steak>();
  Declare<item_stick>();
  Declare<item_quarn>();
  Declare<item_toy_knife>();
}

void DeclareFieldTypes() {
  Declare<phone>();
  Declare<phone_zundra>();
  Declare<ui_menu>();
  Declare<ui_box>();
  Declare<ui_save>();
}

void AddStartingInventory() {
  for (int type : kPlayerStartingInventory) Item_Add(type);
}

}  // namespace

void Player_Register() {
  DeclareItems();
  DeclareFieldTypes();
  World_SetStartingInventory(&AddStartingInventory);
}

}  // namespace hm
