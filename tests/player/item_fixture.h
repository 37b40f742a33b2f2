#pragma once
// Item tests: a clean runtime with the item types declared, a new game's flags (so the eight
// starting items are carried), the English strings and an empty dialog queue that nothing
// shows, so a test reads what the items said. The weapon port holds stand-in aim objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flag.h"
#include "core/globals.h"
#include "core/world_modules.h"
#include "player/battle_bonus_port.h"
#include "player/item.h"
#include "player/player_module.h"
#include "player/weapon_port.h"
#include "runtime/data/random.h"
#include "tests/runtime/objects/test_world.h"
#include "text/dialog.h"
#include "text/lang.h"

namespace hm::testing {

// Stand-ins for the battle's aim objects: numbers only, FIGHT is not run here.
constexpr WeaponPort kTestAimObjects = {
    .toy_knife = 901, .notebook = 902, .shoes = 903, .glove = 904};

class ItemTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    global::vanilla = false;
    LoadPack(0);
    Player_Register();
    WeaponPort_Set(kTestAimObjects);
    Flag_Init();
    Dialog_Init();
    rt::Random_SetSeed(1);
  }
  void TearDown() override {
    Dialog_Uninit();
    Flag_Uninit();
    Lang_Uninit();
    World_SetStartingInventory(nullptr);
    WeaponPort_Set({});
    BattleBonusPort_Set({});
    global::vanilla = false;
    RuntimeTest::TearDown();
  }

  // Empties the string table and loads the strings of pack 0 (English) or 1 (Russian).
  static void LoadPack(int pack) {
    Lang_Init();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString(pack));
  }

  // Everything queued since the last call, oldest first.
  static std::vector<std::string> Said() {
    std::vector<std::string> said;
    while (!Dialog_IsEmpty()) said.push_back(Dialog_Get());
    return said;
  }

  static std::vector<int> Inventory() {
    std::vector<int> places;
    for (int place = 0; place < kItemSlotCount; ++place) places.push_back(Item_Get(place));
    return places;
  }
  // Replaces the inventory with these items.
  static void SetInventory(std::initializer_list<int> items) {
    while (Item_GetNumber() > 0) Item_Remove(0);
    for (int type : items) Item_Add(type);
  }

  // The item types the game declares (the base `item` excluded).
  static std::vector<int> ItemTypes() {
    std::vector<int> types;
    for (int type : rt::ObjectType_All()) {
      if (type != OBJ_ITEM && Item_IsValid(type)) types.push_back(type);
    }
    return types;
  }
};

}  // namespace hm::testing
