#pragma once
// Overworld tests: the whole game with the front end and the overworld registered, and an
// empty test field (room_test_field, 640 x 480) to put characters, walls and triggers into.
// Rooms are entered through the frame loop, so room starts run as in the game.

#include <functional>
#include <utility>

#include "battle/block.h"
#include "core/input.h"
#include "frontend/frontend_module.h"
#include "overworld/char.h"
#include "overworld/char_player.h"
#include "overworld/field_screen_port.h"
#include "overworld/overworld_module.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"
#include "tests/battle/battle_fixture.h"
#include "text/character_port.h"

namespace hm::testing {

constexpr int kTestFieldRoom = 40;
constexpr int kTestFieldRoom2 = 41;

class OverworldTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Frontend_Register();
    Overworld_Register();
    for (int room : {kTestFieldRoom, kTestFieldRoom2}) {
      rt::RoomDef def;
      def.id = room;
      def.name = "room_test_field_" + std::to_string(room);
      rt::Room_Register(def);
    }
  }
  void TearDown() override {
    CharacterPort_Set({});
    FieldScreenPort_Set({});
    BattleTest::TearDown();
  }

  // Goes to `room` and runs the frame that enters it.
  static void Enter(int room = kTestFieldRoom) {
    rt::Room_Goto(room);
    rt::Game_Frame();
    ASSERT_EQ(rt::Room_Current(), room);
  }
  // Code that builds the room each time it is entered (before the room start handlers).
  static void Build(int room, std::function<void()> code) {
    rt::Room_AddCreationCode(room, std::move(code));
  }

  static char_player* AddPlayer(double x, double y) {
    return rt::Instance_Create<char_player>(x, y);
  }
  static character* AddChar(double x, double y) { return rt::Instance_Create<character>(x, y); }
  static block* AddWall(double x, double y, double w, double h) {
    block* wall = rt::Instance_Create<block>(x, y);
    wall->image_xscale = w;
    wall->image_yscale = h;
    return wall;
  }
  static char_player* Player() { return Char_Player(); }
};

}  // namespace hm::testing
