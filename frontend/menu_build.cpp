// The title menu's build routine: the labels of each screen, made when the screen is entered
// and destroyed when it is left.

#include <string>

#include "core/anim.h"
#include "core/fader.h"
#include "core/flag.h"
#include "core/object_ids.h"
#include "frontend/menu.h"
#include "frontend/menu_naming.h"
#include "player/field_screen.h"
#include "player/player.h"
#include "runtime/base/value.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/instances.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

// Mode 0: the controls, in light grey.
constexpr const char* kInstruction =
    "{color_text `gray_light`} --- Instruction ---{space_y -1}&&{space_y 2}"
    "[Z or ENTER] - Confirm&[X or SHIFT] - Cancel&[C or CTRL] - Menu (In-game)&"
    "[F4] - Fullscreen&[Hold ESC] - Quit&When HP is 0, you lose.";
// The letter grid: dialog font, shaking letters, wide letter spacing.
constexpr const char* kGridStyle = "{font 0}{effect 0}{space_x 24}";
constexpr double kGridSpaceY = -2;
constexpr double kGridGapSpaceY = -7;

// The name's glide on the confirmation screen.
constexpr double kNameStartX = 280, kNameStartY = 110, kNameStartScale = 2;
constexpr double kNameMoveX = -80, kNameMoveY = 120, kNameGrowScale = 5;
// The confirmation title, and the least room between its last line and the name where the
// glide starts: a title of two lines stands higher so the name never runs over it.
constexpr double kConfirmTitleX = 180, kConfirmTitleY = 60, kConfirmTitleGap = 6;

// The saved name, or the pack's word for none.
std::string SavedName() {
  const rt::Value name = Flag_Get(FLAG_INFO, INFO_NAME, rt::Value(std::string()));
  const std::string* text = std::get_if<std::string>(&name);
  if (!text || text->empty()) return Lang_GetString(kLangUiSaveNameEmpty);
  return *text;
}

}  // namespace

std::string Menu_SavedName() { return SavedName(); }

menu::Label menu::MakeLabel(double x, double y, const std::string& text) {
  text_typer* typer = Typer_Create(x, y, 0, _prefix + text);
  return Label(typer);
}

void menu::Build() {
  if (_menu == MENU_SCREEN_TITLE) {
    BuildTitle();
  } else {
    DestroyTitle();
  }
  if (_menu == MENU_SCREEN_NAMING) {
    BuildNaming();
  } else {
    DestroyNaming();
  }
  if (_menu == MENU_SCREEN_CONFIRM) {
    BuildConfirm();
  } else {
    DestroyConfirm();
  }
  if (_menu == MENU_SCREEN_STARTING) {
    if (auto* f = static_cast<fader*>(rt::Instance_First(OBJ_FADER))) f->color = rt::kColorWhite;
    Fader_Fade(-1, 1, kMenuStartFrames);
    alarm[0] = kMenuStartFrames;
  }
}

void menu::BuildTitle() {
  DestroyTitle();
  // A save exists when its state file does; its summary is mended from it when needed.
  _mode = Player_LoadSummary(0) ? 1 : 0;
  if (_mode == 0) {
    _inst_instruction = MakeLabel(170, 40, kInstruction);
    _inst_begin = MakeLabel(170, 344, "Begin Game");
    _inst_settings = MakeLabel(170, 384, "Settings");
    for (Label* label : {&_inst_instruction, &_inst_begin, &_inst_settings}) {
      Typer_TypeNow(label->get());
    }
    TitleHighlight();
    return;
  }
  // A saved name is shown as written, even one whose braces a typer would read as commands.
  _inst_name = MakeLabel(140, 124, FieldText_Literal(SavedName()));
  _inst_lv = MakeLabel(308, 124, "LV " + FieldText_Number(Flag_GetNumber(FLAG_INFO, INFO_LV)));
  _inst_time = MakeLabel(452, 124, FieldText_PlayTime(Flag_GetNumber(FLAG_INFO, INFO_TIME)));
  _inst_room = MakeLabel(140, 160, Player_GetRoomName(Flag_GetNumber(FLAG_INFO, INFO_ROOM, -1)));
  _inst_continue = MakeLabel(170, 210, Lang_GetString(kLangMenuContinue));
  _inst_reset = MakeLabel(390, 210, Lang_GetString(kLangMenuReset));
  _inst_settings = MakeLabel(264, 250, Lang_GetString(kLangMenuSettings));
  TitleHighlight();
}

