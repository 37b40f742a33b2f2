// The storage boxes: their places, compaction box by box, and refusals.

#include "player/box.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/flag.h"
#include "tests/player/item_fixture.h"

namespace hm::testing {
namespace {

// Checks the boxes from two sides, through the Box_ functions and through the static flags that
// hold them, one flag per place in a row from STATIC_BOX_0 and STATIC_BOX_1. Places() reads a
// whole box and Row() builds the expected one, so a comparison also catches an item left behind
// further back.
constexpr int E = -1;  // an empty place

class BoxTest : public ItemTest {
 protected:
  static std::vector<int> Places(int box) {
    std::vector<int> places;
    for (int place = 0; place < kBoxSlotCount; ++place) places.push_back(Box_Get(box, place));
    return places;
  }
  static std::vector<int> Row(std::initializer_list<int> front) {
    std::vector<int> row(front);
    // Pads to the full ten places; a longer list would be cut off here.
    row.resize(kBoxSlotCount, E);
    return row;
  }
};

TEST_F(BoxTest, ANewGameHasTwoEmptyBoxesInTheirFlagSlots) {
  for (int box : {0, 1}) {
    EXPECT_EQ(Box_GetNumber(box), 0);
    EXPECT_EQ(Box_Get(box, 0), E);
  }
  EXPECT_TRUE(Box_Add(1, OBJ_ITEM_PIE));
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_BOX_1), OBJ_ITEM_PIE);
  EXPECT_TRUE(Box_Add(0, OBJ_ITEM_DONUT));
  EXPECT_TRUE(Box_Add(0, OBJ_ITEM_CBUN));
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_BOX_0 + 1), OBJ_ITEM_CBUN);
}

TEST_F(BoxTest, ATenthItemFillsTheBoxAndAnEleventhIsRefused) {
  for (int i = 0; i < kBoxSlotCount; ++i) ASSERT_TRUE(Box_Add(0, OBJ_ITEM_DONUT)) << i;
  EXPECT_EQ(Box_GetNumber(0), 10);
  EXPECT_FALSE(Box_Add(0, OBJ_ITEM_PIE));
  EXPECT_EQ(Box_GetNumber(0), 10);
  EXPECT_TRUE(Box_Add(1, OBJ_ITEM_PIE));  // the other box has room
}

TEST_F(BoxTest, RemovingAPlaceMovesTheLaterItemsUpInThatBoxOnly) {
  // Both boxes get the same items, so a shift that reached into the wrong box would show.
  for (int type : {OBJ_ITEM_PIE, OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE}) {
    Box_Add(0, type);
    Box_Add(1, type);
  }
  EXPECT_TRUE(Box_Remove(0, 0));
  EXPECT_EQ(Places(0), Row({OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE}));
  EXPECT_EQ(Places(1), Row({OBJ_ITEM_PIE, OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE}));
  EXPECT_TRUE(Box_Remove(1, 1));
  EXPECT_EQ(Places(1), Row({OBJ_ITEM_PIE, OBJ_ITEM_QUICHE}));
  EXPECT_FALSE(Box_Remove(1, 2));  // empty now
}

TEST_F(BoxTest, SettingAPlaceBehindTheItemsPacksIt) {
  Box_Add(0, OBJ_ITEM_PIE);
  // Place 9 is only where the item is put first; packing moves it to place 1, the first empty one.
  EXPECT_TRUE(Box_Set(0, 9, OBJ_ITEM_STEAK));
  EXPECT_EQ(Places(0), Row({OBJ_ITEM_PIE, OBJ_ITEM_STEAK}));
}

TEST_F(BoxTest, CompactionLeavesAPlaceHoldingNoItemAndWorksOnEachBox) {
  // A hand-edited save: a gap, and a number that is no item type.
  Flag_Set(FLAG_STATIC, STATIC_BOX_0 + 1, OBJ_ITEM_PIE);
  Flag_Set(FLAG_STATIC, STATIC_BOX_0 + 2, 150);
  Flag_Set(FLAG_STATIC, STATIC_BOX_0 + 4, OBJ_ITEM_DONUT);
  Flag_Set(FLAG_STATIC, STATIC_BOX_1 + 5, OBJ_ITEM_CBUN);
  // Place 0 is empty and takes the pie from 1; place 1, now empty, skips the 150 in 2 and takes
  // the donut from 4. The 150 stays where it was and is not counted, hence 2 items.
  EXPECT_TRUE(Box_Update());
  EXPECT_EQ(Places(0), (std::vector<int>{OBJ_ITEM_PIE, OBJ_ITEM_DONUT, 150, E, E, E, E, E, E, E}));
  EXPECT_EQ(Box_GetNumber(0), 2);
  EXPECT_EQ(Box_Get(1, 0), OBJ_ITEM_CBUN);
  EXPECT_EQ(Box_Get(1, 5), E);
}

TEST_F(BoxTest, InvalidBoxesPlacesAndTypesAreRefused) {
  Box_Add(0, OBJ_ITEM_PIE);
  // -1 is also what an empty place gives, so Box_Get alone cannot tell an invalid place from an
  // empty one.
  EXPECT_EQ(Box_Get(2, 0), -1);
  EXPECT_EQ(Box_Get(0, 10), -1);
  EXPECT_EQ(Box_Get(-1, 0), -1);
  EXPECT_EQ(Box_GetNumber(2), 0);
  EXPECT_FALSE(Box_IsBoxSlotValid(2));
  EXPECT_FALSE(Box_IsSlotValid(10));
  EXPECT_FALSE(Box_Set(2, 0, OBJ_ITEM_PIE));
  EXPECT_FALSE(Box_Set(0, 10, OBJ_ITEM_PIE));
  EXPECT_FALSE(Box_Set(0, 0, 150));
  EXPECT_FALSE(Box_Add(0, -1));
  EXPECT_FALSE(Box_Add(0, 150));
  EXPECT_FALSE(Box_Add(2, OBJ_ITEM_PIE));
  EXPECT_FALSE(Box_Remove(0, 10));
  EXPECT_FALSE(Box_Remove(2, 0));
  EXPECT_EQ(Places(0), Row({OBJ_ITEM_PIE}));
}

}  // namespace
}  // namespace hm::testing
