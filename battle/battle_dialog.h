#pragma once
// The controller's two narration text boxes inside the board.

#include <string_view>

#include "text/text_typer.h"

namespace hm {

// Replaces the text box of the column (false: 0, the left one; true: 1, the right one) with
// a new `text_typer` typing "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}"
// (+ "{instant true}" for a choice list) + `text`, placed by the board's current shape:
// (60, 270) with the default board, 40 further right for a choice, 256 for the right column.
// An empty text only removes the box and gives nullptr.
text_typer* Battle_SetDialog(std::string_view text = "", bool choice = false,
                             bool column = false);
// The text box of the column, or nullptr.
text_typer* Battle_GetDialog(bool column = false);

bool Battle_SetDialogAutoEnd(bool enabled);
bool Battle_IsDialogAutoEnd();
bool Battle_SetTurnPreparationAutoEnd(bool enabled);
bool Battle_IsTurnPreparationAutoEnd();

}  // namespace hm
