#pragma once
// A clean runtime for each test: no types, rooms, instances or input left from the last one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/debug.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "runtime/objects/renderer.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"
#include "runtime/rooms/view.h"

namespace rt::testing {

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override { ResetRuntime(); }

  static void ResetRuntime() {
    Game_Shutdown();
    InstanceStore::Get().Reset();
    ObjectType_ClearAll();
    Room_ClearAll();
    View_Reset();
    Input_Reset();
    Renderer_Set(nullptr);
    Debug_SetEcho(false);
    Debug_ClearCaptured();
  }

  // Registers a room holding `instances` and launches the game in it.
  static int LaunchRoom(std::vector<RoomInstance> instances = {}, int id = 0) {
    RoomDef def;
    def.id = id;
    def.name = "room_test_" + std::to_string(id);
    def.instances = std::move(instances);
    Room_Register(def);
    Game_Launch(id);
    return id;
  }

  static void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Game_Frame();
  }
};

}  // namespace rt::testing
