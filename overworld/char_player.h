#pragma once
// `char_player`: the character the player walks with (char_id 0). Each frame, while it may
// move, the held direction buttons request one more frame of walking (up wins over down and
// left over right); confirm talks to the character in front of it (user event 0), and menu
// opens the field menu when no dialog box is open. Because the walk itself uses up one of the
// two requested frames at once, it walks exactly one frame more after a button is released.
//
// It may move only while `moveable` and its six locks are all true; whatever opens over the
// field (the dialog box, the field menu, the save screen, the storage box, an encounter's
// entry animation) holds its own lock while it is open, and a warp holds its lock for good.
//
// At each room start it makes the camera show the room at double size and follow it, and,
// after a warp, stands at the landmark and faces the direction the warp handed over
// (TEMP_WARP_LANDMARK, TEMP_WARP_DIR), which are then used up.

#include "overworld/char.h"

namespace hm {

// The six locks, each owned by one kind of screen or event.
enum class PlayerLock { kDialog, kMenu, kSave, kWarp, kEncounter, kBox };

class char_player : public character {
 public:
  RT_OBJECT_TYPE(char_player, character, OBJ_CHAR_PLAYER);
  bool moveable = true;
  bool _moveable_dialog = true;
  bool _moveable_menu = true;
  bool _moveable_save = true;
  bool _moveable_warp = true;
  bool _moveable_encounter = true;
  bool _moveable_box = true;

  static void DeclareFields(rt::FieldList<char_player>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnRoomStart() override;

  // `moveable` and every lock.
  bool CanMove() const;
  bool& Lock(PlayerLock lock);

 private:
  void ReadDirections();
  void Interact();
  void PlaceAfterWarp();
};

// The player character of the room, or nullptr.
char_player* Char_Player();
// Sets one lock of the player character (true: that reason no longer holds it); nothing
// without a player.
void Char_SetPlayerLock(PlayerLock lock, bool moveable);
// The typer's `char_player_moveable`: a number counts as true from 0.5 up.
void Char_SetPlayerMoveable(double value);

}  // namespace hm
