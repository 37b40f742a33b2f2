#pragma once
// What the field screens (the field menu `ui_menu`, the box screen `ui_box` and the save
// screen `ui_save`) share: their depths, their label typers with the common prefix, the
// white-framed panels and the soul cursor they draw, their sounds, and the way values become
// label text. The screens are screen-space overlays; their labels are instant typers.

#include <string>
#include <string_view>

#include "runtime/objects/instances.h"
#include "text/text_typer.h"

namespace hm {

constexpr double kFieldScreenDepth = -100;
// Every label: no shadow, double size, the menu font group, placed at once, in screen space,
// over the screen's panels.
inline constexpr const char* kFieldLabelPrefix =
    "{shadow false}{scale 2}{font 1}{instant true}{gui true}{depth -200}";

using FieldLabel = rt::InstanceRef<text_typer>;
// A label at (x, y) showing the prefix and `text`; empty when typers are not declared.
FieldLabel FieldLabel_Make(double x, double y, std::string_view text);
// A label on the line of `before`: at x, or further right when `before` ends less than `gap`
// pixels before x. It is typed at once, so its width is known when the next one is placed.
FieldLabel FieldLabel_MakeAfter(const FieldLabel& before, double x, double gap, double y,
                                std::string_view text);
// Types the label at once and moves it so its widest line ends at `right`.
void FieldLabel_AlignRight(const FieldLabel& label, double right);
// The lowest bottom of the label's letters (each letter's font line height times its scale);
// the label's y when it shows no letter or does not exist (then -1).
double FieldLabel_Bottom(const FieldLabel& label);
// Destroys the label (when it still exists) and empties the reference.
void FieldLabel_Destroy(FieldLabel& label);

// A white frame of w x h at (x, y) around a black inside 6 pixels in on every side.
void FieldScreen_DrawPanel(double x, double y, double w, double h);
// The red soul that marks the choice.
void FieldScreen_DrawSoul(double x, double y);

// The screens' sounds, found when a screen is created.
struct FieldSounds {
  int menu_switch = -1;
  int menu_confirm = -1;
  int save = -1;
};
FieldSounds FieldSounds_Find();
// Plays the sound once when it exists.
void FieldSound_Play(int sound);

// `text` as a typer shows it letter for letter: braces, "&" and backslashes are escaped, so a
// name from a save file can run no command.
std::string FieldText_Literal(std::string_view text);
// A typer definition of the macro `name`: a text that an {insert} shows letter for letter, or
// a number in decimal.
std::string FieldText_Define(std::string_view name, std::string_view text);
std::string FieldText_Define(std::string_view name, double number);
// A number as a label shows it: whole numbers without decimals, others with two.
std::string FieldText_Number(double value);
// The name of the save summary (FLAG_INFO) letter for letter, or the pack's word for an empty
// summary.
std::string FieldText_SavedName();
// A play-time count as whole minutes, a colon and two digits (605 is "10:05"); a negative or
// unreadable count shows as 0:00.
std::string FieldText_PlayTime(double count);

}  // namespace hm
