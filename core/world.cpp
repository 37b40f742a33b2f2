#include "core/world.h"

#include <string>

#include "core/anim.h"
#include "core/bgm.h"
#include "core/flag.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/input_defaults.h"
#include "core/object_ids.h"
#include "core/quit_hold.h"
#include "core/room_ids.h"
#include "core/settings.h"
#include "core/world_modules.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

void WriteStartupLines() {
  rt::Debug_Log(std::string(kGameTitle) + ", a small role-playing game around one boss battle.");
  rt::Debug_Log(std::string("Made by ") + kGameAuthor + ".");
  rt::Debug_Log(std::string("Engine Version: ") + kEngineVersion);
  rt::Debug_Log(std::string("Game Name: ") + kGameTitle);
  rt::Debug_Log(std::string("Game Author: ") + kGameAuthor);
  rt::Debug_Log(std::string("Game Version: ") + kGameVersion);
}

bool ModifierHeld() {
  return rt::Keyboard_Check(rt::kKeyAlt) || rt::Keyboard_Check(rt::kKeyControl) ||
         rt::Keyboard_Check(rt::kKeyShift);
}

}  // namespace

void world::DeclareFields(rt::FieldList<world>& fields) {
  RT_FIELDS(fields, _time, _frame_skip, _quit_hold);
}

void world::OnCreate() {
  // The controller outlives every room change; only a game restart replaces it.
  persistent = true;
  _time = 0;
  _frame_skip = 0;
  _quit_hold = 0;
  // Above everything drawn in screen space, so the quit bar shows over the touch controls.
  depth = kQuitBarDepth;
  global::vanilla = false;
}

// The start order of the modules. Modules of higher layers are called through the functions
// those layers handed over (world_modules.h), at their place in this order.
void world::OnGameStart() {
  Anim_Init();
  Input_Init();
  Input_BindDefaults();
  global::_death_reset = true;
  World_InitModule(WorldModule::kLang);
  Flag_Init();
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, 0);
  World_InitModule(WorldModule::kEncounter);
  BGM_Init();
  World_InitModule(WorldModule::kDialog);
  World_InitModule(WorldModule::kDemo);
  rt::Instance_Create(0, 0, OBJ_CAMERA);
  rt::Instance_Create(0, 0, OBJ_FADER);
  rt::Instance_Create(0, 0, OBJ_BORDER);
  for (const WorldService service : {WorldService::kClosedCaptions, WorldService::kTouchControls}) {
    if (World_GetService(service) >= 0) rt::Instance_Create(0, 0, World_GetService(service));
  }
  // The player's settings, once the border that sizes the window exists: the language flag
  // written above, the window, the volumes and the controls bound above.
  Settings_Load();
  Settings_Apply();
  // The border presents the frame from now on, scaled and centred, with or without its
  // picture around it.
  rt::Graphics_SetAutoPresent(false);
  WriteStartupLines();
  // The runtime draws no debug overlay, so there is nothing to hide.
  rt::Room_Goto(World_GetStartRoom());
}

void world::OnStep() {
  Anim_Step();
  BGM_Step();
  Game_SetFrameSkip(1);
  CountPlayTime();
  SkipDrawing();
  ReadFunctionKeys();
}

void world::CountPlayTime() {
  if (_time >= kPlayTimeFrames) {
    Flag_Set(FLAG_STATIC, STATIC_TIME, Flag_GetNumber(FLAG_STATIC, STATIC_TIME) + 1);
    _time = 0;
  } else {
    _time += 1;
  }
}

// With a skip of S, S frames go undrawn after each drawn one; the forced S = 1 makes the game
// draw every second frame, starting with the second after start-up.
void world::SkipDrawing() {
  const double skip = Game_GetFrameSkip();
  if (skip <= 0) {
    rt::Game_SetDrawEnabled(true);
  } else if (_frame_skip >= skip) {
    rt::Game_SetDrawEnabled(true);
    _frame_skip = 0;
  } else {
    _frame_skip += 1;
    rt::Game_SetDrawEnabled(false);
  }
}

void world::ReadFunctionKeys() {
  if (rt::Keyboard_CheckPressed(kKeyRestart)) rt::Game_Restart();
  // Alt+F4 and the like belong to the desktop, not to the game.
  if (rt::Keyboard_CheckPressed(kKeyFullscreen) && !ModifierHeld())
    rt::Window_SetFullscreen(!rt::Window_IsFullscreen());
  _quit_hold = QuitHold_Step(_quit_hold);
}

void world::OnDrawGui() { QuitHold_Draw(_quit_hold); }

void world::OnRoomStart() {
  const int room = rt::Room_Current();
  Flag_Set(FLAG_STATIC, STATIC_ROOM, room);
  // The room the player died from is rebuilt once after a restart, so it is met fresh.
  if (room == Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_DEATH_ROOM, 0) && global::_death_reset) {
    rt::Room_Restart();
    global::_death_reset = false;
  }
  // A battle marks the room it was entered from persistent so that it is found as it was on
  // return; that holds for one return only.
  rt::Room_SetPersistent(room, false);
}

// Nothing is saved at exit.
void world::OnGameEnd() {
  Anim_Uninit();
  World_UninitModule(WorldModule::kDialog);
  Flag_Uninit();
  World_UninitModule(WorldModule::kEncounter);
  World_UninitModule(WorldModule::kLang);
  Input_Uninit();
  World_UninitModule(WorldModule::kDemo);
}

}  // namespace hm
