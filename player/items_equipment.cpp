/*
 * Puts a weapon or the ribbon on when its use event arrives, and shows a text on its info event.
 * The create handlers take the names from the language pack; the event handlers describe the item
 * as an EquipEffect and pass it to ItemAction_EquipWeapon or ItemAction_EquipArmor, which do the
 * inventory swap, the text and the sound. The item's own work comes first, and item::OnUserEvent
 * runs last for every index.
 */
#include "player/items_equipment.h"

#include <string_view>

#include "player/item_actions.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

constexpr std::string_view kFadedRibbonId = "faded_ribbon";
constexpr std::string_view kGloveId = "glove";
constexpr std::string_view kNotebookId = "notebook";
constexpr std::string_view kRustyKnifeId = "rusty_knife";
constexpr std::string_view kShoesId = "shoes";
constexpr std::string_view kStickId = "stick";  // its info text serves the glove and notebook
constexpr std::string_view kToyKnifeId = "toy_knife";
// The rusty knife's info is this text in every language.
constexpr std::string_view kRustyKnifeInfo = "Error!";

constexpr double kToyKnifeAttack = 3;
constexpr double kRustyKnifeAttack = 99;
constexpr double kFadedRibbonDefence = 3;

// A weapon with an aim game and no attack of its own.
EquipEffect AimGame(int WeaponPort::*aim_object) { return {aim_object, std::nullopt, ""}; }

void ShowInfo(std::string_view id) { ItemAction_Say(ItemText_Get(id, kLangItemInfo)); }

// Use puts the weapon on, info shows the text of `info_id`; every event ends in the base.
void RunWeapon(item& it, int index, const EquipEffect& effect, std::string_view info_id) {
  if (index == ITEM_EVENT_USE) {
    ItemAction_EquipWeapon(it, effect);
  } else if (index == ITEM_EVENT_INFO) {
    ShowInfo(info_id);
  }
  // The qualified name keeps this call from being virtual. A plain it.OnUserEvent(index) would go
  // back to the weapon's own handler, which calls RunWeapon again, without end.
  it.item::OnUserEvent(index);
}

}  // namespace

void item_faded_ribbon::OnCreate() {
  // The short name is read through a key constant of its own, not through id and suffix, so
  // ItemText_SetNames does not fit here. The same text serves as the serious short name.
  const std::string name_short = Lang_GetString(kLangItemFadedRibbonNameShort);
  SetNames(ItemText_Get(kFadedRibbonId, kLangItemName), name_short, name_short);
}
void item_faded_ribbon::OnUserEvent(int index) {
  if (index == ITEM_EVENT_USE) {
    // The nullptr only fills the first field: the armour action does not read aim_object, so what
    // FIGHT plays stays with the weapon.
    ItemAction_EquipArmor(*this, {nullptr, kFadedRibbonDefence, ""});
  } else if (index == ITEM_EVENT_INFO) {
    ShowInfo(kFadedRibbonId);
  }
  item::OnUserEvent(index);
}

void item_glove::OnCreate() { ItemText_SetNames(*this, kGloveId); }
void item_glove::OnUserEvent(int index) {
  // No bonus is passed, so the stored attack stays: 3 after the toy knife, 99 after the rusty
  // knife.
  RunWeapon(*this, index, AimGame(&WeaponPort::glove), kStickId);
}

void item_notebook::OnCreate() { ItemText_SetNames(*this, kNotebookId); }
void item_notebook::OnUserEvent(int index) {
  RunWeapon(*this, index, AimGame(&WeaponPort::notebook), kStickId);
}

void item_rusty_knife::OnCreate() {
  ItemText_SetNames(*this, kRustyKnifeId, kLangItemName, kLangItemName, kLangItemName);
}
void item_rusty_knife::OnUserEvent(int index) {
  if (index == ITEM_EVENT_USE) {
    // Without an aim object STATIC_FIGHT_OBJECT keeps its value: put on after the toy knife, this
    // one raises the attack from 3 to 99 but leaves the toy knife's aim object in place. If the
    // pack has no use text, the usual equip text is shown.
    ItemAction_EquipWeapon(*this,
                           {nullptr, kRustyKnifeAttack, ItemText_Get(kRustyKnifeId, kLangItemUse)});
  } else if (index == ITEM_EVENT_INFO) {
    ItemAction_Say(std::string(kRustyKnifeInfo));
  }
  item::OnUserEvent(index);
}

void item_shoes::OnCreate() { ItemText_SetNames(*this, kShoesId); }
void item_shoes::OnUserEvent(int index) {
  RunWeapon(*this, index, AimGame(&WeaponPort::shoes), kShoesId);
}

void item_toy_knife::OnCreate() { ItemText_SetNames(*this, kToyKnifeId); }
void item_toy_knife::OnUserEvent(int index) {
  RunWeapon(*this, index, {&WeaponPort::toy_knife, kToyKnifeAttack, ""}, kToyKnifeId);
}

}  // namespace hm
