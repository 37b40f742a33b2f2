// The field menu's life: creation, the pages' input, drawing and clean-up.

#include "player/ui_menu.h"

#include <algorithm>

#include "core/input.h"
#include "player/field_lock_port.h"
#include "player/item.h"
#include "player/phone.h"
#include "player/player.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/text.h"
#include "runtime/objects/instances.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/object_ids.h"
#include "text/ui_dialog.h"

namespace hm {
namespace {

// How far the name panel goes down while the player stands low in the view.
constexpr double kTopOffset = 270;
constexpr double kNameX = 46, kNameY = 60;
constexpr double kListX = 84, kListY = 188;
constexpr double kStatusX = 46, kStatusY = 100, kStatusScale = 2, kStatusLineSep = 9;
constexpr const char* kStatusFont = "font_crypt_of_tomorrow";

// The soul on each page.
constexpr double kMainSoulX = 65, kMainSoulY = 205, kMainSoulStep = 36;
// The item list and the phone list share these. Row 3, for example, puts the soul at y 97 + 3 * 32
// = 193.
constexpr double kListSoulX = 217, kListSoulY = 97, kListSoulStep = 32;
constexpr double kOperateSoulY = 377;

// Moves `choice` one step toward `delta` within 0..count-1; true when it moved.
bool MoveChoice(int& choice, int delta, int count) {
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its high
  // bound not below its low one. With count 3, a choice of 2 and delta 1 clamps back to 2 and
  // reports no move, so the caller plays no sound.
  const int moved = std::clamp(choice + delta, 0, std::max(count - 1, 0));
  if (moved == choice) return false;
  choice = moved;
  return true;
}

// -1 for up (or left), 1 for down (or right), 0 for neither.
int Vertical() {
  // Up wins when both are pressed in the same frame.
  if (Input_IsPressed(INPUT_UP)) return -1;
  return Input_IsPressed(INPUT_DOWN) ? 1 : 0;
}

}  // namespace

void ui_menu::DeclareFields(rt::FieldList<ui_menu>& fields) {
  RT_FIELDS(fields, _top, _menu, _choice, _choice_item, _choice_item_operate, _choice_phone);
}

void ui_menu::OnCreate() {
  depth = kFieldScreenDepth;
  _sounds = FieldSounds_Find();
  _status_font = rt::Font_Find(kStatusFont);
  // Taken here and given back in OnCleanUp; the two calls must stay paired or the player stays
  // frozen.
  FieldLock_Set(FieldLock::kMenu, false);
  // Read once for the menu's whole life. The name label is placed from it here while OnDrawGui
  // reads it every frame, so changing it later would part the panel from the name.
  _top = Dialog_PlayerStandsLow();
  _inst_name = FieldLabel_Make(kNameX, kNameY + (_top ? kTopOffset : 0),
                               FieldText_Literal(Player_GetName()));
  std::string list = "{space_y 2}";
  if (Item_GetNumber() == 0) {
    // The colour goes back to white at the end so that the entries after this one are not gray
    // too.
    list += "{color_text `gray`}" + Lang_GetString(kLangUiMenuItem) + "{color_text `white`}";
  } else {
    list += Lang_GetString(kLangUiMenuItem);
  }
  list += "&" + Lang_GetString(kLangUiMenuStat);
  // StepMain counts its entries by this same condition; the two must agree or the soul could stand
  // on a row that is not there.
  if (Phone_GetNumber() > 0) list += "&" + Lang_GetString(kLangUiMenuPhone);
  _inst_menu = FieldLabel_Make(kListX, kListY, list);
  FieldSound_Play(_sounds.menu_switch);
}

void ui_menu::OnStep() {
  const bool dialog_open = rt::Instance_Exists(OBJ_UI_DIALOG);
  // A menu that is already closing is left alone, so the dialog its own action opened does not
  // trigger a second rebuild.
  if (_menu != UI_MENU_PAGE_CLOSING && dialog_open) {
    _menu = UI_MENU_PAGE_CLOSING;
    Rebuild();
  }
  if (_menu == UI_MENU_PAGE_CLOSING) {
    // The earliest this runs is the step after an action, which gives a dialog opened by that
    // action the chance to be seen and waited for.
    if (!dialog_open) rt::Instance_Destroy(this);
    return;
  }
  switch (_menu) {
    case UI_MENU_PAGE_MAIN:
      StepMain();
      break;
    case UI_MENU_PAGE_ITEMS:
      StepItems();
      break;
    case UI_MENU_PAGE_ITEM_OPERATE:
      StepItemOperate();
      break;
    case UI_MENU_PAGE_STAT:
      StepStat();
      break;
    case UI_MENU_PAGE_PHONE:
      StepPhone();
      break;
    default:
      break;
  }
}

void ui_menu::Go(int page) {
  // The page is set first because Rebuild decides from `_menu` which labels to make and which to
  // destroy.
  _menu = page;
  Rebuild();
}

void ui_menu::StepMain() {
  const int entries = Phone_GetNumber() > 0 ? 3 : 2;
  // A press of up or down takes the frame even at the end of the list, so confirm and cancel are
  // not looked at with it.
  if (const int delta = Vertical()) {
    if (MoveChoice(_choice, delta, entries)) FieldSound_Play(_sounds.menu_switch);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    // Staying on the main page stands for "nothing to enter": confirm on ITEM with an empty
    // inventory does nothing and plays no sound.
    int page = UI_MENU_PAGE_MAIN;
    if (_choice == UI_MENU_CHOICE_ITEM && Item_GetNumber() > 0) page = UI_MENU_PAGE_ITEMS;
    if (_choice == UI_MENU_CHOICE_STAT) page = UI_MENU_PAGE_STAT;
    if (_choice == UI_MENU_CHOICE_PHONE) page = UI_MENU_PAGE_PHONE;
    if (page != UI_MENU_PAGE_MAIN) {
      Go(page);
      FieldSound_Play(_sounds.menu_confirm);
    }
  } else if (Input_IsPressed(INPUT_MENU) || Input_IsPressed(INPUT_CANCEL)) {
    rt::Instance_Destroy(this);
  }
}

void ui_menu::StepItems() {
  if (const int delta = Vertical()) {
    if (MoveChoice(_choice_item, delta, Item_GetNumber())) FieldSound_Play(_sounds.menu_switch);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    // The list label stays up, as Rebuild treats both item pages alike.
    Go(UI_MENU_PAGE_ITEM_OPERATE);
    FieldSound_Play(_sounds.menu_confirm);
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    Go(UI_MENU_PAGE_MAIN);
  }
}

void ui_menu::StepItemOperate() {
  const int delta = Input_IsPressed(INPUT_LEFT) ? -1 : Input_IsPressed(INPUT_RIGHT) ? 1 : 0;
  if (delta != 0) {
    if (MoveChoice(_choice_item_operate, delta, UI_MENU_OPERATION_COUNT)) {
      FieldSound_Play(_sounds.menu_switch);
    }
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    // Closing comes before the event, so the page's labels are gone by the time the item acts. The
    // type is looked up from the place before the event runs, which matters when the event empties
    // that place.
    Go(UI_MENU_PAGE_CLOSING);
    Item_CallEvent(Item_Get(_choice_item), _choice_item_operate, _choice_item);
    FieldSound_Play(_sounds.menu_confirm);
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    Go(UI_MENU_PAGE_ITEMS);
  }
}

void ui_menu::StepStat() {
  if (Input_IsPressed(INPUT_CANCEL)) Go(UI_MENU_PAGE_MAIN);
}

void ui_menu::StepPhone() {
  if (const int delta = Vertical()) {
    if (MoveChoice(_choice_phone, delta, Phone_GetNumber())) FieldSound_Play(_sounds.menu_switch);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    // The call comes before closing here, but both happen in one step, so OnStep next looks for a
    // dialog with the menu already closing.
    Phone_CallEvent(Phone_Get(_choice_phone), PHONE_EVENT_CALL, _choice_phone);
    Go(UI_MENU_PAGE_CLOSING);
    FieldSound_Play(_sounds.menu_confirm);
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    Go(UI_MENU_PAGE_MAIN);
  }
}

void ui_menu::OnUserEvent(int index) {
  if (index == UI_MENU_EVENT_REBUILD) Rebuild();
}

void ui_menu::OnCleanUp() {
  // These two stay up on every page and Rebuild never touches them, so they are destroyed only
  // here.
  for (FieldLabel* label : {&_inst_name, &_inst_menu}) FieldLabel_Destroy(*label);
  DestroyItems();
  DestroyStat();
  FieldLabel_Destroy(_inst_phone);
  FieldLock_Set(FieldLock::kMenu, true);
}

const std::string& ui_menu::StatusText() {
  const double lv = Player_GetLv(), hp = Player_GetHp(), hp_max = Player_GetHpMax();
  const double gold = Player_GetGold();
  // The empty check forces the first build whatever the values are.
  if (_status_text.empty() || lv != _status_lv || hp != _status_hp || hp_max != _status_hp_max ||
      gold != _status_gold) {
    _status_text = "LV  " + FieldText_Number(lv) + "\nHP  " + FieldText_Number(hp) + "/" +
                   FieldText_Number(hp_max) + "\nG   " + FieldText_Number(gold);
    _status_lv = lv;
    _status_hp = hp;
    _status_hp_max = hp_max;
    _status_gold = gold;
  }
  return _status_text;
}

void ui_menu::OnDrawGui() {
  const double offset = _top ? kTopOffset : 0;
  FieldScreen_DrawPanel(32, 52 + offset, 142, 110);
  FieldScreen_DrawPanel(32, 168, 142, 148);

  // The font is shared drawing state, so the old one is put back after the text.
  const int old_font = rt::Draw_GetFont();
  rt::Draw_SetFont(_status_font);
  rt::Draw_TextExtTransformedColor(kStatusX, kStatusY + offset, StatusText(), kStatusLineSep, -1,
                                   kStatusScale, kStatusScale, 0, rt::kColorWhite, rt::kColorWhite,
                                   rt::kColorWhite, rt::kColorWhite, 1);
  rt::Draw_SetFont(old_font);

  // Entry 2 of the main list, for example, has its soul at y 205 + 2 * 36 = 277.
  switch (_menu) {
    case UI_MENU_PAGE_MAIN:
      FieldScreen_DrawSoul(kMainSoulX, kMainSoulY + kMainSoulStep * _choice);
      break;
    case UI_MENU_PAGE_ITEMS:
    case UI_MENU_PAGE_ITEM_OPERATE:
      FieldScreen_DrawPanel(188, 52, 346, 362);
      if (_menu == UI_MENU_PAGE_ITEMS) {
        FieldScreen_DrawSoul(kListSoulX, kListSoulY + kListSoulStep * _choice_item);
      } else {
        // The x comes from the labels as they were placed, since a long word pushes the next one
        // to the right.
        FieldScreen_DrawSoul(OperateSoulX(_choice_item_operate), kOperateSoulY);
      }
      break;
    case UI_MENU_PAGE_STAT:
      FieldScreen_DrawPanel(188, 52, 346, 418);
      break;
    case UI_MENU_PAGE_PHONE:
      FieldScreen_DrawPanel(188, 52, 346, 270);
      FieldScreen_DrawSoul(kListSoulX, kListSoulY + kListSoulStep * _choice_phone);
      break;
    // While closing, only the two left panels and their text remain on screen.
    default:
      break;
  }
}

void UiMenu_Open() { rt::Instance_Create<ui_menu>(0, 0); }

}  // namespace hm
