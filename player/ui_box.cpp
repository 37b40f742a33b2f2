/*
 * Runs the storage-box screen, from taking the player's box lock at creation to giving it back at
 * clean-up. Once any dialog has gone, the labels are built and each step handles at most one key
 * press. A move changes the stored inventory and box, and a refresh then rereads both into the
 * list labels and the empty-row flags. Drawing uses those flags, so a change made elsewhere shows
 * only after another refresh.
 */
#include "player/ui_box.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/input.h"
#include "player/field_lock_port.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/objects/instances.h"
#include "text/character_port.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/object_ids.h"

namespace hm {
namespace {

constexpr double kInventoryListX = 68, kBoxListX = 370, kListY = 72;
constexpr double kRowStep = 32;
// The red underline of an empty row, and the soul beside the chosen one.
constexpr double kInventoryLineX = 80, kBoxLineX = 382, kLineY = 93, kLineWidth = 180;
constexpr double kSoulX = 49, kSoulColumnStep = 302, kSoulY = 91;

// The names of `types`, each followed by a line break; an empty place gives an empty line.
template <size_t N>
std::string Names(const std::array<int, N>& types) {
  std::string list;
  // Empty places must still add their line break, or later names would slide up and no longer
  // match the rows of the soul and the underlines.
  for (int type : types) list += Item_GetName(type) + "&";
  return list;
}

void DrawLine(double x, double y, double w, double h) {
  // The far corner is part of the rectangle, hence the -1: a line of width 180 from x 80 ends at
  // 259.
  rt::Draw_Rectangle(x, y, x + w - 1, y + h - 1);
}

}  // namespace

void ui_box::DeclareFields(rt::FieldList<ui_box>& fields) {
  RT_FIELDS(fields, box_slot, _state, _choice_mode, _choice_item);
}

void ui_box::OnCreate() {
  depth = kFieldScreenDepth;
  FieldLock_Set(FieldLock::kBox, false);
}

void ui_box::OnStep() {
  if (_state == UI_BOX_STATE_WAITING) {
    // Returning after Build leaves input to the next step, so a key press that closed the dialog
    // is not also taken as a move here.
    if (!rt::Instance_Exists(OBJ_UI_DIALOG)) Build();
    return;
  }
  StepActive();
}

void ui_box::Build() {
  _state = UI_BOX_STATE_ACTIVE;
  _inst_inventory = FieldLabel_Make(104, 30, Lang_GetString(kLangUiBoxInventory));
  _inst_box = FieldLabel_Make(448, 30, Lang_GetString(kLangUiBoxBox));
  _inst_finish = FieldLabel_Make(200, 406, Lang_GetString(kLangUiBoxFinish));
  Refresh();
}

void ui_box::Refresh() {
  std::array<int, kItemSlotCount> inventory{};
  std::array<int, kBoxSlotCount> box{};
  for (int row = 0; row < kItemSlotCount; ++row) {
    const auto r = static_cast<size_t>(row);
    inventory[r] = Item_Get(row);
    // Validity decides, not -1, so a stored value that is no item is underlined as empty too.
    _inventory_empty[r] = !Item_IsValid(inventory[r]);
  }
  for (int row = 0; row < kBoxSlotCount; ++row) {
    const auto r = static_cast<size_t>(row);
    box[r] = Box_Get(box_slot, row);
    _box_empty[r] = !Item_IsValid(box[r]);
  }
  // The old list labels go before their handles are overwritten; otherwise nothing could remove
  // them from the screen.
  FieldLabel_Destroy(_inst_item_inventory);
  FieldLabel_Destroy(_inst_item_box);
  _inst_item_inventory = FieldLabel_Make(kInventoryListX, kListY, Names(inventory));
  _inst_item_box = FieldLabel_Make(kBoxListX, kListY, Names(box));
}

void ui_box::StepActive() {
  const int last_row =
      (_choice_mode == UI_BOX_COLUMN_INVENTORY ? kItemSlotCount : kBoxSlotCount) - 1;
  if (Input_IsPressed(INPUT_UP)) {
    if (_choice_item > 0) --_choice_item;
  } else if (Input_IsPressed(INPUT_DOWN)) {
    if (_choice_item < last_row) ++_choice_item;
  } else if (Input_IsPressed(INPUT_RIGHT)) {
    _choice_mode = UI_BOX_COLUMN_BOX;
  } else if (Input_IsPressed(INPUT_LEFT)) {
    _choice_mode = UI_BOX_COLUMN_INVENTORY;
    // The inventory has fewer rows than the box, so the row is pulled back when crossing over: row
    // 9 of the box becomes row 7. Going right needs no such step.
    _choice_item = std::min(_choice_item, kItemSlotCount - 1);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    // Refreshing first brings the lists up to date even when Move returns early because the row is
    // empty or the other side is full.
    Refresh();
    Move();
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    rt::Instance_Destroy(this);
    // The port's function may be unset, so it is checked before the call. This happens on cancel
    // only; the box lock is returned by OnCleanUp instead.
    if (auto moveable = CharacterPort_Get().set_player_moveable) moveable(1);
  }
}

void ui_box::Move() {
  if (_choice_mode == UI_BOX_COLUMN_INVENTORY) {
    const int type = Item_Get(_choice_item);
    // Room on the other side is checked before anything is removed, so a full box cannot cost the
    // player the item. The type is read first as well, because removal empties the place.
    if (!Item_IsValid(type) || Box_GetNumber(box_slot) >= kBoxSlotCount) return;
    Item_Remove(_choice_item);
    Box_Add(box_slot, type);
  } else {
    const int type = Box_Get(box_slot, _choice_item);
    if (!Item_IsValid(type) || Item_GetNumber() >= kItemSlotCount) return;
    Box_Remove(box_slot, _choice_item);
    Item_Add(type);
  }
  Refresh();
}

void ui_box::OnUserEvent(int index) {
  if (index == UI_BOX_EVENT_REFRESH) Refresh();
}

void ui_box::OnCleanUp() {
  for (FieldLabel* label :
       {&_inst_inventory, &_inst_box, &_inst_finish, &_inst_item_inventory, &_inst_item_box}) {
    FieldLabel_Destroy(*label);
  }
  // Released here rather than on cancel, so the lock comes back whichever way the screen is
  // destroyed.
  FieldLock_Set(FieldLock::kBox, true);
}

void ui_box::OnDrawGui() {
  if (_state != UI_BOX_STATE_ACTIVE) return;
  FieldScreen_DrawPanel(16, 16, 610, 450);
  // Colour and alpha are shared drawing state, saved here and put back before the soul is drawn.
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  rt::Draw_SetAlpha(1);
  rt::Draw_SetColor(rt::kColorWhite);
  DrawLine(321, 94, 1, 300);
  DrawLine(323, 94, 1, 300);
  rt::Draw_SetColor(rt::kColorRed);
  for (int row = 0; row < kItemSlotCount; ++row) {
    if (_inventory_empty[static_cast<size_t>(row)]) {
      // Row 3 gets its line at y 93 + 32 * 3 = 189.
      DrawLine(kInventoryLineX, kLineY + kRowStep * row, kLineWidth, 1);
    }
  }
  for (int row = 0; row < kBoxSlotCount; ++row) {
    if (_box_empty[static_cast<size_t>(row)]) {
      DrawLine(kBoxLineX, kLineY + kRowStep * row, kLineWidth, 1);
    }
  }
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
  // The column number doubles as a factor: x is 49 for the inventory and 351 for the box.
  FieldScreen_DrawSoul(kSoulX + kSoulColumnStep * _choice_mode, kSoulY + kRowStep * _choice_item);
}

ui_box* UiBox_Open(int box_slot) {
  auto* screen = rt::Instance_Create<ui_box>(0, 0);
  // Setting the box after creation is early enough, because OnCreate does not read it and the
  // first refresh waits for a step.
  if (screen) screen->box_slot = box_slot;
  return screen;
}

}  // namespace hm
