#pragma once
// `ui_save`: the save screen a save point opens. It shows the summary of the save file (name,
// LV, play time, room) with Save and Return; saving writes the game to slot 0 and shows the
// new summary in yellow, after which confirm or cancel closes the screen. It waits, drawing
// nothing, while a dialog box is open (the save point's own text), and freezes the player
// while it is open (its save lock).
//
// A save that could not be written says so in place of the saved text, shows the file's
// summary as it still is, in white, and plays no save sound.

#include "player/field_screen.h"
#include "player/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr int UI_SAVE_STATE_WAITING = -1;
constexpr int UI_SAVE_STATE_CHOOSING = 0;
constexpr int UI_SAVE_STATE_SAVED = 1;
constexpr int UI_SAVE_CHOICE_SAVE = 0;
constexpr int UI_SAVE_CHOICE_RETURN = 1;

class ui_save : public rt::Instance {
 public:
  RT_OBJECT_TYPE(ui_save, rt::Instance, OBJ_UI_SAVE);
  int _state = UI_SAVE_STATE_WAITING;
  int _choice = UI_SAVE_CHOICE_SAVE;
  FieldLabel _inst_name, _inst_lv, _inst_time, _inst_room, _inst_save, _inst_return;

  static void DeclareFields(rt::FieldList<ui_save>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnCleanUp() override;
  void OnDraw() override {}
  void OnDrawGui() override;

 private:
  void Choose();
  void Select(int choice);
  void BuildChoosing();
  void BuildSaved();
  void MakeSummary(const char* style);
  void DestroyLabels();

  FieldSounds _sounds;
};

// Creates the save screen (a save point).
void UiSave_Open();

}  // namespace hm
