#include "player/ui_save.h"

#include <string>

#include "core/flag.h"
#include "core/input.h"
#include "player/field_lock_port.h"
#include "player/player.h"
#include "runtime/objects/instances.h"
#include "text/lang.h"
#include "text/lang_keys.h"
#include "text/object_ids.h"

namespace hm {
namespace {

constexpr double kNameX = 140, kLvX = 294, kSummaryY = 140;
// The play time ends where a time under ten minutes ("9:59" at x 452) ends, so longer times
// grow to the left and stay inside the panel.
constexpr double kTimeRight = 516;
constexpr double kRoomX = 140, kRoomY = 180;
constexpr double kSaveX = 170, kReturnX = 350, kChoiceY = 240;
// The soul stands 19 left of its label and 15 below the label's y: 170 - 19 = 151, 350 - 19 = 331,
// 240 + 15 = 255. Move these together with the labels.
constexpr double kSoulSaveX = 151, kSoulReturnX = 331, kSoulY = 255;
// The saved summary is shown in the yellow preset.
constexpr const char* kSavedStyle = "{color `yellow`}";

}  // namespace

void ui_save::DeclareFields(rt::FieldList<ui_save>& fields) { RT_FIELDS(fields, _state, _choice); }

void ui_save::OnCreate() {
  depth = kFieldScreenDepth;
  _sounds = FieldSounds_Find();
  // Paired with OnCleanUp, which sets the same lock back to true.
  FieldLock_Set(FieldLock::kSave, false);
}

void ui_save::OnStep() {
  switch (_state) {
    case UI_SAVE_STATE_WAITING:
      if (!rt::Instance_Exists(OBJ_UI_DIALOG)) BuildChoosing();
      break;
    case UI_SAVE_STATE_CHOOSING:
      Choose();
      break;
    default:
      if (Input_IsPressed(INPUT_CONFIRM) || Input_IsPressed(INPUT_CANCEL)) {
        rt::Instance_Destroy(this);
      }
      break;
  }
}

// One button a frame, the first pressed of left, right, confirm and cancel: a press of left
// or right that moves nothing still takes the frame, so it never saves or closes with it.
void ui_save::Choose() {
  if (Input_IsPressed(INPUT_LEFT)) {
    if (_choice == UI_SAVE_CHOICE_RETURN) Select(UI_SAVE_CHOICE_SAVE);
  } else if (Input_IsPressed(INPUT_RIGHT)) {
    if (_choice == UI_SAVE_CHOICE_SAVE) Select(UI_SAVE_CHOICE_RETURN);
  } else if (Input_IsPressed(INPUT_CONFIRM) && _choice == UI_SAVE_CHOICE_SAVE) {
    BuildSaved();
  } else if (Input_IsPressed(INPUT_CONFIRM) || Input_IsPressed(INPUT_CANCEL)) {
    rt::Instance_Destroy(this);
  }
}

void ui_save::Select(int choice) {
  _choice = choice;
  FieldSound_Play(_sounds.menu_switch);
}

void ui_save::MakeSummary(const char* style) {
  const std::string s = style;
  _inst_name = FieldLabel_Make(kNameX, kSummaryY, s + FieldText_SavedName());
  _inst_lv = FieldLabel_Make(kLvX, kSummaryY,
                             s + "LV " + FieldText_Number(Flag_GetNumber(FLAG_INFO, INFO_LV)));
  _inst_time =
      FieldLabel_Make(0, kSummaryY, s + FieldText_PlayTime(Flag_GetNumber(FLAG_INFO, INFO_TIME)));
  FieldLabel_AlignRight(_inst_time, kTimeRight);
  _inst_room = FieldLabel_Make(
      kRoomX, kRoomY,
      s + FieldText_Literal(Player_GetRoomName(Flag_GetNumber(FLAG_INFO, INFO_ROOM, -1))));
}

void ui_save::BuildChoosing() {
  _state = UI_SAVE_STATE_CHOOSING;
  // The summary as the files hold it, not as this run last left it.
  Player_LoadSummary(0);
  DestroyLabels();
  MakeSummary("");
  _inst_save = FieldLabel_Make(kSaveX, kChoiceY, Lang_GetString(kLangUiSaveSave));
  _inst_return = FieldLabel_Make(kReturnX, kChoiceY, Lang_GetString(kLangUiSaveReturn));
}

void ui_save::BuildSaved() {
  _state = UI_SAVE_STATE_SAVED;
  const bool saved = Player_Save(0);
  DestroyLabels();
  if (saved) {
    FieldSound_Play(_sounds.save);
    MakeSummary(kSavedStyle);
    _inst_save = FieldLabel_Make(kSaveX, kChoiceY,
                                 std::string(kSavedStyle) + Lang_GetString(kLangUiSaveSaved));
    return;
  }
  // The save did not reach the files; show what they still hold.
  Player_LoadSummary(0);
  MakeSummary("");
  _inst_save = FieldLabel_Make(kSaveX, kChoiceY, Lang_GetString(kLangUiSaveFailed));
}

void ui_save::DestroyLabels() {
  for (FieldLabel* label :
       {&_inst_name, &_inst_lv, &_inst_time, &_inst_room, &_inst_save, &_inst_return}) {
    FieldLabel_Destroy(*label);
  }
}

void ui_save::OnCleanUp() {
  // Also runs if the screen goes away while still waiting, before any label was made.
  DestroyLabels();
  FieldLock_Set(FieldLock::kSave, true);
}

void ui_save::OnDrawGui() {
  if (_state == UI_SAVE_STATE_WAITING) return;
  FieldScreen_DrawPanel(108, 118, 424, 174);
  if (_state == UI_SAVE_STATE_CHOOSING) {
    FieldScreen_DrawSoul(_choice == UI_SAVE_CHOICE_SAVE ? kSoulSaveX : kSoulReturnX, kSoulY);
  }
}

void UiSave_Open() { rt::Instance_Create<ui_save>(0, 0); }

}  // namespace hm
