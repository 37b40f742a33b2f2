// The inventory, the equipment slots, names and the shared item texts.

#include "player/item.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "player/player.h"
#include "tests/player/item_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// Works on the inventory through the Item_ functions and compares all eight places at once, so
// that a gap or a stray item shows. The items live in static flags, which the compaction test
// writes directly to make a state the functions refuse. Names and events run on an item instance
// made for the call; an instance count of 0 afterwards shows that it is gone, and Said() empties
// the dialog queue to give the texts.
constexpr int E = -1;  // an empty place

TEST_F(ItemTest, NewGameCarriesEightItemsAndWearsNothing) {
  EXPECT_EQ(Inventory(),
            std::vector<int>(kPlayerStartingInventory.begin(), kPlayerStartingInventory.end()));
  EXPECT_EQ(Item_GetNumber(), 8);
  EXPECT_EQ(Item_GetWeapon(), -1);
  EXPECT_EQ(Item_GetArmor(), -1);
  // All eight places are taken, so the add fails and the last item keeps its place.
  EXPECT_FALSE(Item_Add(OBJ_ITEM_BANDAGE));
  EXPECT_EQ(Item_Get(7), OBJ_ITEM_NOTEBOOK);
}

TEST_F(ItemTest, RemovalMovesTheLaterItemsUp) {
  SetInventory({OBJ_ITEM_PIE, OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE, OBJ_ITEM_CBUN, OBJ_ITEM_STEAK});
  EXPECT_TRUE(Item_Remove(2));
  EXPECT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_PIE, OBJ_ITEM_DONUT, OBJ_ITEM_CBUN,
                                           OBJ_ITEM_STEAK, E, E, E, E}));
  EXPECT_FALSE(Item_Remove(4));  // empty now
}

TEST_F(ItemTest, SettingAPlaceBehindTheItemsPacksIt) {
  SetInventory({OBJ_ITEM_DONUT, OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE});
  EXPECT_TRUE(Item_Set(7, OBJ_ITEM_PIE));
  EXPECT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_DONUT, OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE,
                                           OBJ_ITEM_PIE, E, E, E, E}));
  // -1 takes the item out and packs the rest: four items become three, and the second donut moves
  // to place 0.
  EXPECT_TRUE(Item_Set(0, -1));
  EXPECT_EQ(Item_Get(0), OBJ_ITEM_DONUT);
  EXPECT_EQ(Item_GetNumber(), 3);
}

TEST_F(ItemTest, RefusalsChangeNothing) {
  SetInventory({OBJ_ITEM_PIE});
  constexpr int kNotAnItem = 150;  // no type at all
  EXPECT_FALSE(Item_IsValid(kNotAnItem));
  EXPECT_FALSE(Item_IsValid(0));
  EXPECT_FALSE(Item_IsValid(-1));
  // The base type passes too, which is why ItemTypes() leaves it out by hand.
  EXPECT_TRUE(Item_IsValid(OBJ_ITEM));
  EXPECT_TRUE(Item_IsValid(OBJ_ITEM_QUARN));

  EXPECT_FALSE(Item_Set(8, OBJ_ITEM_PIE));
  EXPECT_FALSE(Item_Set(-1, OBJ_ITEM_PIE));
  EXPECT_FALSE(Item_Set(1, kNotAnItem));
  EXPECT_FALSE(Item_Add(kNotAnItem));
  EXPECT_FALSE(Item_Remove(1));
  EXPECT_FALSE(Item_Remove(8));
  EXPECT_EQ(Item_Get(8), -1);
  EXPECT_EQ(Item_Get(-1), -1);
  // -1 is refused here, unlike in Item_Set, so this call does not take a weapon off.
  EXPECT_FALSE(Item_SetWeapon(-1));
  EXPECT_FALSE(Item_SetArmor(kNotAnItem));
  EXPECT_EQ(Item_GetName(kNotAnItem), "");
  EXPECT_FALSE(Item_CallEvent(kNotAnItem, ITEM_EVENT_USE, 0));
  EXPECT_FALSE(Item_CallEvent(OBJ_ITEM_PIE, ITEM_EVENT_USE, 8));
  EXPECT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_PIE, E, E, E, E, E, E, E}));
  EXPECT_EQ(Item_GetWeapon(), -1);
  EXPECT_TRUE(Said().empty());
}

// A damaged save: a place holding no item type is skipped and stays until an item moves over
// it; it never counts as an item.
TEST_F(ItemTest, CompactionSkipsAPlaceHoldingNoItem) {
  SetInventory({});
  Flag_Set(FLAG_STATIC, STATIC_ITEM_1, 150);
  Flag_Set(FLAG_STATIC, STATIC_ITEM_2, 3.5);
  Flag_Set(FLAG_STATIC, STATIC_ITEM_4, OBJ_ITEM_PIE);
  // The pie moves from place 4 to the empty place 0. Places 1 and 2 are not empty, so they keep
  // 150 and 3.5, the latter read back as 0 by Item_Get; only the pie counts.
  EXPECT_TRUE(Item_Update());
  EXPECT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_PIE, 150, 0, E, E, E, E, E}));
  EXPECT_EQ(Item_GetNumber(), 1);
}

