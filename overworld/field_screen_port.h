#pragma once
// The screens the overworld opens but does not build: the field menu (the player's menu
// button) and the save screen (a save point). The layer that builds them fills the port when
// it registers; while an entry is empty, that button or save point opens nothing.
//
//   FieldScreenPort_Set({.open_menu = &UiMenu_Open, .open_save = &UiSave_Open});
//
// Each screen holds its own lock of the player character while it is open
// (Char_SetPlayerLock with PlayerLock::kMenu, kSave or kBox, overworld/char_player.h).

namespace hm {

struct FieldScreenPort {
  // Creates the field menu `ui_menu`.
  void (*open_menu)() = nullptr;
  // Creates the save screen `ui_save`.
  void (*open_save)() = nullptr;
};

void FieldScreenPort_Set(const FieldScreenPort& port);
const FieldScreenPort& FieldScreenPort_Get();

}  // namespace hm
