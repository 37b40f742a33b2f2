#pragma once
// `ui_menu`: the field menu the player opens with the menu button outside battle. A panel
// with the player's name, LV, HP and gold, and a list of ITEM, STAT and, when the phone book
// holds a contact, PHONE. ITEM leads to the inventory and a row of use, info and drop; STAT to
// the statistics page; PHONE to the contacts, which it calls. The player is frozen while it
// is open (its menu lock).
//
// Pages (`_menu`): 0 the main list, 1 the item list, 2 the item's operation row, 3 the
// statistics, 4 the phone list, -1 closing. Using an item or calling a contact goes to -1,
// which waits for the dialog the action opened (if any) and then closes the menu. A dialog box
// opening by itself sends the menu to -1 as well.
//
// The labels are typers; each page's are made when the page is entered (user event 0, the
// rebuild) and destroyed when it is left.

#include <string>

#include "player/field_screen.h"
#include "player/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr int UI_MENU_PAGE_CLOSING = -1;
constexpr int UI_MENU_PAGE_MAIN = 0;
constexpr int UI_MENU_PAGE_ITEMS = 1;
constexpr int UI_MENU_PAGE_ITEM_OPERATE = 2;
constexpr int UI_MENU_PAGE_STAT = 3;
constexpr int UI_MENU_PAGE_PHONE = 4;

// Main list entries (`_choice`) and item operations (`_choice_item_operate`, the item event
// each one calls).
constexpr int UI_MENU_CHOICE_ITEM = 0;
constexpr int UI_MENU_CHOICE_STAT = 1;
constexpr int UI_MENU_CHOICE_PHONE = 2;
constexpr int UI_MENU_OPERATION_COUNT = 3;
// The soul of an operation stands this far left of its label.
constexpr double kOperateSoulShift = 15;

// The rebuild routine.
constexpr int UI_MENU_EVENT_REBUILD = 0;

class ui_menu : public rt::Instance {
 public:
  RT_OBJECT_TYPE(ui_menu, rt::Instance, OBJ_UI_MENU);
  // The player stands low in the view: the name panel goes 270 pixels lower.
  bool _top = false;
  int _menu = UI_MENU_PAGE_MAIN;
  int _choice = UI_MENU_CHOICE_ITEM;
  int _choice_item = 0;          // inventory place
  int _choice_item_operate = 0;  // 0 use, 1 info, 2 drop; kept when the row is left
  int _choice_phone = 0;         // phone-book place
  FieldLabel _inst_name, _inst_menu, _inst_item, _inst_item_use, _inst_item_info, _inst_item_drop,
      _inst_stat_0, _inst_stat_1, _inst_phone;

  static void DeclareFields(rt::FieldList<ui_menu>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnUserEvent(int index) override;
  void OnCleanUp() override;
  void OnDraw() override {}
  void OnDrawGui() override;

  // Makes the labels of the current page that are missing and destroys those of the others.
  void Rebuild();
  // Where the soul marks operation 0 (use), 1 (info) or 2 (drop): before its label, which
  // stands further right when the label before it is long.
  double OperateSoulX(int operation) const;

 private:
  void StepMain();
  void StepItems();
  void StepItemOperate();
  void StepStat();
  void StepPhone();
  void Go(int page);
  void BuildItems();
  void BuildStat();
  void BuildPhone();
  void DestroyItems();
  void DestroyStat();
  const std::string& StatusText();

  FieldSounds _sounds;
  // The name panel's lines, made again only when a value they show changed.
  std::string _status_text;
  double _status_lv = -1, _status_hp = -1, _status_hp_max = -1, _status_gold = -1;
  int _status_font = -1;
};

// Creates the field menu (the overworld's menu button).
void UiMenu_Open();

}  // namespace hm
