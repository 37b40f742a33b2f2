#pragma once
// Object type numbers of the text layer (range 100-199). They are stored in save files and
// demos: never renumber, never reuse a number, never use 0.

namespace hm {

constexpr int OBJ_TEXT_TYPER = 100;
constexpr int OBJ_TEXT_SINGLE = 101;
constexpr int OBJ_UI_DIALOG = 102;
constexpr int OBJ_FACE = 103;
constexpr int OBJ_CLOSED_CAPTIONS = 104;

}  // namespace hm