struct NameCase {
  // Becomes the end of the test's name, so it holds no spaces and no two cases share one.
  const char* name;
  int type;
  bool vanilla;
  const char* expect;
};

class ItemNameTest : public ItemTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ItemNameTest, FullNameOrShortNameInVanilla) {
  // Set before the name is asked for, because it picks between the two names; TearDown puts it
  // back to false.
  global::vanilla = GetParam().vanilla;
  EXPECT_EQ(Item_GetName(GetParam().type), GetParam().expect);
  EXPECT_EQ(rt::Instance_Count(OBJ_ITEM), 0);  // the instance read was destroyed
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemNameTest,
    ::testing::Values(NameCase{"QuarnFull", OBJ_ITEM_QUARN, false, "Quarn"},
                      NameCase{"QuarnVanilla", OBJ_ITEM_QUARN, true, "Item"},
                      NameCase{"DonutFull", OBJ_ITEM_DONUT, false, "Glazed Donut"},
                      NameCase{"DonutVanilla", OBJ_ITEM_DONUT, true, "Donut"},
                      NameCase{"RibbonVanilla", OBJ_ITEM_FADED_RIBBON, true, "Ribbon"},
                      NameCase{"StickGoesByTheGlove", OBJ_ITEM_STICK, false, "Work Glove"},
                      NameCase{"BaseItem", OBJ_ITEM, false, "Item"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTest, TextsDefineTheirValuesBeforeThePackText) {
  EXPECT_EQ(Item_GetTextEquip("Toy Knife"),
            "{define `ITEM` `Toy Knife`}" + Lang_GetString(kLangItemEquip));
  EXPECT_EQ(Item_GetTextEat("Pie"), "{define `ITEM` `Pie`}" + Lang_GetString(kLangItemEat));
  // 64 is full HP. The text goes by the HP at the time of the call, not by the amount: 10 at 64
  // gives the full text, 999 at 63 the partial one. Passing false leaves out the leading "&".
  Player_SetHp(64);
  EXPECT_EQ(Item_GetTextHeal(10), "&{define `HP` 10}" + Lang_GetString(kLangItemHealAll));
  Player_SetHp(63);
  EXPECT_EQ(Item_GetTextHeal(999, false), "{define `HP` 999}" + Lang_GetString(kLangItemHealPart));
}

TEST_F(ItemTest, EventOnAFreshInstanceThatEndsGone) {
  EXPECT_TRUE(Item_CallEvent(OBJ_ITEM_QUARN, ITEM_EVENT_INFO));
  EXPECT_EQ(Said().size(), 1u);
  // An event number no item answers still leaves no instance behind.
  EXPECT_TRUE(Item_CallEvent(OBJ_ITEM_PIE, 7, 0));
  EXPECT_EQ(rt::Instance_Count(OBJ_ITEM), 0);
  EXPECT_EQ(Item_Get(0), OBJ_ITEM_PIE);
}

// The common drop text comes 15 times in 19, the other four once each in 19; every drop
// removes the item from its place.
TEST_F(ItemTest, DropShowsOneOfTheDropTextsAndRemovesTheItem) {
  // Indexed together with kLangItemDrop, so its length must match that list.
  std::array<int, 5> seen{};
  const std::string define = "{define `ITEM` `Cheese Quiche`}";
  // Ten times 19 draws: about 150 common texts and 10 of each other one, so the bounds of 95 and 0
  // leave wide room. The fixed seed in SetUp makes the draws repeatable.
  constexpr int kDrops = 190;
  for (int i = 0; i < kDrops; ++i) {
    // Refilled each round, since the drop removes the quiche from place 1.
    SetInventory({OBJ_ITEM_DONUT, OBJ_ITEM_QUICHE, OBJ_ITEM_PIE});
    ASSERT_TRUE(Item_CallEvent(OBJ_ITEM_QUICHE, ITEM_EVENT_DROP, 1));
    ASSERT_EQ(Inventory(), (std::vector<int>{OBJ_ITEM_DONUT, OBJ_ITEM_PIE, E, E, E, E, E, E}));
    const std::vector<std::string> said = Said();
    ASSERT_EQ(said.size(), 1u);
    bool known = false;
    for (size_t text = 0; text < kLangItemDrop.size(); ++text) {
      if (said[0] == define + Lang_GetString(kLangItemDrop[text])) {
        ++seen[text];
        known = true;
      }
    }
    ASSERT_TRUE(known) << said[0];
  }
  EXPECT_GT(seen[0], kDrops / 2);
  for (size_t text = 1; text < seen.size(); ++text) EXPECT_GT(seen[text], 0) << text;
  EXPECT_EQ(rt::Instance_Count(OBJ_ITEM), 0);
}

}  // namespace
}  // namespace hm::testing
