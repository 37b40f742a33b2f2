// Saving and loading a game, and the room name a save shows.

#include "core/flag.h"
#include "player/player.h"

namespace hm {

std::string Player_GetRoomName(double room) { return room == -1 ? "--" : ""; }

bool Player_Save(double slot) {
  Flag_SetSaveSlot(slot);
  bool saved = Flag_Save(FLAG_STATIC);
  // The summary the title menu and the save screen show without loading the whole state.
  Flag_Set(FLAG_INFO, INFO_LV, Flag_Get(FLAG_STATIC, STATIC_LV));
  Flag_Set(FLAG_INFO, INFO_TIME, Flag_Get(FLAG_STATIC, STATIC_TIME));
  Flag_Set(FLAG_INFO, INFO_ROOM, Flag_Get(FLAG_STATIC, STATIC_ROOM));
  Flag_Set(FLAG_INFO, INFO_NAME, Flag_Get(FLAG_STATIC, STATIC_NAME));
  saved = Flag_Save(FLAG_INFO) && saved;
  return saved;
}

bool Player_Load(double slot) {
  Flag_SetSaveSlot(slot);
  Flag_Load(FLAG_STATIC);
  Flag_Load(FLAG_DYNAMIC);
  Flag_Load(FLAG_INFO);
  return true;
}

}  // namespace hm
