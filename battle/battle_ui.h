#pragma once
// `battle_ui`: the status line below the board: the player's name and level, the HP caption,
// the HP bar with its karma part, and the HP figures (HP + KR, with the KR caption, while the
// boss is in its second phase). It draws every frame from the player's statistics and keeps no
// state of the battle.

#include <string>

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kBattleUiX = 30, kBattleUiY = 401;
constexpr double kBattleUiDepth = -300;

class battle_ui : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_ui, rt::Instance, OBJ_BATTLE_UI);

  void OnCreate() override;
  void OnDraw() override;

 private:
  void DrawBar(double hp, double hp_max, double kr) const;
  // The two texts, rebuilt only when what they show changes.
  const std::string& NameLine(bool russian);
  const std::string& HpLine(double hp, double hp_max);

  int font_ = -1;
  std::string name_line_, name_;
  double name_lv_ = -1;
  bool name_russian_ = false;
  std::string hp_line_;
  double hp_shown_ = -1, hp_max_shown_ = -1;
};

}  // namespace hm
