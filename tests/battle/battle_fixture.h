#pragma once
// Battle tests: the whole game registered (core, text, player, battle) with headless drawing,
// null audio and the assets, launched through the world's start-up into the logo room. StartBattle
// defines encounter 0 and enters `room_battle`, so tests drive a real battle frame by frame.
// Buttons are pressed through input overrides for exactly one frame. The player carries a new
// game's eight items; SetInventory replaces them.

#include <functional>
#include <initializer_list>
#include <string>

#include "battle/battle.h"
#include "battle/battle_module.h"
#include "battle/encounter.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/room_ids.h"
#include "player/item.h"
#include "player/player_module.h"
#include "runtime/audio/audio.h"
#include "runtime/graphics/graphics.h"
#include "runtime/objects/instances.h"
#include "runtime/platform/graphics_renderer.h"
#include "runtime/rooms/room.h"
#include "tests/core/core_fixture.h"
#include "text/object_ids.h"
#include "text/text_module.h"
#include "text/text_typer.h"

namespace hm::testing {

class BattleTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    rt::GraphicsConfig config;
    config.headless = true;
    ASSERT_TRUE(rt::Graphics_Init(config));
    rt::Audio_Init(rt::AudioBackend::Null);
    static const bool loaded = Assets_LoadAll();
    ASSERT_TRUE(loaded);
    Text_Register();
    Player_Register();
    Battle_Register();
    RegisterUpperLayers();
    Launch();
    for (int i = 0; i < 10 && rt::Room_Current() != ROOM_LOGO; ++i) rt::Game_Frame();
    ASSERT_EQ(rt::Room_Current(), ROOM_LOGO);
  }
  // The layers above the battle layer that a test program links register here, between the
  // battle layer and the launch (the battle tests link none of them).
  virtual void RegisterUpperLayers() {}
  void TearDown() override {
    rt::Renderer_Set(nullptr);
    CoreTest::TearDown();
    rt::Audio_Shutdown();
    rt::Graphics_Quit();
  }

  // Defines encounter 0 with these slot types and enters the battle room; the controller has
  // run its room start when this returns.
  static void StartBattle(int enemy_0, int enemy_1 = -1, int enemy_2 = -1,
                          const std::string& menu_dialog = "* A test.") {
    Encounter_Set(0, enemy_0, enemy_1, enemy_2, menu_dialog, -1, true);
    rt::Room_Goto(ROOM_BATTLE);
    rt::Game_Frame();
  }

  // Replaces the new game's inventory with these items (none: an empty inventory).
  static void SetInventory(std::initializer_list<int> items = {}) {
    while (Item_GetNumber() > 0) Item_Remove(0);
    for (int type : items) Item_Add(type);
  }

  // One frame with these buttons pressed in it (and released again afterwards).
  static void Frame(std::initializer_list<int> pressed = {}) {
    for (int input : pressed) Input_SetStateOverride(input, INPUT_STATE_PRESSED);
    rt::Game_Frame();
    for (int input : pressed) Input_RemoveStateOverride(input);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames until `done` (at most `limit`), pressing confirm whenever a text waits for it,
  // as a player reading everything would; whether `done` came true.
  static bool RunReading(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      bool waiting = false;
      for (rt::Instance* inst : rt::Instances(OBJ_TEXT_TYPER)) {
        waiting = waiting || static_cast<text_typer*>(inst)->_paused;
      }
      if (waiting) {
        Frame({INPUT_CONFIRM});
      } else {
        Frame();
      }
    }
    return done();
  }
  // Holds the buttons down for `n` frames.
  static void Hold(std::initializer_list<int> held, int n) {
    for (int input : held) Input_SetStateOverride(input, INPUT_STATE_HELD);
    for (int i = 0; i < n; ++i) rt::Game_Frame();
    for (int input : held) Input_RemoveStateOverride(input);
  }
};

}  // namespace hm::testing
