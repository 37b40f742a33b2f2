/*
 * Drives the running game frame by frame and checks what the world controller does at start, in
 * each step, at room starts, at a restart and at shutdown. A typical test calls Launch, which
 * leaves the first room current, then one Game_Frame to reach the logo, and from there injects
 * keys, pad input or room changes and reads the result from flags, globals, the window or the
 * world's fields. Injected input stays down until it is released or reset, so tests that loop over
 * cases clear it between them. Many expectations are exact frame counts, so an added or dropped
 * frame changes their meaning.
 */
#include "core/world.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/flag.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/quit_hold.h"
#include "core/room_ids.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"
#include "runtime/objects/globals.h"
#include "tests/core/core_fixture.h"

namespace hm {
namespace {

using testing::CoreTest;
using WorldTest = CoreTest;

// Counts the frames that were drawn.
class CountingRenderer : public rt::FrameRenderer {
 public:
  void BeginFrameDraw(const rt::ViewRect&) override { ++drawn; }
  int drawn = 0;
};

// A persistent probe that counts the room starts it sees, restarts included.
constexpr int kProbeType = 9900;
struct room_probe : rt::Instance {
  RT_OBJECT_TYPE(room_probe, rt::Instance, kProbeType);
  // The probe has to survive room changes: the death-room test keeps one pointer to it and adds up
  // starts across several rooms.
  void OnCreate() override { persistent = true; }
  void OnRoomStart() override { ++room_starts; }
  int room_starts = 0;
};

// Called once for each case of the death-room test, hence the declaration that tolerates being
// repeated.
room_probe* AddProbe() {
  rt::ObjectType_DeclareOnce<room_probe>();
  return rt::Instance_Create<room_probe>(0, 0, kProbeType);
}

TEST_F(WorldTest, EveryRoomHasItsStableNumber) {
  const std::vector<std::pair<int, const char*>> rooms = {
      {ROOM_SETTINGS, "room_settings"},
      {ROOM_INIT, "room_init"},
      {ROOM_LOGO, "room_logo"},
      {ROOM_BATTLE, "room_battle"},
      {ROOM_GAMEOVER, "room_gameover"},
      {ROOM_AREA_0, "room_area_0"},
      {ROOM_SIMPLE_BATTLE, "room_simple_battle"},
      {ROOM_KALVO, "room_kalvo"},
  };
  for (const auto& [id, name] : rooms) EXPECT_EQ(rt::Room_Find(name), id) << name;
  // The loop compares against the constants alone, so this pins the literal number. The death-room
  // rule for an unset flag depends on room_settings being 0.
  EXPECT_EQ(rt::Room_Find("room_settings"), 0);
  EXPECT_EQ(Core_FirstRoom(), ROOM_INIT);
}

TEST_F(WorldTest, RegisteringTwiceChangesNothing) {
  // Emptied first, so that the check below sees only what this call of Core_Register writes.
  rt::Debug_ClearCaptured();
  Core_Register();
  EXPECT_FALSE(rt::Debug_CapturedContains("was not registered"));
  EXPECT_EQ(rt::ObjectType_Find("world"), OBJ_WORLD);
}

TEST_F(WorldTest, StartMakesOneWorldAndGoesToTheLogo) {
  Launch();
  ASSERT_NE(World(), nullptr);
  EXPECT_EQ(rt::Room_Current(), ROOM_INIT);
  rt::Game_Frame();
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_ROOM), ROOM_LOGO);
  // Entering the first room again must not make a second controller.
  rt::Room_Goto(ROOM_INIT);
  // The first frame carries out the room change; the second lets the re-entered room run before
  // the worlds are counted.
  rt::Game_Frame();
  rt::Game_Frame();
  EXPECT_EQ(rt::Instance_Count(OBJ_WORLD), 1);
}

TEST_F(WorldTest, StartSetsUpModulesAndGlobals) {
  // Both globals get the opposite of their start values, so the checks fail unless the launch
  // itself writes them.
  global::vanilla = true;
  global::_death_reset = false;
  Launch();
  EXPECT_FALSE(global::vanilla);
  EXPECT_TRUE(global::_death_reset);
  // The fallback of -1 tells a stored 0 from a flag that was never set.
  EXPECT_EQ(Flag_Get(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, -1), rt::Value(0.0));
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_NAME), rt::Value("BRISO"));
  for (const char* name : {"vanilla", "border", "debug", "_death_reset"})
    EXPECT_TRUE(rt::Global_Exists(name)) << name;
  double reset = 0;
  EXPECT_TRUE(rt::Global_Get("_death_reset", &reset));
  EXPECT_EQ(reset, 1);
  EXPECT_EQ(World()->_time, 0);
  // Starts at -1 so that a lookup which leaves the variable alone cannot pass for a field value of
  // 0.
  double frame_skip = -1;
  EXPECT_TRUE(rt::Instance_GetField(*World(), "_frame_skip", &frame_skip));
  EXPECT_EQ(frame_skip, 0);
}

