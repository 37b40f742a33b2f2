// The field menu's rebuild: the labels of the item, statistics and phone pages, made when a
// page is entered and destroyed when it is left.

#include <algorithm>

#include "player/item.h"
#include "player/phone.h"
#include "player/player.h"
#include "player/ui_menu.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

constexpr double kListX = 232, kListY = 80;
constexpr double kOperateY = 360;
constexpr double kUseX = 232, kInfoX = 328, kDropX = 442;
// Each operation label starts at least this far right of the end of the one before, so a
// long word leaves room for the soul that marks the next one.
constexpr double kOperateGap = 32;
// Both columns stand 8 pixels higher than (216, 84) and (384, 240) would put them, so the
// armour's line ends inside the page's panel and the kills stay above the weapon's line.
constexpr double kStat0X = 216, kStat0Y = 76;
constexpr double kStat1X = 384, kStat1Y = 232;

// Joins the names into one string for a single label, with "&" after each one, the last included:
// two items A and B give "A&B&". An empty inventory gives an empty string.
std::string ItemList() {
  std::string list;
  for (int place = 0; place < Item_GetNumber(); ++place) {
    list += Item_GetName(Item_Get(place)) + "&";
  }
  return list;
}

std::string PhoneList() {
  std::string list;
  for (int place = 0; place < Phone_GetNumber(); ++place) {
    list += Phone_GetName(Phone_Get(place)) + "&";
  }
  return list;
}

// The name, level, HP, attack, defence, equipment and gold.
std::string StatText() {
  // The page text goes last, behind the definitions of the values it shows.
  return FieldText_Define("NAME", Player_GetName()) + FieldText_Define("LV", Player_GetLv()) +
         FieldText_Define("HP", Player_GetHp()) + FieldText_Define("HP_MAX", Player_GetHpMax()) +
         FieldText_Define("ATK", Player_GetAtk()) +
         FieldText_Define("ATK_ITEM", Player_GetAtkItem()) +
         FieldText_Define("DEF", Player_GetDef()) +
         FieldText_Define("DEF_ITEM", Player_GetDefItem()) +
         FieldText_Define("WEAPON", Item_GetName(Item_GetWeapon())) +
         FieldText_Define("ARMOR", Item_GetName(Item_GetArmor())) +
         FieldText_Define("GOLD", Player_GetGold()) + Lang_GetString(kLangUiMenuStatPage[0]);
}

// The experience, what the next level still needs (a word at the last level), and the kills
// once there are any.
std::string ExpText() {
  const double exp = Player_GetExp();
  // The threshold of the level after the current one. If that is 10 and `exp` is 4, the page shows
  // 6.
  const double next = Player_GetLvExp(Player_GetLv() + 1);
  std::string text = FieldText_Define("EXP", exp);
  // Here -1 means there is no further level, so it is tested before subtracting; with `exp` at 30
  // the difference would otherwise read -31.
  text += next == -1 ? FieldText_Define("EXP_NEXT", Lang_GetString(kLangUiMenuStatNextNone))
                     : FieldText_Define("EXP_NEXT", next - exp);
  text += Lang_GetString(kLangUiMenuStatPage[1]);
  const double kills = Player_GetKills();
  if (kills > 0) text += FieldText_Define("KILLS", kills) + Lang_GetString(kLangUiMenuStatPage[2]);
  return text;
}

}  // namespace

// Works from `_menu` alone, so the page must be set before this runs. Pages 0 and -1 match no
// branch, which clears all the labels handled here. Running it again on the same page changes
// nothing, since the builders skip labels that exist.
void ui_menu::Rebuild() {
  // Pages 1 and 2 share these labels, so stepping between the list and its operation row keeps
  // them as they are.
  if (_menu == UI_MENU_PAGE_ITEMS || _menu == UI_MENU_PAGE_ITEM_OPERATE) {
    BuildItems();
  } else {
    DestroyItems();
  }
  if (_menu == UI_MENU_PAGE_STAT) {
    BuildStat();
  } else {
    DestroyStat();
  }
  if (_menu == UI_MENU_PAGE_PHONE) {
    BuildPhone();
  } else {
    FieldLabel_Destroy(_inst_phone);
  }
}

void ui_menu::BuildItems() {
  if (!_inst_item) _inst_item = FieldLabel_Make(kListX, kListY, ItemList());
  if (_inst_item_use && _inst_item_info && _inst_item_drop) return;
  for (FieldLabel* label : {&_inst_item_use, &_inst_item_info, &_inst_item_drop}) {
    FieldLabel_Destroy(*label);
  }
  _inst_item_use = FieldLabel_Make(kUseX, kOperateY, Lang_GetString(kLangUiMenuItemUse));
  _inst_item_info = FieldLabel_MakeAfter(_inst_item_use, kInfoX, kOperateGap, kOperateY,
                                         Lang_GetString(kLangUiMenuItemInfo));
  _inst_item_drop = FieldLabel_MakeAfter(_inst_item_info, kDropX, kOperateGap, kOperateY,
                                         Lang_GetString(kLangUiMenuItemDrop));
}

double ui_menu::OperateSoulX(int operation) const {
  const FieldLabel* labels[] = {&_inst_item_use, &_inst_item_info, &_inst_item_drop};
  const double placed[] = {kUseX, kInfoX, kDropX};
  const auto op = static_cast<size_t>(std::clamp(operation, 0, UI_MENU_OPERATION_COUNT - 1));
  const text_typer* label = labels[op]->get();
  return (label ? label->x : placed[op]) - kOperateSoulShift;
}

void ui_menu::DestroyItems() {
  // Goes through pointers so that the members themselves are handed over, not copies. Some may
  // hold no label, as when the main page is rebuilt before the item page was ever opened.
  for (FieldLabel* label : {&_inst_item, &_inst_item_use, &_inst_item_info, &_inst_item_drop}) {
    FieldLabel_Destroy(*label);
  }
}

void ui_menu::BuildStat() {
  if (!_inst_stat_0) _inst_stat_0 = FieldLabel_Make(kStat0X, kStat0Y, StatText());
  if (!_inst_stat_1) _inst_stat_1 = FieldLabel_Make(kStat1X, kStat1Y, ExpText());
}

void ui_menu::DestroyStat() {
  FieldLabel_Destroy(_inst_stat_0);
  FieldLabel_Destroy(_inst_stat_1);
}

void ui_menu::BuildPhone() {
  if (!_inst_phone) _inst_phone = FieldLabel_Make(kListX, kListY, PhoneList());
}

}  // namespace hm
