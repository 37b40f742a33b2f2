// The storage-box screen opened through the box in room_area_0: waiting for the question to
// close, moving items both ways, the full sides, the cursor, and closing.

#include <gtest/gtest.h>

#include <string>

#include "player/box.h"
#include "player/item.h"
#include "tests/overworld/field_fixture.h"

namespace hm::testing {
namespace {

// The tests reach the screen as a player does: Open talks to the box, answers Yes and follows the
// screen from waiting to active. Items are put into the inventory and box slot 0 before that, so
// the lists are built with them. After it, _choice_mode holds the cursor's column and _choice_item
// its row, and each move is checked both in the stored items and in the labels.
class BoxScreenTest : public FieldTest {
 protected:
  // Answers Yes to the box and waits until the screen is active.
  static ui_box* Open() {
    Talk(*First<char_box>());
    WaitForChoice();
    // Yes is the first answer, so confirm alone picks it; the box needs the next frame to act on
    // it.
    Frame({INPUT_CONFIRM});
    Frame();
    ui_box* screen = BoxScreen();
    EXPECT_NE(screen, nullptr);
    // ASSERT_NE cannot be used in a function that returns a value, so the null case has to leave
    // by hand.
    if (!screen) return nullptr;
    EXPECT_EQ(screen->_state, UI_BOX_STATE_WAITING);
    EXPECT_EQ(screen->_inst_inventory.get(), nullptr);
    Frames(2);  // the dialog box closes, then the screen builds
    EXPECT_EQ(screen->_state, UI_BOX_STATE_ACTIVE);
    return screen;
  }
  // Adds straight to slot 0, without going through the screen.
  static void Fill(int count, int type) {
    for (int i = 0; i < count; ++i) Box_Add(0, type);
  }
};

TEST_F(BoxScreenTest, TheScreenListsBothSidesAndHoldsThePlayer) {
  SetInventory({OBJ_ITEM_PIE, OBJ_ITEM_DONUT});
  Box_Add(0, OBJ_ITEM_STEAK);
  ui_box* s = Open();
  EXPECT_EQ(Shown(s->_inst_inventory), "INVENTORY");
  EXPECT_EQ(Shown(s->_inst_box), "BOX");
  EXPECT_EQ(Shown(s->_inst_finish), "Finish");
  EXPECT_EQ(Shown(s->_inst_item_inventory), "BerryPieGlazedDonut");
  EXPECT_EQ(Shown(s->_inst_item_box), "MereSteak");
  EXPECT_FALSE(Player()->_moveable_box);
  const double x = Player()->x;
  Hold({INPUT_LEFT}, 4);
  EXPECT_EQ(Player()->x, x);
}

TEST_F(BoxScreenTest, ConfirmMovesAnItemIntoTheBoxAndBack) {
  SetInventory({OBJ_ITEM_PIE, OBJ_ITEM_DONUT});
  ui_box* s = Open();
  Frame({INPUT_CONFIRM});
  // The inventory closes the gap: with the pie gone, the donut moves up to row 0 and the next
  // confirm takes it.
  EXPECT_EQ(Item_Get(0), OBJ_ITEM_DONUT);
  EXPECT_EQ(Box_Get(0, 0), OBJ_ITEM_PIE);
  EXPECT_EQ(Shown(s->_inst_item_inventory), "GlazedDonut");
  EXPECT_EQ(Shown(s->_inst_item_box), "BerryPie");
  Frame({INPUT_CONFIRM});  // the donut follows
  EXPECT_EQ(Item_GetNumber(), 0);
  Frame({INPUT_CONFIRM});  // an empty row: nothing
  EXPECT_EQ(Box_GetNumber(0), 2);
  // Right changes to the box column and down goes to row 1, where the donut lies behind the pie.
  Frame({INPUT_RIGHT});
  Frame({INPUT_DOWN});
  EXPECT_EQ(s->_choice_mode, UI_BOX_COLUMN_BOX);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Item_Get(0), OBJ_ITEM_DONUT);
  EXPECT_EQ(Box_Get(0, 0), OBJ_ITEM_PIE);
  EXPECT_EQ(Box_Get(0, 1), -1);
}

struct FullSide {
  const char* name;
  // The column the cursor stands in, which is the side the item would leave.
  int column;
  int inventory, box;  // items held on each side
};

class BoxScreenFullTest : public BoxScreenTest, public ::testing::WithParamInterface<FullSide> {};

TEST_P(BoxScreenFullTest, MovingIntoAFullSideDoesNothing) {
  const FullSide& c = GetParam();
  SetInventory();
  for (int i = 0; i < c.inventory; ++i) Item_Add(OBJ_ITEM_DONUT);
  Fill(c.box, OBJ_ITEM_PIE);
  ui_box* s = Open();
  // Set directly; the cursor is still on row 0, which holds an item on either side, so only the
  // full target can stop the move.
  s->_choice_mode = c.column;
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Item_GetNumber(), c.inventory);
  EXPECT_EQ(Box_GetNumber(0), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BoxScreenFullTest,
    ::testing::Values(FullSide{"IntoATenItemBox", UI_BOX_COLUMN_INVENTORY, 8, 10},
                      FullSide{"OutIntoAnEightItemInventory", UI_BOX_COLUMN_BOX, 8, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxScreenTest, TheCursorStaysInItsColumnAndRow9ComesBackAsRow7) {
  ui_box* s = Open();
  Frame({INPUT_UP});
  EXPECT_EQ(s->_choice_item, 0);
  // Twelve presses are more than the eight inventory rows, so the cursor stops at 7.
  for (int i = 0; i < 12; ++i) Frame({INPUT_DOWN});
  EXPECT_EQ(s->_choice_item, 7);
  Frame({INPUT_RIGHT});
  // 7 + 3 would be 10, but the box's last row is 9.
  for (int i = 0; i < 3; ++i) Frame({INPUT_DOWN});
  EXPECT_EQ(s->_choice_item, 9);
  Frame({INPUT_LEFT});
  EXPECT_EQ(s->_choice_mode, UI_BOX_COLUMN_INVENTORY);
  // The inventory has no row 9, so the cursor is brought back to its last row.
  EXPECT_EQ(s->_choice_item, 7);
}

TEST_F(BoxScreenTest, CancelClosesTheScreenAndTheLabelsAndFreesThePlayer) {
  Open();
  EXPECT_FALSE(Player()->moveable);
  Frame({INPUT_CANCEL});
  EXPECT_EQ(BoxScreen(), nullptr);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_TEXT_TYPER));
  EXPECT_TRUE(Player()->CanMove());
}

}  // namespace
}  // namespace hm::testing
