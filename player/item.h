#pragma once
// Items and the inventory. The player carries up to eight items in the inventory places
// (STATIC_ITEM_0 to STATIC_ITEM_7), kept packed at the front, and wears one weapon and one
// armour. Every item is an object type descending from `item`; an item does nothing while it
// is carried. Using, inspecting or dropping one creates a transient instance of its type and
// runs one numbered event on it, which ends with the instance destroyed. Reading an item's
// name creates and destroys an instance the same way, so an item's create handler does
// nothing but set its fields.
//
// Every operation refuses an invalid place or item type quietly: false, -1 or "".

#include <string>
#include <string_view>

#include "player/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

// The item events (user events of every item instance).
constexpr int ITEM_EVENT_USE = 0;
constexpr int ITEM_EVENT_INFO = 1;
constexpr int ITEM_EVENT_DROP = 2;

constexpr int kItemSlotCount = 8;

class item : public rt::Instance {
 public:
  RT_OBJECT_TYPE(item, rt::Instance, OBJ_ITEM);

  // The inventory place the item was called from, or -1.
  int _item_slot = -1;
  std::string _name = "Item";
  std::string _name_short = "Item";
  // The three below are carried for shops and a serious presentation; nothing reads them.
  std::string _name_short_serious = "Item";
  double _price_buy = 0, _price_sell = 0;
  std::string _shop_description = "[SHOP& DESC& HERE]";

  static void DeclareFields(rt::FieldList<item>& fields);
  // Use and info do nothing more; drop shows one of the drop texts and removes the item from
  // its place. Every event then destroys the instance, so an item's own handler does its work
  // first and runs this last.
  void OnUserEvent(int index) override;

  void SetNames(std::string name, std::string name_short, std::string name_short_serious);
};

// True for an existing object type that is `item` or has `item` as its root ancestor.
bool Item_IsValid(int type);
bool Item_IsSlotValid(int slot);  // 0 <= slot < 8

// The item type in that place (-1 for an empty one), or -1 for an invalid place.
int Item_Get(int slot);
// How many of the eight places hold a valid item.
int Item_GetNumber();
// Writes a valid item or -1 (empty) into a valid place, then compacts; false otherwise.
bool Item_Set(int slot, int type);
// Puts the item in the first free place; false when eight are held or the type is invalid.
bool Item_Add(int type);
// Empties a place that holds a valid item, then compacts; false otherwise.
bool Item_Remove(int slot);
// Moves the valid items to the front in their order and empties the places behind them;
// a place holding neither a valid item nor -1 is left as it is until an item is moved over it.
// True.
bool Item_Update();

// The equipped weapon and armour, -1 for none.
int Item_GetWeapon();
int Item_GetArmor();
// Stores a valid item as the weapon or armour; -1 cannot be stored this way.
bool Item_SetWeapon(int type);
bool Item_SetArmor(int type);

// The item's short name in the vanilla mode, its full name otherwise; "" for an invalid type.
std::string Item_GetName(int type);
// Runs `event` on a fresh instance of the item called from `slot` (-1: from nowhere). False
// when the item is invalid or the place is neither valid nor -1. An event the item does not
// answer still ends with the instance gone.
bool Item_CallEvent(int type, int event, int slot = -1);

// Typer texts: a definition of ITEM as `name` followed by the pack's equip or eat text.
std::string Item_GetTextEquip(std::string_view name);
std::string Item_GetTextEat(std::string_view name);
// A line break (when `line`), a definition of HP as `heal`, then the pack's text for a full
// heal when HP has reached HP_MAX by now, else the one for a partial heal.
std::string Item_GetTextHeal(double heal, bool line = true);

}  // namespace hm
