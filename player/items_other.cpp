/*
 * Names three items and shows texts for two of them, without changing the equipment or the
 * player's statistics. The stick and the quarn pass every event on to item::OnUserEvent after
 * their own text; the locket has no handler here, so its events go straight to the base.
 */
#include "player/items_other.h"

#include <string_view>

#include "player/item_actions.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

constexpr std::string_view kHeartLocketId = "heart_locket";
// The stick goes by the glove's name and texts.
constexpr std::string_view kStickTextId = "glove";
constexpr std::string_view kQuarnId = "quarn";
// The quarn's name is this in every language.
constexpr std::string_view kQuarnName = "Quarn";

}  // namespace

void item_heart_locket::OnCreate() {
  ItemText_SetNames(*this, kHeartLocketId, kLangItemName, kLangItemName, kLangItemName);
}

void item_stick::OnCreate() {
  ItemText_SetNames(*this, kStickTextId, kLangItemName, kLangItemName, kLangItemName);
}
void item_stick::OnUserEvent(int index) {
  if (index == ITEM_EVENT_USE) {
    ItemAction_Say(ItemText_Get(kStickTextId, kLangItemUse));
  } else if (index == ITEM_EVENT_INFO) {
    // The ids cross over: the stick shows the glove's info text, while the glove in
    // items_equipment.cpp shows the stick's. Editing either pack text therefore changes the other
    // item.
    ItemAction_Say(ItemText_Get(kStickTextId, kLangItemInfo));
  }
  item::OnUserEvent(index);
}

void item_quarn::OnCreate() { _name = kQuarnName; }
void item_quarn::OnUserEvent(int index) {
  if (index == ITEM_EVENT_INFO) ItemAction_Say(ItemText_Get(kQuarnId, kLangItemInfo));
  item::OnUserEvent(index);
}

}  // namespace hm
