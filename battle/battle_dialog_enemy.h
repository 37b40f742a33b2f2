#pragma once
// `battle_dialog_enemy`: an enemy's speech bubble. The creator makes it at the bubble's point,
// from which the text area reaches `up`, `down`, `left` and `right`, and sets `text`,
// `template` and `fast` right after; one frame later the template's geometry is applied and
// the text starts typing. The bubble lives until its text has ended (confirm after the last
// page), or until the first confirm when `fast` is set. While any bubble exists the
// controller's turn preparation does not end by itself.

#include <string>

#include "battle/object_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/text_typer.h"

namespace hm {

// Spike sides (`dir`).
constexpr double kBubbleSpikeLeft = 180;
constexpr double kBubbleSpikeRight = 0;
constexpr double kBubbleSpikeTop = 90;
constexpr double kBubbleSpikeBottom = 270;
// Templates 0 to 5 have layouts; any other number keeps the creator's geometry.
constexpr int kBubbleTemplateCount = 6;

class battle_dialog_enemy : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_dialog_enemy, rt::Instance, OBJ_BATTLE_DIALOG_ENEMY);
  std::string text;
  int template_ = 0;  // reached by name as "template"
  bool fast = false;
  double dir = kBubbleSpikeLeft;
  bool show_spike = true;
  bool wide_spike = true;
  double up = 0, down = 0, left = 0, right = 0;
  double text_offset_x = 0, text_offset_y = 0;
  rt::InstanceRef<text_typer> _inst;

  static void DeclareFields(rt::FieldList<battle_dialog_enemy>& fields);
  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnStep() override;
  void OnCleanUp() override;
  void OnDraw() override;

 private:
  void ApplyTemplate();
  // The text area's top-left corner shifted by the text offsets.
  double TextX() const { return x - left + text_offset_x; }
  double TextY() const { return y - up + text_offset_y; }
};

// Creates a bubble at (x, y) with its text, template and fast flag set; nullptr when the type
// is not declared.
battle_dialog_enemy* Battle_CreateDialogEnemy(double x, double y, const std::string& text,
                                              int template_number = 0, bool fast = false);

}  // namespace hm
