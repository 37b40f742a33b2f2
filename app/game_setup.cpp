#include "app/game_setup.h"

#include <map>
#include <string>

#include "battle/battle.h"
#include "battle/battle_enemy_practice.h"
#include "battle/battle_module.h"
#include "battle/object_ids.h"
#include "boss/boss_module.h"
#include "boss/boss_story_log.h"
#include "core/assets.h"
#include "core/core.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "core/world_modules.h"
#include "demo/demo_module.h"
#include "frontend/boss_type_port.h"
#include "frontend/frontend_module.h"
#include "overworld/overworld_module.h"
#include "player/player_module.h"
#include "runtime/audio/audio.h"
#include "runtime/data/data_folder.h"
#include "runtime/objects/instances.h"
#include "runtime/platform/smoke_room.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/text_module.h"
#include "touch/touch_module.h"

namespace hm {

namespace {

// Written by Game_Setup and read by the dump; it is false before the set-up as well as after a
// failed load.
bool g_assets_loaded = false;

}  // namespace

void Game_Setup() {
  // A failed load does not stop the registration below; the result is kept for the dump.
  g_assets_loaded = Assets_LoadAll();
  Core_Register();
  Text_Register();
  Player_Register();
  Battle_Register();
  Boss_Register();
  Frontend_Register();
  Overworld_Register();
  Demo_Register();
  Touch_Register();
  rt::SmokeRoom_Register();
}

int Game_FirstRoom() { return Core_FirstRoom(); }

bool Game_SetStartRoom(std::string_view name) {
  const int room = rt::Room_Find(name);
  return Rooms_IsPlayable(room) && World_SetStartRoom(room);
}

void Game_SetPracticeBattle() {
  Logo_SetBossTypes(OBJ_BATTLE_ENEMY_PRACTICE, OBJ_BATTLE_ENEMY_PRACTICE);
  // The bullets' standard hurt reads the attack of the boss port's enemy: the post's, not
  // that of a boss who is not there (who would make every hit cost 0).
  BattleEnemyPractice_FillBossPort();
}

nlohmann::json Game_DumpJson() {
  nlohmann::json out;
  out["frames"] = rt::Game_FrameCount();
  out["room"] = {{"id", rt::Room_Current()}, {"name", rt::Room_GetName(rt::Room_Current())}};
  std::map<std::string, int> counts;
  for (rt::Instance* inst : rt::Instances(rt::kAllInstances)) {
    ++counts[rt::ObjectType_GetName(inst->type())];
  }
  out["instances"] = counts;
  out["flags"] = Flag_DumpJson();
  out["data"] = {{"folder", rt::DataFolder_Get()},
                 {"assets", g_assets_loaded},
                 {"packs", Lang_GetNumber()},
                 {"strings", Lang_GetStringNumber()},
                 // Which pack's strings are loaded shows in a word that every pack translates.
                 // (read only when loaded, so the dump writes no missing-string line).
                 {"settings_word",
                  Lang_IsStringExists(kLangMenuSettings) ? Lang_GetString(kLangMenuSettings) : ""}};
  out["audio"] = {{"music_volume", rt::Audio_GetGroupVolume(rt::SoundGroup::kMusic)},
                  {"sound_volume", rt::Audio_GetGroupVolume(rt::SoundGroup::kSound)}};
  out["globals"] = {{"vanilla", global::vanilla}, {"border", global::border}};
  if (const battle* controller = Battle_Get()) {
    out["battle"] = {{"state", controller->_state},
                     {"menu", controller->_menu},
                     {"turn_number", controller->_turn_number}};
  }
  // The boss's story as the run saw it; it outlasts a restart of the game.
  if (!BossStoryLog_Steps().empty()) {
    out["boss_story"] = {{"steps", BossStoryLog_Steps()},
                         {"phase_2_step", BossStoryLog_PhaseTwoStep()}};
  }
  return out;
}

}  // namespace hm
