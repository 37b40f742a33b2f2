#pragma once
// The soul, the player's heart in the battle. The base `battle_soul` keeps it inside the
// board's frame, counts invincibility frames, settles hits and starts the game over when HP
// reaches 0; `battle_soul_red` moves freely, `battle_soul_blue` falls, stands on the frame and
// on platforms, and jumps. Exactly one soul exists during a battle.

#include "battle/object_ids.h"
#include "runtime/objects/object_type.h"

namespace hm {

constexpr double kSoulDepth = -900;

class battle_soul : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_soul, rt::Instance, OBJ_BATTLE_SOUL);
  bool follow_board = false;
  double _inv = 0;

  static void DeclareFields(rt::FieldList<battle_soul>& fields);
  void OnCreate() override;
  void OnStep() override;  // the base step; derived souls run it first
  void OnEndStep() override;
  void OnUserEvent(int index) override;
  void OnDraw() override;

 protected:
  // Found at creation.
  int sound_hurt_ = -1, sound_impact_ = -1;
};

class battle_soul_red : public battle_soul {
 public:
  RT_OBJECT_TYPE(battle_soul_red, battle_soul, OBJ_BATTLE_SOUL_RED);
  double dir = 270;
  double move = 0;
  bool moveable = true;
  bool impact = false;

  static void DeclareFields(rt::FieldList<battle_soul_red>& fields);
  void OnCreate() override;
  void OnStep() override;
};

class battle_soul_blue : public battle_soul {
 public:
  RT_OBJECT_TYPE(battle_soul_blue, battle_soul, OBJ_BATTLE_SOUL_BLUE);
  double dir = 270;
  double move = 0;
  bool moveable = true;
  bool impact = false;
  double _gravity_jump = 0.1;
  double _speed_jump = 4;
  double _gravity_fall = 0.15;
  double _gravity_fall_max = 5;

  static void DeclareFields(rt::FieldList<battle_soul_blue>& fields);
  void OnCreate() override;
  void OnStep() override;
};

// The soul of the running battle, or nullptr.
battle_soul* Battle_GetSoul();
// Replaces every soul by one of `type` (a soul type) at the old soul's position, or (0, 0),
// at depth -900. False for any other number, which keeps the current soul.
bool Battle_SetSoul(int type);
// Whether the object type, or the type of the instance with that id, is a soul type.
bool Battle_IsSoulValid(int type_or_instance);

}  // namespace hm
