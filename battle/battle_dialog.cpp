// The controller's two narration text boxes inside the board.

#include "battle/battle_dialog.h"

#include <string>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

constexpr std::string_view kPrefix =
    "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}";
constexpr std::string_view kChoicePrefix = "{instant true}";
// The box's corner relative to the board's inner top-left corner, and the shifts of a choice
// list and of the right column.
constexpr double kOffsetX = -5 + 28, kOffsetY = -5 + 20;
constexpr double kChoiceShift = 40;
constexpr double kColumnShift = 256;

}  // namespace

text_typer* Battle_SetDialog(std::string_view text, bool choice, bool column) {
  battle* b = Battle_Get();
  if (!b) return nullptr;
  // A reference into the controller, so the reset and the assignment below change what
  // Battle_GetDialog returns.
  rt::InstanceRef<text_typer>& box = b->_dialog[column ? 1 : 0];
  // The old box goes before the text is looked at, so an empty text still clears the column and a
  // new box does not overlap the old one.
  if (text_typer* old = box.get()) rt::Instance_Destroy(old);
  box.reset();
  if (text.empty()) return nullptr;

  const battle_board* board = Battle_GetBoard();
  const double left = board ? board->x - board->left : kBoardDefaultX - kBoardDefaultLeft;
  const double top = board ? board->y - board->up : kBoardDefaultY - kBoardDefaultUp;
  // Worked out once, here, from the board's shape at this moment. With the default board (corner
  // 37, 255) a choice list in the right column lands at x = 37 + 23 + 40 + 256 = 356, y = 255 + 15
  // = 270.
  const double x = left + kOffsetX + (choice ? kChoiceShift : 0) + (column ? kColumnShift : 0);
  const double y = top + kOffsetY;
  std::string typed(kPrefix);
  if (choice) typed += kChoicePrefix;
  typed += text;
  text_typer* typer = Typer_Create(x, y, 0, typed);
  box = typer;
  return typer;
}

text_typer* Battle_GetDialog(bool column) {
  const battle* b = Battle_Get();
  return b ? b->_dialog[column ? 1 : 0].get() : nullptr;
}

// The result tells whether there was a controller to write to, not the flag's value.
bool Battle_SetDialogAutoEnd(bool enabled) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_dialog_auto_end = enabled;
  return true;
}

bool Battle_IsDialogAutoEnd() {
  const battle* b = Battle_Get();
  return b && b->_dialog_auto_end;
}

// Kept in `_dialog_enemy_auto_end`, separate from the narration's `_dialog_auto_end`.
bool Battle_SetTurnPreparationAutoEnd(bool enabled) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_dialog_enemy_auto_end = enabled;
  return true;
}

// False also stands for having no controller.
bool Battle_IsTurnPreparationAutoEnd() {
  const battle* b = Battle_Get();
  return b && b->_dialog_enemy_auto_end;
}

}  // namespace hm
