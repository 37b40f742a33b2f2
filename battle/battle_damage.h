#pragma once
// `battle_damage`: the number, or the miss sign, that hops above an enemy after a FIGHT. The
// creator places it where the number should appear and sets its fields right after creating
// it; they take effect one frame later, when it shows up, hops (up some 13 to 16 pixels, down
// again within about 22 frames) and, for a hit, slides the enemy's HP bar below it from the HP
// before the hit to the HP after it. It removes itself `display_time` + 1 frames after it
// showed up, whatever the menus do meanwhile.

#include "battle/object_ids.h"
#include "runtime/graphics/color.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_damage : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_damage, rt::Instance, OBJ_BATTLE_DAMAGE);

  // The number shown; 0 or less shows the miss sign.
  double damage = 0;
  int color = rt::kColorRed;
  int display_time = 60;
  // The HP bar, drawn only for a damage above 0; bar_hp_max must then be above 0.
  bool bar_visible = true;
  double bar_width = 100;
  double bar_hp_max = 0;
  double bar_hp_original = 0;
  double bar_hp_target = 0;
  int bar_duration = 45;
  double _bar_hp = 0;  // the HP the bar shows now

  static void DeclareFields(rt::FieldList<battle_damage>& fields);
  void OnCreate() override;
  void OnAlarm(int index) override;
  void OnEndStep() override;
  void OnDraw() override;

  // Where it showed up; the hop lands there again.
  double start_x() const { return start_x_; }
  double start_y() const { return start_y_; }

 private:
  double start_x_ = 0, start_y_ = 0;
};

// Where the first digit of an n-digit number of digit width w is drawn, for a number centred
// on x: the digits are w + 1 apart.
double BattleDamage_FirstDigitX(double x, int digits, double digit_width);

// An HP bar: `back` over width x height at (x, y), covered from the left by `front` for the
// share hp / hp_max (nothing of it without a maximum above 0; never beyond the bar's ends).
void BattleDamage_DrawBar(double x, double y, double width, double height, int back, int front,
                          double hp, double hp_max);

}  // namespace hm
