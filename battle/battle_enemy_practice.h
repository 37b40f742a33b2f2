#pragma once
// `battle_enemy_practice`: a wooden practice post that stands in for the boss until the boss
// exists, so the logo screen leads to a real battle. It has one ACT entry ("Check") after
// which it can be spared, HP that FIGHT takes away (the aim's damage, shown hopping above it,
// or a fixed hit when there is no timing bar), a line in a speech bubble before each turn (a
// remark on the weapon when its aim object is still there) and `battle_turn_simple` as its
// attack. Its registration fills the
// boss port with the first practice post, so the standard hurt reads its attack.

#include <string>
#include <vector>

#include "battle/battle_enemy.h"
#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_enemy_practice : public battle_enemy {
 public:
  RT_OBJECT_TYPE(battle_enemy_practice, battle_enemy, OBJ_BATTLE_ENEMY_PRACTICE);
  double _hp = 0, _hp_max = 0, _atk = 0;
  bool _checked = false;
  // Frames left of the wobble after a hit.
  int _wobble = 0;

  static void DeclareFields(rt::FieldList<battle_enemy_practice>& fields);
  void OnStep() override;
  void OnUserEvent(int index) override;
  void OnDraw() override;

 private:
  void Describe();
  bool Targeted() const;
  void TakeDamage();
  void Hurt(double damage);
  void MenuEnd();
  void Speak();
  bool russian_ = false;
  // This FIGHT ended without a timing bar / landed a hit.
  bool fixed_hit_ = false;
  bool hit_ = false;
};

// Every line the post can say in its bubble, in English or in Russian.
std::vector<std::string> PracticePost_Speeches(bool russian);

// Fills the boss port with the first practice post (story step 0, its attack, first phase).
void BattleEnemyPractice_FillBossPort();

}  // namespace hm
