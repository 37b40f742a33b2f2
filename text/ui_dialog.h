#pragma once
// `ui_dialog`: the field dialog box. It shows the dialog queue's strings one after another in
// a white-framed black box at the top or the bottom of the screen, each through its own typer
// that ends with a pause and destroys itself, and keeps the player character from moving
// while it is open. It destroys itself when the queue is empty and its last typer is gone.

#include <string>
#include <string_view>

#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"

namespace hm {

constexpr double kDialogDepth = -100;
constexpr double kDialogTextDepth = -200;

// The box and its typer position, for the top and the bottom box.
struct DialogBoxPlace {
  double frame_x, frame_y;  // white frame, 578 x 152
  double inner_x, inner_y;  // black inside, 566 x 140
  double text_x, text_y;    // typer
};
constexpr DialogBoxPlace kDialogBoxTop{32, 10, 38, 16, 60, 30};
constexpr DialogBoxPlace kDialogBoxBottom{32, 320, 38, 326, 60, 340};
constexpr double kDialogFrameWidth = 578, kDialogFrameHeight = 152;
constexpr double kDialogInnerWidth = 566, kDialogInnerHeight = 140;

// The typer string the box shows for one queued string.
std::string Dialog_BoxText(std::string_view queued);

// Whether the player character stands low in the view, (player y - camera y) > 130 + the
// height of its picture, so that a box or panel goes to the top; false without a player.
bool Dialog_PlayerStandsLow();

class ui_dialog : public rt::Instance {
 public:
  RT_OBJECT_TYPE(ui_dialog, rt::Instance, OBJ_UI_DIALOG);
  bool _top = false;
  int _inst = rt::kNoInstance;  // the typer of the current string

  static void DeclareFields(rt::FieldList<ui_dialog>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnCleanUp() override;
  void OnDraw() override {}
  void OnDrawGui() override;

 private:
  const DialogBoxPlace& Place() const { return _top ? kDialogBoxTop : kDialogBoxBottom; }
};

}  // namespace hm
