#pragma once
// `menu`: the title menu in `room_menu`. Without a save file it shows the controls and offers
// Begin Game and Settings; with one it shows the saved name, level, play time and room over
// the lake backdrop and offers to continue, reset or open the settings. A new game and a
// reset pass through the naming screen (a 52-letter grid with Quit, Backspace and Done), then
// a confirmation that reacts to special names, then a slow fade to white; at its end the flag
// tables start afresh, the name is set and the game goes on to the next room in the room
// order (room_area_0).
//
// Screens: 0 title, 1 naming, 2 confirmation, 3 starting. Every label is a typer; the
// highlights recolour their letters (or, for the three labels of a save, set their colour
// override). No sounds are played. Continue into a saved room that does not exist shows a
// blocking message and stays on the title screen.

#include <string>

#include "frontend/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/text_typer.h"

namespace hm {

// Screens (`_menu`).
constexpr int MENU_SCREEN_TITLE = 0;
constexpr int MENU_SCREEN_NAMING = 1;
constexpr int MENU_SCREEN_CONFIRM = 2;
constexpr int MENU_SCREEN_STARTING = 3;

// Routines (user events).
constexpr int MENU_EVENT_BUILD = 0;
constexpr int MENU_EVENT_RECOLOUR = 1;
constexpr int MENU_EVENT_TITLE_HIGHLIGHT = 2;
constexpr int MENU_EVENT_NAMING_HIGHLIGHT = 3;
constexpr int MENU_EVENT_NAME_CHECK = 4;
constexpr int MENU_EVENT_CONFIRM_HIGHLIGHT = 5;

// The prefix of every label.
inline constexpr const char* kMenuPrefix =
    "{gui true}{instant true}{shadow false}{font 1}{scale 2}";
// Frames of the name's glide on the confirmation screen, and of the fade to white.
constexpr int kMenuConfirmFrames = 270;
constexpr int kMenuStartFrames = 240;
// The credit footer under the title screen.
inline constexpr const char* kMenuCreditLine1 = "HOLLOWMERE";
inline constexpr const char* kMenuCreditLine2 = "MADE BY THE HOLLOWMERE DEVELOPERS";
// The message for a saved room that does not exist; the room number follows.
inline constexpr const char* kMenuMissingRoomMessage =
    "ERROR:\nAttempt to goto an unexisting room ";
// The message for a save that cannot be loaded; the problem, one sentence, follows.
inline constexpr const char* kMenuDamagedSaveMessage = "ERROR:\n";

class menu : public rt::Instance {
 public:
  RT_OBJECT_TYPE(menu, rt::Instance, OBJ_MENU);
  using Label = rt::InstanceRef<text_typer>;

  int _menu = MENU_SCREEN_TITLE;
  int _mode = 0;  // 0 no save file, 1 a save file; decided when the title screen is built
  std::string _prefix = kMenuPrefix;
  int _choice = 0;         // mode 0: Begin Game, Settings; mode 1: continue, reset, settings
  int _choice_naming = 0;  // 0 in the grid, 1 on the commands
  int _choice_naming_letter = 0;
  int _choice_naming_command = 0;
  int _choice_confirm = 0;  // 0 No, 1 Yes
  std::string _naming_name;
  std::string _confirm_title;
  bool _confirm_valid = true;
  double _confirm_name_x = 0, _confirm_name_y = 0, _confirm_name_scale = 2;
  double _confirm_name_offset_x = 0, _confirm_name_offset_y = 0, _confirm_name_angle = 0;
  bool _confirm_name_update = true;
  // Arguments of the recolouring routine: a letter index, or -1 for every letter.
  Label _change_inst;
  int _change_color = 0xFFFFFF;
  int _change_id = -1;

  Label _inst_instruction, _inst_begin, _inst_settings;
  Label _inst_name, _inst_lv, _inst_time, _inst_room, _inst_continue, _inst_reset;
  Label _inst_naming_title, _inst_naming_letters, _inst_naming_quit, _inst_naming_backspace,
      _inst_naming_done;
  Label _inst_confirm_title, _inst_confirm_no, _inst_confirm_yes;

  static void DeclareFields(rt::FieldList<menu>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnAlarm(int index) override;
  void OnUserEvent(int index) override;
  void OnDraw() override;
  void OnDrawGui() override;

  // The routines, also reachable as user events.
  void Build();
  void Recolour();
  void TitleHighlight();
  void NamingHighlight();
  void CheckName();
  void ConfirmHighlight();

  // The x the credit footer is centred on: the screen's middle, or left of the moon's streak
  // over the lake of a save's title screen.
  double CreditX() const;

 private:
  void Recolour(const Label& label, int color, int letter = -1);
  void Go(int screen);

  void BuildTitle();
  void BuildNaming();
  void BuildConfirm();
  void DestroyTitle();
  void DestroyNaming();
  void DestroyConfirm();
  Label MakeLabel(double x, double y, const std::string& text);

  void StepTitleNoSave();
  void StepTitleSave();
  void StepNamingGrid();
  void StepNamingCommands();
  void StepConfirm();
  void Continue();
  void Backspace();
  void Jitter();
  void StartGame();

  // Resolved at creation.
  int _backdrop = -1;
  int _credit_font = -1;
  int _name_font = -1;
};

// The name of the save summary (FLAG_INFO), or the pack's word for an empty one.
std::string Menu_SavedName();

}  // namespace hm
