#pragma once
// The boss, Murrik: `battle_enemy_simple` (the newer variant) and `battle_enemy_simple_1` (the
// vanilla one, derived from it; boss_variant.h holds every difference). He cannot be beaten:
// his HP is never lowered (every FIGHT that lands is dodged and shown as a miss), nothing makes
// him spareable, and MERCY only passes the turn. What he does instead is talk: the story step
// `_turn` (0 to 38) names his next speech and the attack his turn object runs, and it moves on
// by one for each turn in which the player chose FIGHT (boss_speech.h).
//
// Every step he shows the picture of his pose `murrikpose` (written by the typer's pose
// command while a speech is typed), or, in the second phase, the three-part body whose head
// shows the pose; he keeps the sweat drop by him once `_sweating` is set, and drains one
// point of karma at the pace the karma rule sets. He starts and stops his two battle themes
// himself (boss_music.h).

#include "battle/battle_enemy.h"
#include "boss/boss_music.h"
#include "boss/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

struct BossVariant;

class battle_enemy_simple : public battle_enemy {
 public:
  RT_OBJECT_TYPE(battle_enemy_simple, battle_enemy, OBJ_BATTLE_ENEMY_SIMPLE);
  int _turn = 0;
  // The player chose FIGHT in the last menu; only then does the story advance.
  bool _talking = true;
  bool phase_2 = false;
  // The farewell has been said: the whole-body picture is shown again.
  bool murrik_end = false;
  bool _sweating = false;
  // Any value the pose command writes; only the whole numbers 0 to 9 change a picture.
  double murrikpose = 0;
  double _hp = 1, _hp_max = 1, _atk = 1;

  static void DeclareFields(rt::FieldList<battle_enemy_simple>& fields);
  void OnCreate() override;
  void OnStep() override;
  void OnUserEvent(int index) override;
  void OnDrawGui() override;

  virtual const BossVariant& variant() const;

 private:
  void SetUp();
  void MenuStart();
  void MenuSwitch();
  void MenuEnd();
  void TurnPreparationStart();
  void TurnEnd();
  void ShowPose();
  void ShowPhaseTwoBody();
  BossMusic music_;
  int debug_font_ = -1;
};

class battle_enemy_simple_1 : public battle_enemy_simple {
 public:
  RT_OBJECT_TYPE(battle_enemy_simple_1, battle_enemy_simple, OBJ_BATTLE_ENEMY_SIMPLE_1);
  const BossVariant& variant() const override;
};

// The boss instance of the variant the global `vanilla` selects (exactly that type), or
// nullptr.
battle_enemy_simple* BossEnemy_Find();

}  // namespace hm
