#pragma once
// `battle_fader`: the battle's own dimming layer, a colour over the whole view at depth -400.
// It darkens what lies behind it (the enemies, the buttons, the status line) while the
// bullets, the board and the soul stay in front of it.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kBattleFaderDepth = -400;

class battle_fader : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_fader, rt::Instance, OBJ_BATTLE_FADER);
  int color = 0;  // black
  double alpha = 0;

  static void DeclareFields(rt::FieldList<battle_fader>& fields);
  void OnCreate() override;
  void OnDraw() override;
};

// Tweens the battle fader's opacity linearly from where it is to `alpha` over `time` frames,
// replacing a fade still running. True; false without a battle fader.
bool Battle_FadeFader(double alpha, double time);

}  // namespace hm
