// The title menu's fields, routines and drawing; its screens are built in menu_build.cpp and
// read their buttons in menu_input.cpp.

#include "frontend/menu.h"

#include "frontend/menu_language.h"
#include "frontend/menu_naming.h"
#include "runtime/data/random.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/text.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/text_single.h"

namespace hm {
namespace {

constexpr int kAlarmStart = 0;
constexpr int kGrey = rt::Color_Make(128, 128, 128);
constexpr int kDarkGrey = rt::Color_Make(64, 64, 64);

// The lake backdrop of a save's title screen, placed so that its lower 480 rows show.
constexpr double kBackdropX = 0, kBackdropY = -120;
// The credit footer: centred, its bottom at this height. Over the lake of a save's title
// screen it stands left of the moon's streak on the water, below the jetty.
constexpr double kCreditX = 320, kCreditBottom = 476;
constexpr double kCreditLakeX = 210;
constexpr double kCreditScale = 2, kCreditLineSeparation = 9;
// The name while it is entered.
constexpr double kNameX = 280, kNameY = 110, kNameScale = 2;

int HighlightColor(bool chosen) { return chosen ? rt::kColorYellow : rt::kColorWhite; }

// Colours a label through its typer's override instead of letter by letter as Recolour does. A
// label whose typer does not exist is passed over.
void SetOverride(const menu::Label& label, int color) {
  if (text_typer* typer = label.get()) {
    typer->override_color_text_enabled = true;
    typer->override_color_text.fill(color);
  }
}

// Draws `text` with the font, keeping the caller's drawing state.
void DrawName(int font, double x, double y, const std::string& text, double scale, double angle) {
  const rt::DrawStateKeeper kept;
  rt::Draw_SetFont(font);
  rt::Draw_SetHAlign(rt::HAlign::kLeft);
  rt::Draw_SetVAlign(rt::VAlign::kTop);
  rt::Draw_TextExtTransformedColor(x, y, text, -1, -1, scale, scale, angle, rt::kColorWhite,
                                   rt::kColorWhite, rt::kColorWhite, rt::kColorWhite, 1);
}

}  // namespace

void menu::DeclareFields(rt::FieldList<menu>& fields) {
  RT_FIELDS(fields, _menu, _mode, _choice, _choice_naming, _choice_naming_letter,
            _choice_naming_command, _choice_confirm, _confirm_valid, _confirm_name_x,
            _confirm_name_y, _confirm_name_scale, _confirm_name_offset_x, _confirm_name_offset_y,
            _confirm_name_angle, _confirm_name_update, _change_color, _change_id);
}

// The order matters: the language must be loaded before the name font is looked up, because both
// Lang_ calls below read from it, and Build() comes last so that it finds the menu's resources
// resolved.
void menu::OnCreate() {
  Menu_LoadLanguageIfMissing();
  _backdrop = rt::Sprite_Find("spr_bg_area_1");
  _credit_font = rt::Font_Find("font_crypt_of_tomorrow");
  // Two lookups in a row: the typer font group holds a string key, the string under that key names
  // the font, and that name gives the font number.
  _name_font = Lang_GetFont(Lang_GetString(kLangTyperFontGroups[1].variant[0].font));
  Build();
}

// Lets a routine be started by event number as well as by a direct call. The recolour event
// carries no arguments, so _change_inst, _change_color and _change_id must be set before it is
// raised. Unknown numbers are ignored.
void menu::OnUserEvent(int index) {
  switch (index) {
    case MENU_EVENT_BUILD:
      Build();
      break;
    case MENU_EVENT_RECOLOUR:
      Recolour();
      break;
    case MENU_EVENT_TITLE_HIGHLIGHT:
      TitleHighlight();
      break;
    case MENU_EVENT_NAMING_HIGHLIGHT:
      NamingHighlight();
      break;
    case MENU_EVENT_NAME_CHECK:
      CheckName();
      break;
    case MENU_EVENT_CONFIRM_HIGHLIGHT:
      ConfirmHighlight();
      break;
    default:
      break;
  }
}

// Paints letters of the label in _change_inst: -1 in _change_id means all of them, 0 or more means
// the one at that index, and anything lower paints nothing. A missing typer or letter is skipped.
void menu::Recolour() {
  text_typer* typer = _change_inst.get();
  if (!typer) return;
  auto paint = [this](text_single* letter) {
    if (letter) letter->color_text.fill(_change_color);
  };
  if (_change_id == -1) {
    for (size_t i = 0; i < typer->_list_inst.size(); ++i) paint(Typer_GetLetter(*typer, i));
  } else if (_change_id >= 0) {
    paint(Typer_GetLetter(*typer, static_cast<size_t>(_change_id)));
  }
}

// Passes its arguments through the same fields the recolour event reads, so whatever an earlier
// caller had left in them is overwritten.
void menu::Recolour(const Label& label, int color, int letter) {
  _change_inst = label;
  _change_color = color;
  _change_id = letter;
  Recolour();
}

// The choice numbers depend on the mode: settings is choice 1 in mode 0, where there are two
// entries, but choice 2 otherwise, where reset takes 1. A new entry has to be matched here and in
// the code that moves _choice.
void menu::TitleHighlight() {
  if (_mode == 0) {
    Recolour(_inst_begin, HighlightColor(_choice == 0));
    Recolour(_inst_settings, HighlightColor(_choice == 1));
    return;
  }
  SetOverride(_inst_continue, HighlightColor(_choice == 0));
  SetOverride(_inst_reset, HighlightColor(_choice == 1));
  SetOverride(_inst_settings, HighlightColor(_choice == 2));
}

// Everything is painted white first and the chosen item yellow after it, so the previous choice
// need not be remembered; the other way round the highlight would be wiped. With _choice_naming 0
// and letter 5, the sixth letter turns yellow. A command outside 0 to 2 leaves all white.
void menu::NamingHighlight() {
  const Label* commands[] = {&_inst_naming_quit, &_inst_naming_backspace, &_inst_naming_done};
  Recolour(_inst_naming_letters, rt::kColorWhite);
  for (const Label* command : commands) Recolour(*command, rt::kColorWhite);
  if (_choice_naming == 0) {
    Recolour(_inst_naming_letters, rt::kColorYellow, _choice_naming_letter);
  } else if (_choice_naming_command >= 0 && _choice_naming_command < 3) {
    Recolour(*commands[_choice_naming_command], rt::kColorYellow);
  }
}

// Must run before ConfirmHighlight for a new name, which takes the colour of "yes" from the
// _confirm_valid set here.
void menu::CheckName() {
  const MenuNameCheck check = Menu_CheckName(_naming_name);
  _confirm_title = Lang_GetString(check.title_key);
  _confirm_valid = check.allowed;
}

// A refused name keeps "yes" dark grey even while it is chosen; with _choice_confirm at 1 neither
// answer is then yellow.
void menu::ConfirmHighlight() {
  Recolour(_inst_confirm_no, HighlightColor(_choice_confirm == 0));
  Recolour(_inst_confirm_yes, _confirm_valid ? HighlightColor(_choice_confirm == 1) : kDarkGrey);
}

// _menu is set first because Build() is given no screen number of its own.
void menu::Go(int screen) {
  _menu = screen;
  Build();
}

// Runs the routine of the current screen only. The starting screen reads no buttons: it just keeps
// the name shaking until the alarm starts the game.
void menu::OnStep() {
  switch (_menu) {
    case MENU_SCREEN_TITLE:
      if (_mode == 0) {
        StepTitleNoSave();
      } else {
        StepTitleSave();
      }
      break;
    case MENU_SCREEN_NAMING:
      if (_choice_naming == 0) {
        StepNamingGrid();
      } else {
        StepNamingCommands();
      }
      break;
    case MENU_SCREEN_CONFIRM:
      StepConfirm();
      Jitter();
      break;
    case MENU_SCREEN_STARTING:
      Jitter();
      break;
    default:
      break;
  }
}

// New jitter every second frame.
void menu::Jitter() {
  // The flag flips on every call, so new values are drawn on one frame and held on the next. They
  // are offsets from the base position, not added to it, so the name never drifts more than 1 away
  // on either axis.
  if (_confirm_name_update) {
    _confirm_name_offset_x = rt::Random_RangeReal(-1, 1);
    _confirm_name_offset_y = rt::Random_RangeReal(-1, 1);
    _confirm_name_angle = rt::Random_RangeReal(-1, 1);
  }
  _confirm_name_update = !_confirm_name_update;
}

void menu::OnAlarm(int index) {
  if (index == kAlarmStart) StartGame();
}

void menu::OnDraw() {
  // The backdrop belongs to the title screen of mode 1 alone; the credit and the name are drawn in
  // OnDrawGui instead.
  if (_menu == MENU_SCREEN_TITLE && _mode == 1) {
    rt::Draw_Sprite(_backdrop, 0, kBackdropX, kBackdropY);
  }
}

double menu::CreditX() const { return _mode == 1 ? kCreditLakeX : kCreditX; }

void menu::OnDrawGui() {
  if (_menu == MENU_SCREEN_TITLE) {
    const rt::DrawStateKeeper kept;
    rt::Draw_SetFont(_credit_font);
    rt::Draw_SetHAlign(rt::HAlign::kCenter);
    rt::Draw_SetVAlign(rt::VAlign::kBottom);
    // Both lines go out as one string, so the bottom alignment applies to the pair and the second
    // line ends at kCreditBottom.
    const std::string credit = std::string(kMenuCreditLine1) + "\n" + kMenuCreditLine2;
    rt::Draw_TextExtTransformedColor(CreditX(), kCreditBottom, credit, kCreditLineSeparation, -1,
                                     kCreditScale, kCreditScale, 0, kGrey, kGrey, kGrey, kGrey, 1);
  } else if (_menu == MENU_SCREEN_NAMING) {
    // While it is being entered the name stands still at a fixed place; the confirm and starting
    // screens below use the movable position, scale and jitter.
    DrawName(_name_font, kNameX, kNameY, _naming_name, kNameScale, 0);
  } else if (_menu == MENU_SCREEN_CONFIRM || _menu == MENU_SCREEN_STARTING) {
    DrawName(_name_font, _confirm_name_x + _confirm_name_offset_x,
             _confirm_name_y + _confirm_name_offset_y, _naming_name, _confirm_name_scale,
             _confirm_name_angle);
  }
}

}  // namespace hm