TEST_F(WorldTest, StartWritesSixLinesInOrder) {
  Launch();
  const std::vector<std::string>& lines = rt::Debug_Captured();
  auto engine = std::find(lines.begin(), lines.end(), "Engine Version: v0.6.0");
  ASSERT_NE(engine, lines.end());
  ASSERT_GE(engine - lines.begin(), 2);  // the two credit lines come first
  ASSERT_LE(lines.end() - engine, 4);
  EXPECT_EQ(engine[1], std::string("Game Name: ") + kGameTitle);
  EXPECT_EQ(engine[2], "Game Author: The Hollowmere developers");
  EXPECT_EQ(engine[3], "Game Version: v1.0.0");
  // The title line above is built from the same constant, so only this check notices a changed
  // title.
  EXPECT_EQ(std::string(kGameTitle), "Hollowmere");
}

TEST_F(WorldTest, DefaultBindings) {
  Launch();
  const std::vector<std::pair<int, int>> bindings = {
      {rt::kKeyEnter, INPUT_CONFIRM}, {rt::Key_Letter('Z'), INPUT_CONFIRM},
      {rt::kKeyShift, INPUT_CANCEL},  {rt::Key_Letter('X'), INPUT_CANCEL},
      {rt::kKeyControl, INPUT_MENU},  {rt::Key_Letter('C'), INPUT_MENU},
      {rt::kKeyUp, INPUT_UP},         {rt::kKeyDown, INPUT_DOWN},
      {rt::kKeyLeft, INPUT_LEFT},     {rt::kKeyRight, INPUT_RIGHT},
  };
  for (const auto& [key, input] : bindings) {
    FrameWithKeys({{key, true}});
    // All seven buttons are compared, so a key that also reaches a second button fails as well.
    for (int button = INPUT_UP; button <= INPUT_MENU; ++button) {
      EXPECT_EQ(Input_IsPressed(button), button == input) << key << " " << button;
    }
    // Released before the next key, because two keys share a button: with Enter still down, Z
    // would not be tested alone.
    FrameWithKeys({{key, false}});
  }
  // Enter is bound before Z: Z held and Enter pressed reads as held.
  FrameWithKeys({{rt::Key_Letter('Z'), true}});
  FrameWithKeys({{rt::kKeyEnter, true}});
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_HELD);
}

