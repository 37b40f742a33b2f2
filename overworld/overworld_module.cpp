/*
 * Joins the overworld to its neighbouring layers in one registration call. Object types are
 * declared first, then the area is registered, and last the three ports are filled with function
 * pointers. Two ports let outside code act on the characters and locks kept here; the third gives
 * the overworld its openers for the menu and save screens. The small adapters above the
 * registration fit overworld functions to the signatures those ports expect.
 */
#include "overworld/overworld_module.h"

#include "overworld/area_0_layout.h"
#include "overworld/char.h"
#include "overworld/char_box.h"
#include "overworld/char_player.h"
#include "overworld/char_save.h"
#include "overworld/char_sign.h"
#include "overworld/example.h"
#include "overworld/field_screen_port.h"
#include "overworld/hint_bgm.h"
#include "overworld/hint_border.h"
#include "overworld/hint_half_size.h"
#include "overworld/hint_landmark.h"
#include "overworld/trigger.h"
#include "overworld/trigger_warp.h"
#include "player/field_lock_port.h"
#include "player/ui_menu.h"
#include "player/ui_save.h"
#include "runtime/objects/object_type.h"
#include "text/character_port.h"

namespace hm {
namespace {

// Function pointer types must match exactly, return type included, so &Char_Player itself cannot
// fill an entry that returns rt::Instance*.
rt::Instance* Player() { return Char_Player(); }

void SetDialogLock(bool moveable) { Char_SetPlayerLock(PlayerLock::kDialog, moveable); }

void SetEncounterLock(bool moveable) { Char_SetPlayerLock(PlayerLock::kEncounter, moveable); }

// Translates by name, so the two enums need not share an order. A new FieldLock value needs its
// own case here, or calls with it change no lock.
void SetFieldLock(FieldLock lock, bool moveable) {
  switch (lock) {
    case FieldLock::kMenu:
      Char_SetPlayerLock(PlayerLock::kMenu, moveable);
      break;
    case FieldLock::kSave:
      Char_SetPlayerLock(PlayerLock::kSave, moveable);
      break;
    case FieldLock::kBox:
      Char_SetPlayerLock(PlayerLock::kBox, moveable);
      break;
  }
}

}  // namespace

void Overworld_Register() {
  rt::ObjectType_DeclareOnce<character>();
  rt::ObjectType_DeclareOnce<char_player>();
  rt::ObjectType_DeclareOnce<char_sign>();
  rt::ObjectType_DeclareOnce<char_save>();
  rt::ObjectType_DeclareOnce<char_box>();
  // Parent before child: trigger_warp names trigger as its parent type.
  rt::ObjectType_DeclareOnce<trigger>();
  rt::ObjectType_DeclareOnce<trigger_warp>();
  rt::ObjectType_DeclareOnce<hint_bgm>();
  rt::ObjectType_DeclareOnce<hint_border>();
  rt::ObjectType_DeclareOnce<hint_half_size>();
  rt::ObjectType_DeclareOnce<hint_landmark>();
  rt::ObjectType_DeclareOnce<example>();
  rt::ObjectType_DeclareOnce<area_0_layout>();
  Area0_Register();
  CharacterPort_Set({.set_dir = &Char_SetDir,
                     .set_move = &Char_SetMove,
                     .set_talking = &Char_SetTalking,
                     .set_player_moveable = &Char_SetPlayerMoveable,
                     .set_player_dialog_lock = &SetDialogLock,
                     .set_player_encounter_lock = &SetEncounterLock,
                     .player = &Player});
  // The field screens are the player layer's: the menu button and the save points open them,
  // and they hold the player's locks while open.
  FieldScreenPort_Set({.open_menu = &UiMenu_Open, .open_save = &UiSave_Open});
  FieldLockPort_Set({.set_lock = &SetFieldLock});
}

}  // namespace hm
