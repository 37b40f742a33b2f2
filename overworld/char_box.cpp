#include "overworld/char_box.h"

#include "core/flag.h"
#include "core/named_sprite.h"
#include "overworld/char_player.h"
#include "player/ui_box.h"
#include "runtime/objects/instances.h"
#include "text/dialog.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/object_ids.h"

namespace hm {
namespace {

NamedSprite g_box("spr_box");
// Spaces in front of each answer.
constexpr const char* kAnswerIndent = "         ";
constexpr double kAnswerYes = 0;
constexpr int kFieldBox = 0;

}  // namespace

std::string CharBox_Prompt() {
  return Lang_GetString(kLangFieldBoxPrompt) + "&&" + kAnswerIndent + "{choice 0}" +
         Lang_GetString(kLangFieldBoxYes) + kAnswerIndent + "{choice 1}" +
         Lang_GetString(kLangFieldBoxNo) + "{choice `TMP`}{pause}";
}

void char_box::DeclareFields(rt::FieldList<char_box>& fields) { RT_FIELDS(fields, gra); }

void char_box::OnCreate() {
  sprite_index = g_box.id();
  character::OnCreate();
  dir_locked = true;
  gra = 0;
}

void char_box::OnUserEvent(int index) {
  // The box is not turned toward the player, so the character's own interaction is skipped.
  if (index != CHAR_EVENT_INTERACT) return;
  // An answer left over from an earlier question must not be taken for this one's.
  Flag_Set(FLAG_TEMP, TEMP_TYPER_CHOICE, kCharBoxNoAnswer);
  Dialog_Add(CharBox_Prompt());
  Dialog_Start();
  gra = 1;
  if (char_player* player = Char_Player()) player->moveable = false;
}

void char_box::OnStep() {
  character::OnStep();
  if (gra != 1 || !rt::Instance_Exists(OBJ_TEXT_TYPER)) return;
  const double answer = Flag_GetNumber(FLAG_TEMP, TEMP_TYPER_CHOICE, kCharBoxNoAnswer);
  if (answer == kCharBoxNoAnswer) return;
  gra = 0;
  rt::Instance_DestroySelector(OBJ_TEXT_TYPER);
  if (answer == kAnswerYes) {
    UiBox_Open(kFieldBox);
  } else if (char_player* player = Char_Player()) {
    player->moveable = true;
  }
  Flag_Set(FLAG_TEMP, TEMP_TYPER_CHOICE, kCharBoxNoAnswer);
}

}  // namespace hm
