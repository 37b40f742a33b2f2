#pragma once
// The ITEM menu (menu 7): the inventory written into the board by the narration boxes. The
// new variant shows a window of three rows in one column, with a dot per item held and arrows
// where more items lie above or below (`battle_menu_item_scrollbar`); the vanilla variant
// shows pages of two columns by two rows with a page label (`battle_menu_item_ui`), which also
// moves the cursor there. Both objects live only while the menu is open and destroy
// themselves in the first step after it closed.

#include <array>
#include <string>

#include "battle/object_ids.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle;

constexpr double kMenuItemDepth = -700;

class battle_menu_item_scrollbar : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_item_scrollbar, rt::Instance, OBJ_BATTLE_MENU_ITEM_SCROLLBAR);

  // How far the arrows bob away from the dots: 0 to 5 over 25 frames, restarted every 60.
  double _offset = 0;

  // Whether the arrows show: only with more than three items, the up arrow while the window
  // does not start at the first item, the down arrow while it does not end at the last.
  bool IsUpArrowShown() const;
  bool IsDownArrowShown() const;

  static void DeclareFields(rt::FieldList<battle_menu_item_scrollbar>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnAlarm(int index) override;
  void OnDraw() override;
};

class battle_menu_item_ui : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_item_ui, rt::Instance, OBJ_BATTLE_MENU_ITEM_UI);

  // The chosen inventory place, 0 to 7: places 0 to 3 are page 1, 4 to 7 page 2, each page
  // two rows of a left and a right column.
  int slot = 0;

  // The label drawn for the page of `slot`.
  const std::string& PageLabel() const;

  static void DeclareFields(rt::FieldList<battle_menu_item_ui>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;

 private:
  // Moves the cursor to `place` and makes it the menu's choice.
  void Choose(int place);
  // The soul at the place of `slot` on its page.
  void PlaceCursor() const;

  int font_ = -1;
  std::array<std::string, 2> labels_;
};

// The controller's part, called by the menu code.
// Opening menu 7: the first item is chosen silently (which writes the list), then the object
// of the variant is made.
void Battle_OpenMenuItem();
// Writes the list for the choice just stored: the window of three rows from the first shown
// place in the new variant, the page of four in the vanilla one.
void Battle_ShowMenuItemList(const battle& b);

}  // namespace hm
