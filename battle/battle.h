#pragma once
// `battle`: the controller of a battle. One instance lives in `room_battle` from its start;
// it holds every battle-wide value and runs the six-state cycle (menu, dialog, turn
// preparation, turn, board reset, end) once per frame, calling the numbered events of the
// enemies, turns and bullets at fixed points. Other objects reach it only through the
// Battle_* functions (battle_state.h, battle_dialog.h, battle_turn_info.h, battle_enemy.h,
// battle_menu.h), which all act on this single instance and refuse quietly when it is absent.

#include <array>
#include <map>
#include <string>

#include "battle/battle_events.h"
#include "battle/object_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/text_typer.h"

namespace hm {

class battle_enemy;

class battle : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle, rt::Instance, OBJ_BATTLE);

  // Enemy slots 0 to 2.
  std::array<int, BATTLE_ENEMY_SLOT_COUNT> _enemy_object{-1, -1, -1};  // types, from the encounter
  std::array<rt::InstanceRef<battle_enemy>, BATTLE_ENEMY_SLOT_COUNT> _enemy;
  std::array<std::string, BATTLE_ENEMY_SLOT_COUNT> _enemy_name;
  std::array<bool, BATTLE_ENEMY_SLOT_COUNT> _enemy_spareable{};
  std::array<int, BATTLE_ENEMY_SLOT_COUNT> _enemy_action_number{};
  std::array<std::array<std::string, BATTLE_ENEMY_ACTION_COUNT>, BATTLE_ENEMY_SLOT_COUNT>
      _enemy_action_name;
  std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_center_pos_x{};
  std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_center_pos_y{};
  std::array<double, BATTLE_ENEMY_SLOT_COUNT> _enemy_def{};

  int _state = BATTLE_STATE_NONE;
  int _state_next = BATTLE_STATE_NONE;

  // The menu (its navigation is in battle_menu.cpp).
  int _menu = BATTLE_MENU_NONE;
  int _menu_choice_button = 0;
  int _menu_choice_enemy = 0;
  int _menu_choice_action = 0;
  int _menu_choice_item = 0;
  int _menu_choice_item_first = 0;
  int _menu_choice_mercy = 0;
  bool _menu_choice_mercy_override = false;
  int _menu_choice_mercy_override_number = 1;
  std::array<std::string, 3> _menu_choice_mercy_override_name;
  bool _menu_fleeable = false;
  bool _menu_mercy_flee_enabled = true;
  std::string _menu_dialog;
  int _menu_fight_damage = 0;
  int _menu_fight_anim_time = 0;
  int _menu_fight_damage_time = 0;
  int _menu_item_used_last = -1;

  // Turns. The turn-info table is never cleared during a battle (battle_turn_info.h).
  int _turn_number = 0;
  std::map<int, double> _turn_info;
  int _turn_time = 0;

  // The two narration text boxes: 0 the main (left) column, 1 the right one.
  std::array<rt::InstanceRef<text_typer>, 2> _dialog;
  bool _dialog_auto_end = true;
  bool _dialog_enemy_auto_end = true;

  double _reward_gold = 0, _reward_exp = 0;
  // Battle-only bonuses added to the player's totals while the controller exists.
  double _player_temp_atk = 0, _player_temp_def = 0, _player_temp_spd = 0, _player_temp_inv = 0;

  static void DeclareFields(rt::FieldList<battle>& fields);

  void OnCreate() override;
  void OnRoomStart() override;
  void OnStep() override;
  void OnCleanUp() override;
  void OnDraw() override {}
};

// The running controller, or nullptr outside a battle.
battle* Battle_Get();

}  // namespace hm
