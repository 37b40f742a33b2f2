#pragma once
// `ui_box`: the storage-box screen. Two columns, the inventory (8 rows) and a storage box (10
// rows); confirm on a row moves its item to the other side when that side has room, cancel
// closes the screen and gives the player back its general `moveable` (the box character took
// it away to ask its question). The player is frozen while it is open (its box lock).
//
// It first waits until no dialog box is open (`_state` -1), then builds its labels and
// becomes active (0). Empty rows are underlined in red. No sounds.

#include <array>

#include "player/box.h"
#include "player/field_screen.h"
#include "player/item.h"
#include "player/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr int UI_BOX_STATE_WAITING = -1;
constexpr int UI_BOX_STATE_ACTIVE = 0;
constexpr int UI_BOX_COLUMN_INVENTORY = 0;
constexpr int UI_BOX_COLUMN_BOX = 1;

// The refresh routine: the two lists made again from the inventory and the box.
constexpr int UI_BOX_EVENT_REFRESH = 1;

class ui_box : public rt::Instance {
 public:
  RT_OBJECT_TYPE(ui_box, rt::Instance, OBJ_UI_BOX);
  int box_slot = 0;  // which storage box; the opener may set it
  int _state = UI_BOX_STATE_WAITING;
  int _choice_mode = UI_BOX_COLUMN_INVENTORY;
  int _choice_item = 0;  // row in the current column
  FieldLabel _inst_inventory, _inst_box, _inst_finish, _inst_item_inventory, _inst_item_box;

  static void DeclareFields(rt::FieldList<ui_box>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnUserEvent(int index) override;
  void OnCleanUp() override;
  void OnDraw() override {}
  void OnDrawGui() override;

  void Refresh();

 private:
  void Build();
  void StepActive();
  void Move();

  // Which rows were empty at the last refresh.
  std::array<bool, kItemSlotCount> _inventory_empty{};
  std::array<bool, kBoxSlotCount> _box_empty{};
};

// Creates the box screen for that storage box.
ui_box* UiBox_Open(int box_slot = 0);

}  // namespace hm
