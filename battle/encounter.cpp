/*
 * Keeps a table of battles keyed by number and turns one of them into a room change. Encounter_Set
 * fills the table, and the getters read it through Find, falling back to fixed values for an
 * unknown number. With animation, Encounter_Start only creates an encounter_anim and returns. That
 * object later calls Encounter_Start again with animate false, and this second call writes the
 * temp flags and changes the room.
 */
#include "battle/encounter.h"

#include <array>
#include <map>
#include <string>

#include "battle/encounter_anim.h"
#include "battle/object_ids.h"
#include "core/bgm.h"
#include "core/flag.h"
#include "core/room_ids.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "runtime/rooms/room.h"
#include "text/character_port.h"

namespace hm {
namespace {

// One encounter, as Encounter_Set stores it.
struct Entry {
  std::array<int, 3> enemy{-1, -1, -1};
  std::string menu_dialog;
  int bgm = -1;
  bool pause_bgm = true;
  bool menu_mercy_flee_enabled = true;
  bool quick = false;
  double soul_x = kEncounterSoulX;
  double soul_y = kEncounterSoulY;
};

std::map<int, Entry> g_encounters;

// The pointer survives adding other numbers, since map nodes do not move, but Encounter_Init and
// Encounter_Uninit invalidate it.
const Entry* Find(int number) {
  auto it = g_encounters.find(number);
  return it == g_encounters.end() ? nullptr : &it->second;
}

// The port may hold no player function, or the function may return null; both count as no player.
bool HasFieldPlayer() {
  auto player = CharacterPort_Get().player;
  return player && player();
}

}  // namespace

void Encounter_Init() {
  g_encounters.clear();
  Encounter_Custom();
}

void Encounter_Uninit() { g_encounters.clear(); }

void Encounter_Custom() {}

bool Encounter_Set(int number, int enemy_0, int enemy_1, int enemy_2, std::string_view menu_dialog,
                   int bgm, bool menu_mercy_flee_enabled, bool pause_bgm, bool quick, double soul_x,
                   double soul_y) {
  if (number < 0) return false;
  Entry& e = g_encounters[number];
  e = Entry{};
  e.enemy = {enemy_0, enemy_1, enemy_2};
  e.menu_dialog = menu_dialog;
  e.bgm = bgm;
  e.menu_mercy_flee_enabled = menu_mercy_flee_enabled;
  e.pause_bgm = pause_bgm;
  e.quick = quick;
  e.soul_x = soul_x;
  e.soul_y = soul_y;
  return true;
}

bool Encounter_IsExists(int number) { return Find(number) != nullptr; }

int Encounter_GetEnemy(int number, int slot) {
  const Entry* e = Find(number);
  // The slot is checked while still signed: cast to size_t, -1 would become a huge index.
  if (!e || slot < 0 || slot >= static_cast<int>(e->enemy.size())) return -1;
  const int type = e->enemy[static_cast<size_t>(slot)];
  // Types are checked on reading, not in Encounter_Set, so an encounter may be set before its
  // enemy types are declared.
  return rt::ObjectType_Exists(type) ? type : -1;
}

std::string Encounter_GetMenuDialog(int number) {
  const Entry* e = Find(number);
  return e ? e->menu_dialog : std::string();
}

int Encounter_GetBGM(int number) {
  const Entry* e = Find(number);
  return e ? e->bgm : -1;
}

bool Encounter_IsPauseBGM(int number) {
  const Entry* e = Find(number);
  return e ? e->pause_bgm : true;
}

bool Encounter_IsMenuMercyFleeEnabled(int number) {
  const Entry* e = Find(number);
  return e ? e->menu_mercy_flee_enabled : true;
}

bool Encounter_IsQuick(int number) {
  const Entry* e = Find(number);
  return e ? e->quick : true;
}

double Encounter_GetSoulX(int number) {
  const Entry* e = Find(number);
  return e ? e->soul_x : kEncounterSoulX;
}

double Encounter_GetSoulY(int number) {
  const Entry* e = Find(number);
  return e ? e->soul_y : kEncounterSoulY;
}

bool Encounter_Start(int number, bool animate, bool exclamation) {
  if (!Encounter_IsExists(number)) {
    rt::Debug_Log("Encounter ID " + std::to_string(number) + " doesn't exists!");
    return false;
  }
  // Without a field player the animation would destroy itself in ShowMark and no battle would
  // start, so that case goes straight to the room change.
  if (animate && HasFieldPlayer()) {
    auto* anim = rt::Instance_Create<encounter_anim>(0, 0);
    if (anim) {
      // Filling these after creation is in time, because OnCreate reads none of them and only sets
      // an alarm for the first phase.
      anim->_encounter = number;
      anim->_exclam = exclamation;
      anim->_quick = Encounter_IsQuick(number);
      anim->_soul_x = Encounter_GetSoulX(number);
      anim->_soul_y = Encounter_GetSoulY(number);
      // True here means the animation has begun; the flags and the room are still untouched.
      return true;
    }
  }
  if (Encounter_IsPauseBGM(number)) BGM_Pause(kEncounterFieldMusicSlot);
  Flag_Set(FLAG_TEMP, TEMP_ENCOUNTER, number);
  // A battle started from inside a battle keeps the first return room.
  if (!Player_IsInBattle()) {
    const int room = rt::Room_Current();
    Flag_Set(FLAG_TEMP, TEMP_RETURN_ROOM, room);
    rt::Room_SetPersistent(room, true);
  }
  rt::Room_Goto(ROOM_BATTLE);
  return true;
}

}  // namespace hm