// Pad buttons and the left stick, on whichever pad is plugged in.
TEST_F(WorldTest, DefaultPadBindings) {
  Launch();
  struct Case {
    int pad, button, input;
  };
  const Case cases[] = {
      {0, rt::kPadA, INPUT_CONFIRM},
      {0, rt::kPadB, INPUT_CANCEL},
      {0, rt::kPadY, INPUT_MENU},
      {1, rt::kPadStart, INPUT_MENU},
      {0, rt::kPadUp, INPUT_UP},
      {0, rt::kPadDown, INPUT_DOWN},
      {2, rt::kPadLeft, INPUT_LEFT},
      {0, rt::kPadRight, INPUT_RIGHT},
      {0, rt::kPadX, -1},
      {0, rt::kPadBack, -1},
  };
  for (const Case& c : cases) {
    rt::Input_InjectGamepadButton(c.pad, c.button, true);
    rt::Game_Frame();
    for (int button = INPUT_UP; button <= INPUT_MENU; ++button) {
      // An input of -1 equals no button, so for pad X and Back all seven must stay unpressed.
      EXPECT_EQ(Input_IsPressed(button), button == c.input) << c.button << " " << button;
    }
    rt::Input_InjectGamepadButton(c.pad, c.button, false);
    rt::Game_Frame();
  }
  // Indexed by input number, so the order must be up, down, left, right. Up is a negative y:
  // sticks[INPUT_UP] is (0, -1).
  const std::pair<double, double> sticks[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (int input = INPUT_UP; input <= INPUT_RIGHT; ++input) {
    const auto [x, y] = sticks[input];
    rt::Input_InjectGamepadAxis(0, rt::kPadAxisLeftX, x);
    rt::Input_InjectGamepadAxis(0, rt::kPadAxisLeftY, y);
    rt::Game_Frame();
    EXPECT_TRUE(Input_IsPressed(input)) << input;
    rt::Input_InjectGamepadAxis(0, rt::kPadAxisLeftX, 0);
    rt::Input_InjectGamepadAxis(0, rt::kPadAxisLeftY, 0);
    rt::Game_Frame();
    EXPECT_TRUE(Input_IsReleased(input)) << input;
  }
}

// Escape held for one second of frames ends the game; let go earlier, it starts again from 0.
TEST_F(WorldTest, HoldingEscapeForOneSecondQuits) {
  Launch();
  const int second = QuitHold_Frames();
  ASSERT_EQ(second, rt::Game_GetSpeed());
  FrameWithKeys({{kKeyQuit, true}});
  // The key frame already counts as 1. With a second of 60 frames, 29 more give a hold of 30.
  RunFrames(second / 2 - 1);
  EXPECT_EQ(World()->_quit_hold, second / 2);
  FrameWithKeys({{kKeyQuit, false}});
  EXPECT_EQ(World()->_quit_hold, 0);
  EXPECT_TRUE(rt::Game_IsRunning());
  FrameWithKeys({{kKeyQuit, true}});
  // Stops one frame short: for 60 frames, 1 + 58 = 59 and the game still runs. The next frame is
  // the 60th and ends it.
  RunFrames(second - 2);
  EXPECT_TRUE(rt::Game_IsRunning());
  rt::Game_Frame();
  EXPECT_FALSE(rt::Game_IsRunning());
}

TEST_F(WorldTest, PlayTimeCountsOncePer61Frames) {
  // The cases sit on both sides of each count: 60 frames give 0 and the 61st gives 1, 121 still
  // give 1 and the 122nd gives 2.
  const std::vector<std::pair<int, double>> cases = {{60, 0}, {61, 1}, {121, 1}, {122, 2}};
  for (const auto& [frames, time] : cases) {
    // Each case needs a fresh start. Without it the frames would add up, and the third case would
    // end at 60 + 61 + 121 = 242 frames with a time of 3 instead of 1.
    Launch();
    RunFrames(frames);
    EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_TIME), time) << frames;
  }
}

TEST_F(WorldTest, FrameSkipIsForcedToOne) {
  Launch();
  EXPECT_EQ(Game_GetFrameSkip(), 0);  // never written yet
  EXPECT_FALSE(Game_SetFrameSkip(-1));
  EXPECT_EQ(Game_GetFrameSkip(), 0);
  // An accepted value can be read back at once but lasts only until the next frame, when the world
  // writes 1 over it. The same happens to 0 below.
  EXPECT_TRUE(Game_SetFrameSkip(4));
  EXPECT_EQ(Game_GetFrameSkip(), 4);
  // A fraction just below zero must be refused too, not cut to 0 and accepted; the 4 stays.
  EXPECT_FALSE(Game_SetFrameSkip(-0.5));
  EXPECT_EQ(Game_GetFrameSkip(), 4);
  rt::Game_Frame();
  EXPECT_EQ(Game_GetFrameSkip(), 1);
  EXPECT_TRUE(Game_SetFrameSkip(0));
  rt::Game_Frame();
  EXPECT_EQ(Game_GetFrameSkip(), 1);
}

TEST_F(WorldTest, EverySecondFrameIsDrawn) {
  CountingRenderer renderer;
  rt::Renderer_Set(&renderer);
  Launch();
  std::vector<bool> drawn;
  for (int frame = 1; frame <= 8; ++frame) {
    // The count is compared around a single frame, which gives the drawn pattern frame by frame:
    // with a skip of 1, frames 2, 4, 6 and 8 are drawn.
    const int before = renderer.drawn;
    rt::Game_Frame();
    drawn.push_back(renderer.drawn > before);
  }
  EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true, false, true, false, true}));
}

TEST_F(WorldTest, F4TogglesFullScreenOnlyWithoutModifiers) {
  const std::vector<std::pair<int, bool>> cases = {
      {0, true}, {rt::kKeyShift, false}, {rt::kKeyControl, false}, {rt::kKeyAlt, false}};
  for (const auto& [modifier, toggles] : cases) {
    // Drops the keys still down from the case before. Otherwise F4 would already be held and an
    // old modifier would still apply.
    rt::Input_Reset();
    rt::Window_SetFullscreen(false);
    Launch();
    // The modifier goes down a frame earlier, so it is already held when F4 is pressed; 0 stands
    // for no modifier.
    if (modifier) FrameWithKeys({{modifier, true}});
    FrameWithKeys({{kKeyFullscreen, true}});
    EXPECT_EQ(rt::Window_IsFullscreen(), toggles) << modifier;
  }
  // A second press goes back to the window.
  rt::Input_Reset();
  // The last case, with Alt, left the window as it was, so this press enters full screen and the
  // third line leaves it. The release between them makes the second one a new press.
  FrameWithKeys({{kKeyFullscreen, true}});
  FrameWithKeys({{kKeyFullscreen, false}});
  FrameWithKeys({{kKeyFullscreen, true}});
  EXPECT_FALSE(rt::Window_IsFullscreen());
}

