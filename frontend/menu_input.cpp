// The title menu's buttons, screen by screen. On each screen only the first button of its list
// that was pressed counts in a frame.

#include <string>

#include "core/fader.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/object_ids.h"
#include "core/room_ids.h"
#include "core/rooms.h"
#include "core/world.h"
#include "frontend/menu.h"
#include "frontend/menu_naming.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

bool Pressed(int input) { return Input_IsPressed(input); }

constexpr double kStartFadeOutFrames = 20;

}  // namespace

// Begin Game is 0 and Settings is 1, one above the other, so down acts only from 0 and up only
// from 1. The highlight is redone only when the choice really changes.
void menu::StepTitleNoSave() {
  if (Pressed(INPUT_DOWN)) {
    if (_choice == 0) {
      _choice = 1;
      TitleHighlight();
    }
  } else if (Pressed(INPUT_UP)) {
    if (_choice == 1) {
      _choice = 0;
      TitleHighlight();
    }
  } else if (Pressed(INPUT_CONFIRM)) {
    if (_choice == 0) {
      Go(MENU_SCREEN_NAMING);
    } else {
      rt::Room_Goto(ROOM_SETTINGS);
    }
  }
}

// Continue (0) and reset (1) stand side by side with settings (2) below them. Left and right do
// nothing on settings, and up from there leads to continue, even when the player came down from
// reset.
void menu::StepTitleSave() {
  if (Pressed(INPUT_LEFT)) {
    if (_choice == 1) {
      _choice = 0;
      TitleHighlight();
    }
  } else if (Pressed(INPUT_RIGHT)) {
    if (_choice == 0) {
      _choice = 1;
      TitleHighlight();
    }
  } else if (Pressed(INPUT_DOWN)) {
    if (_choice != 2) {
      _choice = 2;
      TitleHighlight();
    }
  } else if (Pressed(INPUT_UP)) {
    if (_choice == 2) {
      _choice = 0;
      TitleHighlight();
    }
  } else if (Pressed(INPUT_CONFIRM)) {
    if (_choice == 0) {
      Continue();
    } else if (_choice == 1) {
      // A reset skips the naming screen: the saved name goes into _naming_name, which StartGame
      // later gives to the new game. The title must be set before Go, because BuildConfirm makes
      // its label from it.
      _naming_name = Menu_SavedName();
      _confirm_title = Lang_GetString(kLangMenuConfirmTitleReset);
      Go(MENU_SCREEN_CONFIRM);
    } else {
      rt::Room_Goto(ROOM_SETTINGS);
    }
  }
}

// A save may be damaged, or name a room that does not exist (a hand-edited or an older file);
// the title screen then stays and says so, and the file stays as it is.
void menu::Continue() {
  std::string problem;
  Player_Load(0, &problem);
  if (!problem.empty()) {
    rt::Debug_MessageBox(kGameTitle, kMenuDamagedSaveMessage + problem);
    return;
  }
  // The room is read only after a load without a problem; -1 stands for a save that names none.
  const int room = Flag_GetInt(FLAG_STATIC, STATIC_ROOM, -1);
  if (rt::Room_Goto(room)) return;
  rt::Debug_MessageBox(kGameTitle, kMenuMissingRoomMessage + std::to_string(room));
}

void menu::Backspace() {
  // pop_back on an empty string is undefined behaviour, hence the test.
  if (!_naming_name.empty()) _naming_name.pop_back();
}

void menu::StepNamingGrid() {
  // Only the index of the side moved to is written. Up from A (0) gives the command Quit, so
  // _choice_naming becomes 1 and _choice_naming_command 0, while the letter stays 0.
  auto move = [this](const MenuNamingTarget& target) {
    _choice_naming = target.command ? 1 : 0;
    if (target.command) {
      _choice_naming_command = target.index;
    } else {
      _choice_naming_letter = target.index;
    }
    NamingHighlight();
  };
  if (Pressed(INPUT_RIGHT)) {
    // Right and left follow reading order across row ends, so right from G (6) reaches H (7). They
    // stop at A (0) and z (51) instead of wrapping.
    if (_choice_naming_letter < kMenuNamingLetterCount - 1) ++_choice_naming_letter;
    NamingHighlight();
  } else if (Pressed(INPUT_LEFT)) {
    if (_choice_naming_letter > 0) --_choice_naming_letter;
    NamingHighlight();
  } else if (Pressed(INPUT_UP)) {
    move(Menu_NamingUpFromLetter(_choice_naming_letter));
  } else if (Pressed(INPUT_DOWN)) {
    move(Menu_NamingDownFromLetter(_choice_naming_letter));
  } else if (Pressed(INPUT_CONFIRM)) {
    // At the greatest length confirm adds nothing; the name keeps the letters it has.
    if (_naming_name.size() < kMenuNameMaxLength) {
      _naming_name += Menu_NamingLetter(_choice_naming_letter);
    }
  } else if (Pressed(INPUT_CANCEL)) {
    Backspace();
  }
}