void menu::DestroyTitle() {
  for (Label* label : {&_inst_instruction, &_inst_begin, &_inst_settings, &_inst_name, &_inst_lv,
                       &_inst_time, &_inst_room, &_inst_continue, &_inst_reset}) {
    FieldLabel_Destroy(*label);
  }
}

void menu::BuildNaming() {
  DestroyNaming();
  _inst_naming_title = MakeLabel(180, 60, "Choose a name.");
  _inst_naming_letters = MakeLabel(120, 152, "");
  if (text_typer* grid = _inst_naming_letters.get()) {
    // The rows are laid out for the dialog font's own line pitch; a pack that spaces its
    // dialog lines further apart would push the last row into the commands, so its spacing
    // is taken back here.
    const double pack_space_y = grid->_font_group[0].space_y;
    grid->text = _prefix + kGridStyle +
                 Menu_NamingGridText(kGridSpaceY - pack_space_y, kGridGapSpaceY - pack_space_y);
  }
  _inst_naming_quit = MakeLabel(120, 400, "Quit");
  _inst_naming_backspace = MakeLabel(240, 400, "Backspace");
  _inst_naming_done = MakeLabel(440, 400, "Done");
  for (Label* label : {&_inst_naming_title, &_inst_naming_letters, &_inst_naming_quit,
                       &_inst_naming_backspace, &_inst_naming_done}) {
    Typer_TypeNow(label->get());
  }
  NamingHighlight();
}

void menu::DestroyNaming() {
  for (Label* label : {&_inst_naming_title, &_inst_naming_letters, &_inst_naming_quit,
                       &_inst_naming_backspace, &_inst_naming_done}) {
    FieldLabel_Destroy(*label);
  }
}

void menu::BuildConfirm() {
  DestroyConfirm();
  _inst_confirm_title = MakeLabel(kConfirmTitleX, kConfirmTitleY, _confirm_title);
  _inst_confirm_no = MakeLabel(146, 400, "No");
  _inst_confirm_yes = MakeLabel(460, 400, "Yes");
  _confirm_name_x = kNameStartX;
  _confirm_name_y = kNameStartY;
  _confirm_name_scale = kNameStartScale;
  for (const char* field : {"_confirm_name_x", "_confirm_name_y", "_confirm_name_scale"}) {
    Anim_Destroy(id(), field);
  }
  Anim_Create(id(), "_confirm_name_x", TWEEN_LINEAR, EASE_IN, kNameStartX, kNameMoveX,
              kMenuConfirmFrames);
  Anim_Create(id(), "_confirm_name_y", TWEEN_LINEAR, EASE_IN, kNameStartY, kNameMoveY,
              kMenuConfirmFrames);
  Anim_Create(id(), "_confirm_name_scale", TWEEN_LINEAR, EASE_IN, kNameStartScale, kNameGrowScale,
              kMenuConfirmFrames);
  _choice_confirm = 0;
  for (Label* label : {&_inst_confirm_title, &_inst_confirm_no, &_inst_confirm_yes}) {
    Typer_TypeNow(label->get());
  }
  if (text_typer* title = _inst_confirm_title.get()) {
    const double overlap = FieldLabel_Bottom(_inst_confirm_title) + kConfirmTitleGap - kNameStartY;
    if (overlap > 0) {
      title->y -= overlap;
      Typer_TypeNow(title);  // its letters follow it now
    }
  }
  ConfirmHighlight();
}

void menu::DestroyConfirm() {
  for (Label* label : {&_inst_confirm_title, &_inst_confirm_no, &_inst_confirm_yes}) {
    FieldLabel_Destroy(*label);
  }
}

}  // namespace hm