TEST_F(WorldTest, F5RestartsTheGameFromItsDefaults) {
  Launch();
  RunFrames(3);
  // The id is kept rather than the pointer, since the restart replaces the instance.
  const int old_world = World()->id();
  global::vanilla = true;
  Flag_Set(FLAG_STATIC, STATIC_GOLD, 99);
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, 1);
  Input_SetStateOverride(INPUT_MENU, INPUT_STATE_HELD);
  // Holding a modifier does not stop the restart.
  FrameWithKeys({{rt::kKeyShift, true}, {kKeyRestart, true}});
  ASSERT_EQ(rt::Instance_Count(OBJ_WORLD), 1);
  EXPECT_NE(World()->id(), old_world);
  EXPECT_EQ(rt::Room_Current(), ROOM_INIT);
  EXPECT_FALSE(global::vanilla);
  // The gold flag is unset again, not zeroed, so the fallback of -1 comes back.
  EXPECT_EQ(Flag_Get(FLAG_STATIC, STATIC_GOLD, -1), rt::Value(-1.0));
  EXPECT_EQ(Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_LANGUAGE), 0);
  FrameWithKeys({{kKeyRestart, false}, {rt::kKeyShift, false}});
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
  // Overrides do not outlive the restart.
  EXPECT_EQ(Input_GetState(INPUT_MENU), INPUT_STATE_NONE);
}

// The death room is rebuilt once after each start: the room with number 0 while the death-room
// flag is unset, or the room the flag names.
TEST_F(WorldTest, DeathRoomIsRestartedExactlyOnce) {
  struct Case {
    const char* name;
    int death_room;  // -1: leave the flag unset
    int room;
    // 1 is the plain entry, 2 is the entry plus the one rebuild.
    int first_visit_starts;
  };
  const std::vector<Case> cases = {
      {"unset flag, room 0", -1, ROOM_SETTINGS, 2},
      {"unset flag, another room", -1, ROOM_AREA_0, 1},
      {"flag names the room", ROOM_AREA_0, ROOM_AREA_0, 2},
      {"flag names another room", ROOM_KALVO, ROOM_SETTINGS, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    rt::Game_Frame();  // into room_logo
    // Added after the logo's room start, so the count begins at 0 with the visit under test.
    room_probe* probe = AddProbe();
    if (c.death_room >= 0) Flag_Set(FLAG_DYNAMIC, DYNAMIC_DEATH_ROOM, c.death_room);
    rt::Room_Goto(c.room);
    // Leaves frames to spare after the entry and a rebuild, so a second rebuild would show up in
    // the count.
    RunFrames(4);
    EXPECT_EQ(rt::Room_Current(), c.room);
    EXPECT_EQ(probe->room_starts, c.first_visit_starts);
    // The global is true while the rebuild is still due. It turns false when the rebuild is used
    // up and stays true if the visited room did not qualify.
    EXPECT_EQ(global::_death_reset, c.first_visit_starts == 1);
    // Later visits are not rebuilt.
    probe->room_starts = 0;
    rt::Room_Goto(ROOM_LOGO);
    rt::Game_Frame();
    rt::Room_Goto(c.room);
    RunFrames(4);
    EXPECT_EQ(probe->room_starts, 2);  // logo and the room, once each
    EXPECT_EQ(rt::Instance_Count(OBJ_WORLD), 1);
  }
}

TEST_F(WorldTest, RoomStartEndsTheRoomsPersistence) {
  Launch();
  rt::Game_Frame();
  // Set before the room is entered, so it must be the room start that clears it.
  rt::Room_SetPersistent(ROOM_BATTLE, true);
  rt::Room_Goto(ROOM_BATTLE);
  rt::Game_Frame();
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_ROOM), ROOM_BATTLE);
  EXPECT_FALSE(rt::Room_IsPersistent(ROOM_BATTLE));
}

TEST_F(WorldTest, GameEndReleasesTheModules) {
  Launch();
  rt::Game_Frame();
  rt::Game_Shutdown();
  EXPECT_TRUE(Flag_DumpJson().empty());
  // Launch had bound confirm to its default keys, so a false here shows that the bindings went
  // with the input module.
  EXPECT_FALSE(Input_Unbind(INPUT_CONFIRM));
}

}  // namespace
}  // namespace hm
