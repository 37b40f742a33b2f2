#pragma once
// The dialog queue: game code that wants to say something appends typer strings here and
// starts the dialog. Outside battle a `ui_dialog` box shows the strings one after another;
// in battle the battle controller reads the queue itself (Dialog_IsEmpty, Dialog_Get).
//
//   Dialog_Add("* The box is full.");
//   Dialog_Start();

#include <string>
#include <string_view>

namespace hm {

// Creates (empties) the queue; called by the world at game start.
void Dialog_Init();
// Frees the queue; called by the world at game end.
void Dialog_Uninit();

// Appends a typer string; true.
bool Dialog_Add(std::string_view text);
// Removes and returns the oldest string; "" when the queue is empty.
std::string Dialog_Get();
bool Dialog_IsEmpty();
// Empties the queue; true.
bool Dialog_Clear();
// Opens a dialog box when none is open and no battle is running; true when it opened one.
bool Dialog_Start();

// Declares `ui_dialog`, `face` and `closed_captions` (once) and hands the dialog queue and the
// captions object to the world's start-up.
void Dialog_Register();

}  // namespace hm
