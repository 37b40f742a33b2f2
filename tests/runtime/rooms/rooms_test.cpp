// Room changes, restarts and persistence take effect at the end of the frame.

#include <string>
#include <vector>

#include "tests/runtime/objects/test_world.h"

namespace rt::testing {
namespace {

constexpr int kMarker = 20, kKeeper = 21, kBoot = 22;
int g_creates = 0, g_cleanups = 0, g_destroys = 0, g_game_starts = 0, g_room_starts = 0;

class Marker : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Marker, Instance, kMarker, "marker");
  void OnCreate() override { ++g_creates; }
  void OnDestroy() override { ++g_destroys; }
  void OnCleanUp() override { ++g_cleanups; }
};

class Keeper : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Keeper, Instance, kKeeper, "keeper");
  void OnCreate() override { persistent = true; }
  void OnGameStart() override { ++g_game_starts; }
  void OnRoomStart() override { ++g_room_starts; }
};

class Boot : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Boot, Instance, kBoot, "boot");
  void OnStep() override {}
};

class RoomsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_creates = g_cleanups = g_destroys = g_game_starts = g_room_starts = 0;
    ObjectType_Declare<Marker>();
    ObjectType_Declare<Keeper>();
    ObjectType_Declare<Boot>();
    Room_Register({0, "room_first", 640, 480, false, {{kKeeper, 0, 0}}, nullptr});
    Room_Register({1, "room_a", 640, 480, false, {{kMarker, 1, 1}}, nullptr});
    Room_Register({2, "room_b", 800, 600, false, {}, [] { Instance_Create(5, 5, kMarker); }});
    ASSERT_TRUE(Game_Launch(0));
  }
};

TEST_F(RoomsTest, GotoTakesEffectAtTheEndOfTheFrame) {
  EXPECT_EQ(g_game_starts, 1);
  EXPECT_EQ(g_room_starts, 1);
  EXPECT_FALSE(Room_Goto(77));
  ASSERT_TRUE(Room_Goto(1));
  EXPECT_EQ(Room_Current(), 0);
  Game_Frame();
  EXPECT_EQ(Room_Current(), 1);
  EXPECT_EQ(Instance_Count(kMarker), 1);
  EXPECT_EQ(g_room_starts, 2);  // the persistent keeper sees every room start

  Room_Goto(2);
  Game_Frame();
  EXPECT_EQ(Room_Width(), 800);
  // Leaving a room cleans its instances up without running their destroy handlers.
  EXPECT_EQ(g_cleanups, 1);
  EXPECT_EQ(g_destroys, 0);
  EXPECT_EQ(Instance_Count(kMarker), 1);  // made by room_b's creation code
  EXPECT_EQ(Instance_Count(kKeeper), 1);
}

TEST_F(RoomsTest, PersistentRoomIsFoundAsItWasLeft) {
  Room_Goto(1);
  Game_Frame();
  Instance* m = Instance_First(kMarker);
  const int id = m->id();
  m->x = 123;
  Room_SetPersistent(1, true);
  Room_Goto(2);
  Game_Frame();
  EXPECT_EQ(Instance_Find(id), nullptr);  // kept aside, not live
  Room_Goto(1);
  Game_Frame();
  ASSERT_NE(Instance_Find(id), nullptr);
  EXPECT_EQ(Instance_Find(id)->x, 123);
  EXPECT_EQ(Instance_Count(kMarker), 1);
  EXPECT_EQ(g_creates, 2);  // room_a once, room_b once, no re-creation on return

  // A restart rebuilds the room from its definition.
  Room_Restart();
  Game_Frame();
  EXPECT_EQ(Instance_Find(id), nullptr);
  EXPECT_EQ(Instance_Count(kMarker), 1);
  EXPECT_EQ(Instance_First(kMarker)->x, 1);
}

TEST_F(RoomsTest, GameRestartDestroysEverythingAndStartsAgain) {
  Room_SetPersistent(1, true);
  Room_Goto(1);
  Game_Frame();
  Room_Goto(2);
  Game_Frame();
  const int keeper = Instance_First(kKeeper)->id();
  Game_Restart();
  Room_Goto(2);  // a later request in the same frame does not undo the restart
  EXPECT_EQ(Room_Current(), 2);
  Game_Frame();
  EXPECT_EQ(Room_Current(), 0);
  EXPECT_EQ(Instance_Find(keeper), nullptr);
  EXPECT_EQ(Instance_Count(kKeeper), 1);
  EXPECT_EQ(Instance_Count(kMarker), 0);
  EXPECT_EQ(g_game_starts, 2);
  EXPECT_FALSE(Room_IsPersistent(1));  // persistence is back to the definition
  // The stashed marker of room_a was cleaned up too.
  EXPECT_EQ(g_cleanups, 2);
}

TEST_F(RoomsTest, LaterLayersAddContentToARegisteredRoom) {
  std::vector<int> order;
  EXPECT_FALSE(Room_AddInstance(77, {kMarker, 0, 0}));
  EXPECT_TRUE(Room_AddInstance(2, {kMarker, 9, 9}));
  EXPECT_TRUE(Room_AddCreationCode(2, [&] { order.push_back(Instance_Count(kMarker)); }));
  Room_Goto(2);
  Game_Frame();
  // Initial instances first, then the original code (one more marker), then the added code.
  EXPECT_EQ(order, std::vector<int>{2});
  EXPECT_EQ(Instance_Count(kMarker), 2);
}

TEST_F(RoomsTest, GameEndStopsTheLoopAfterTheFrame) {
  Game_End();
  EXPECT_TRUE(Game_IsRunning());
  Game_Frame();
  EXPECT_FALSE(Game_IsRunning());
}

}  // namespace
}  // namespace rt::testing
