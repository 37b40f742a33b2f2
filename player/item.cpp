// The base item type, its events, and the transient instances that names and events are
// read through.

#include "player/item.h"

#include <array>
#include <utility>

#include "core/globals.h"
#include "core/object.h"
#include "player/item_actions.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

// Drop text 0 is the common one: a draw of 0 to 18 picks text r + 1 for r up to 3, text 0
// otherwise (15 in 19).
constexpr int kDropDrawMax = 18;
constexpr int kDropRareCount = 4;

int DrawDropText() {
  const int r = rt::Random_Int(kDropDrawMax);
  return r < kDropRareCount ? r + 1 : 0;
}

item* CreateInstance(int type) { return rt::Instance_Create<item>(0, 0, type); }

}  // namespace

void item::DeclareFields(rt::FieldList<item>& fields) {
  RT_FIELDS(fields, _item_slot, _price_buy, _price_sell);
}

void item::SetNames(std::string name, std::string name_short, std::string name_short_serious) {
  _name = std::move(name);
  _name_short = std::move(name_short);
  _name_short_serious = std::move(name_short_serious);
}

void item::OnUserEvent(int index) {
  if (index == ITEM_EVENT_DROP) {
    ItemAction_Say(Item_Define("ITEM", _name) +
                   Lang_GetString(kLangItemDrop[static_cast<size_t>(DrawDropText())]));
    Item_Remove(_item_slot);
  }
  if (index == ITEM_EVENT_USE || index == ITEM_EVENT_INFO || index == ITEM_EVENT_DROP) {
    rt::Instance_Destroy(this);
  }
}

bool Item_IsValid(int type) {
  if (!rt::ObjectType_Exists(type)) return false;
  return type == OBJ_ITEM || Object_GetBaseParent(type) == OBJ_ITEM;
}

std::string Item_GetName(int type) {
  if (!Item_IsValid(type)) return "";
  item* it = CreateInstance(type);
  if (!it) return "";
  std::string name = global::vanilla ? it->_name_short : it->_name;
  rt::Instance_Destroy(it);
  return name;
}

bool Item_CallEvent(int type, int event, int slot) {
  if (!Item_IsValid(type) || !(slot == -1 || Item_IsSlotValid(slot))) return false;
  item* it = CreateInstance(type);
  if (!it) return false;
  it->_item_slot = slot;
  const rt::InstanceRef<item> instance(it);
  rt::Instance_UserEvent(it, event);
  // The item events destroy the instance; any other number would leave it in the room.
  if (item* left = instance.get()) rt::Instance_Destroy(left);
  return true;
}

}  // namespace hm
