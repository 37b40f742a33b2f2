#pragma once
// The typer's machinery, shared by its files: reading commands, running them, the typing
// step, layout and the links to faces and characters. Only the typer's own files include it.

#include <string>
#include <string_view>

#include "runtime/base/value.h"
#include "text/text_typer.h"

namespace hm::typer {

// Argument kinds. Booleans are kept apart from numbers: the number 1 is not a boolean.
inline bool IsNumber(const rt::Value& v) { return std::holds_alternative<double>(v); }
inline bool IsString(const rt::Value& v) { return std::holds_alternative<std::string>(v); }
inline bool IsBool(const rt::Value& v) { return std::holds_alternative<bool>(v); }
// A number as a whole number, floored and held inside the range of int so that any word of a
// typer string converts safely.
int ToInt(double value);
// Whether `word` is entirely a finite decimal number (a leading "+" allowed); its value then.
bool ParseNumber(std::string_view word, double* out);
// A bare word: its number, or 0 when it is not entirely a finite decimal number.
double ParseNumberWord(std::string_view word);
// How `insert` shows a value: whole numbers without decimals, others with two.
std::string FormatValue(const rt::Value& v);

// Reading (text_typer_parse.cpp). The read position is on "{": reads the command into
// `_list_cmd`, steps past its "}" and runs it. A string that ends inside the command gets
// the warning line and the read position goes past the end.
void ReadCommand(text_typer& t);

// Running one command from `_list_cmd` (text_typer_commands.cpp).
void RunCommand(text_typer& t);
// Puts `text` right after the read position, so it is read next. False when refused.
bool InsertText(text_typer& t, const std::string& text);

// Typing (text_typer_type.cpp).
bool IsFinished(const text_typer& t);
void TypeBurst(text_typer& t);
// Places the character in `_char` (or the sprite in `_char_sprite` when `_char` is empty).
void PlaceChar(text_typer& t, bool with_voice);
void LineBreak(text_typer& t);

// Layout (text_typer_layout.cpp).
const TyperFont& CurrentFont(const text_typer& t);
const TyperFontGroup& CurrentGroup(const text_typer& t);
// Unscaled width and height of `text` in a font (-1: the fallback font).
double MeasureWidth(int font, std::string_view text);
double MeasureHeight(int font, std::string_view text);
void FollowMovement(text_typer& t);
void ClearLetters(text_typer& t);
void MarkChoice(text_typer& t, int option);
void LoadFontGroups(text_typer& t);

// Faces, characters and the boss (text_typer_links.cpp).
void SetFace(text_typer& t, int index);
void SetFaceEmotion(text_typer& t, double emotion);
void SetCharDir(double id, double dir);
void SetCharMove(double id, double dir, double amount);
void SetPlayerMoveable(double value);
void SetBossPose(const rt::Value& pose);
void UpdateTalking(text_typer& t);
void DestroyFace(text_typer& t);

// Choice (text_typer_choice.cpp).
void ChoiceInput(text_typer& t);
void DrawChoiceCursor(const text_typer& t);

// Sounds by name, played once; nothing when the sound does not exist.
void PlaySound(std::string_view name);

}  // namespace hm::typer
