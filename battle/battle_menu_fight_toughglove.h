#pragma once
// `battle_menu_fight_toughglove`: the glove. One cursor crosses the board as with the knife;
// the press that stops it shows a prompt over the target, and from then on every further
// press must come within 90 frames of the one before. Each of the next three presses lands a
// small punch; the fourth one, or a wait of 90 frames after at least one of them, finishes
// the burst, and the damage is the knife's formula times presses / 4. No press after the aim
// within 90 frames is a miss, and so is a cursor that reaches the end unpressed. A hit lands
// the big punch and shakes the camera.

#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_aim.h"
#include "battle/object_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_menu_fight_toughglove : public battle_menu_fight {
 public:
  RT_OBJECT_TYPE(battle_menu_fight_toughglove, battle_menu_fight, OBJ_BATTLE_MENU_FIGHT_TOUGHGLOVE);

  int _dir = 0;
  bool _input_acceptable = true;
  double _aim_x = 0;
  int _aim_image = 0;
  // Presses after the aim press; presses so far, counting the aim press from -1; frames left
  // for the next press (-1 idle); finish now with the presses made.
  int amount = 4;
  int _pressed = -1;
  int _timer = -1;
  rt::InstanceRef<> _indicator;
  bool _override = false;

  static constexpr double kCloseLimit = 12;
  static constexpr int kAnimTime = 15;
  static constexpr int kPressFrames = 90;

  static void DeclareFields(rt::FieldList<battle_menu_fight_toughglove>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnAlarm(int index) override;
  void OnUserEvent(int index) override;
  void OnDraw() override;
  void OnCleanUp() override;

 private:
  void Press();
  void Finish();
  void RemovePrompt();
  AimPath path_;
};

}  // namespace hm