void menu::StepNamingCommands() {
  if (Pressed(INPUT_RIGHT)) {
    if (_choice_naming_command < MENU_COMMAND_DONE) ++_choice_naming_command;
    NamingHighlight();
  } else if (Pressed(INPUT_LEFT)) {
    if (_choice_naming_command > MENU_COMMAND_QUIT) --_choice_naming_command;
    NamingHighlight();
  } else if (Pressed(INPUT_UP)) {
    _choice_naming = 0;
    // Both ways out of the commands lead back into the grid. From Quit, up lands on v (47) and
    // down on A (0), as if the grid wrapped round.
    _choice_naming_letter = Menu_NamingUpFromCommand(_choice_naming_command);
    NamingHighlight();
  } else if (Pressed(INPUT_DOWN)) {
    _choice_naming = 0;
    _choice_naming_letter = Menu_NamingDownFromCommand(_choice_naming_command);
    NamingHighlight();
  } else if (Pressed(INPUT_CONFIRM)) {
    if (_choice_naming_command == MENU_COMMAND_QUIT) {
      Go(MENU_SCREEN_TITLE);
    } else if (_choice_naming_command == MENU_COMMAND_BACKSPACE) {
      Backspace();
    } else if (!_naming_name.empty()) {
      // Done is ignored while the name is empty. The check comes before Go because the
      // confirmation screen is built from _confirm_title as it stands on entry.
      CheckName();
      Go(MENU_SCREEN_CONFIRM);
    }
  } else if (Pressed(INPUT_CANCEL)) {
    Backspace();
  }
}

void menu::StepConfirm() {
  if (Pressed(INPUT_LEFT)) {
    if (_choice_confirm == 1) {
      _choice_confirm = 0;
      ConfirmHighlight();
    }
  } else if (Pressed(INPUT_RIGHT)) {
    // Yes cannot be chosen while the name is refused. BuildConfirm starts the choice at No, so the
    // only way on is then back.
    if (_choice_confirm == 0 && _confirm_valid) {
      _choice_confirm = 1;
      ConfirmHighlight();
    }
  } else if (Pressed(INPUT_CONFIRM)) {
    if (_choice_confirm == 0) {
      // No returns to where the name came from: the naming screen for a new game, the title for a
      // reset.
      Go(_mode == 0 ? MENU_SCREEN_NAMING : MENU_SCREEN_TITLE);
    } else {
      Go(MENU_SCREEN_STARTING);
    }
  }
}

// The end of the fade to white: a new game with the entered name, in the next room. The
// language goes on with the new game: it is the player's choice, not the old game's.
void menu::StartGame() {
  // Read before the tables are cleared, since clearing FLAG_DYNAMIC would lose it, and written
  // back after Flag_Custom so that nothing set there replaces it.
  const int language = Flag_GetInt(FLAG_DYNAMIC, DYNAMIC_LANGUAGE);
  Flag_Clear(FLAG_STATIC);
  Flag_Clear(FLAG_DYNAMIC);
  Flag_Custom();
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, language);
  Player_SetName(_naming_name);
  // Build made the fader white for the start; black is put back so that later fades do not inherit
  // the white.
  if (auto* f = static_cast<fader*>(rt::Instance_First(OBJ_FADER))) f->color = rt::kColorBlack;
  Fader_Fade(-1, 0, kStartFadeOutFrames);
  rt::Room_Goto(Rooms_GetNext(rt::Room_Current()));
}

}  // namespace hm
