// The controller: its start in the battle room, the per-frame step and the entry actions of
// its states.

#include "battle/battle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "battle/battle_board.h"
#include "battle/battle_dialog.h"
#include "battle/battle_enemy.h"
#include "battle/battle_internal.h"
#include "battle/battle_menu.h"
#include "battle/battle_result.h"
#include "battle/battle_soul.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "battle/encounter.h"
#include "core/anim.h"
#include "core/bgm.h"
#include "core/flag.h"
#include "runtime/audio/audio.h"
#include "runtime/base/debug.h"
#include "runtime/objects/instances.h"
#include "text/dialog.h"

namespace hm {
namespace {

constexpr int kBattleMusicSlot = 5;
constexpr double kButtonY = 432;

struct ButtonPlace {
  int type;
  double x;
};
constexpr std::array<ButtonPlace, 4> kButtons = {{
    {OBJ_BATTLE_BUTTON_FIGHT, 32},
    {OBJ_BATTLE_BUTTON_ACT, 185},
    {OBJ_BATTLE_BUTTON_ITEM, 345},
    {OBJ_BATTLE_BUTTON_MERCY, 500},
}};

BattleSounds g_sounds;

// A field of the board that a turn moves, with its turn-info key (for the turn; the return
// move adds 16) and its default, which is the board's menu shape.
struct BoardField {
  std::string_view name;
  int key;
  double fallback;
  bool size;  // an extent, moved with the size settings; x and y use the move settings
};
constexpr std::array<BoardField, 6> kBoardFields = {{
    {"x", TURN_INFO_BOARD_X, kBoardDefaultX, false},
    {"y", TURN_INFO_BOARD_Y, kBoardDefaultY, false},
    {"up", TURN_INFO_BOARD_UP, kBoardDefaultUp, true},
    {"down", TURN_INFO_BOARD_DOWN, kBoardDefaultDown, true},
    {"left", TURN_INFO_BOARD_LEFT, kBoardDefaultLeft, true},
    {"right", TURN_INFO_BOARD_RIGHT, kBoardDefaultRight, true},
}};
constexpr int kReturnKeyOffset = TURN_INFO_RETURN_BOARD_X - TURN_INFO_BOARD_X;

// The five tween settings of a group, read from the turn-info keys that start at `first`.
struct MoveSettings {
  int tween, ease, mode;
  double speed, duration;
};
MoveSettings ReadMoveSettings(int first) {
  return {Battle_ToInt(Battle_GetTurnInfo(first, TWEEN_LINEAR)),
          Battle_ToInt(Battle_GetTurnInfo(first + 1, EASE_OUT)),
          Battle_ToInt(Battle_GetTurnInfo(first + 2, 0)), Battle_GetTurnInfo(first + 3, 10),
          Battle_GetTurnInfo(first + 4, 30)};
}

// Mode 0 gives each field the frames its change needs at the group's speed; any other mode
// gives every field of the group the same duration.
double MoveFrames(const MoveSettings& s, double change) {
  if (s.mode != 0) return s.duration;
  // A speed of 0 is a content error; the field then jumps rather than taking forever.
  if (s.speed == 0 || !std::isfinite(change / s.speed)) return 0;
  return std::round(std::abs(change / s.speed));
}

// Tweens the board from its shape now to the one the turn-info keys describe. A field that
// neither changes nor takes time gets no tween: it would only write the value it already has
// next frame, yet count as a moving board for the rest of this one.
void MoveBoard(int key_offset) {
  battle_board* board = Battle_GetBoard();
  if (!board) return;
  const std::array<double, 6> current = {board->x,    board->y,    board->up,
                                         board->down, board->left, board->right};
  const MoveSettings move = ReadMoveSettings(TURN_INFO_MOVE_TWEEN + key_offset);
  const MoveSettings size = ReadMoveSettings(TURN_INFO_SIZE_TWEEN + key_offset);
  for (size_t i = 0; i < kBoardFields.size(); ++i) {
    const BoardField& field = kBoardFields[i];
    const MoveSettings& s = field.size ? size : move;
    const double change = Battle_GetTurnInfo(field.key + key_offset, field.fallback) - current[i];
    const double frames = MoveFrames(s, change);
    if (change == 0 && frames == 0) continue;
    Anim_Create(board->id(), field.name, s.tween, s.ease, current[i], change, frames);
  }
}

// The soul's start of the turn, relative to the board centre before the board moves.
void PlaceSoulForTurn() {
  battle_soul* soul = Battle_GetSoul();
  const battle_board* board = Battle_GetBoard();
  if (!soul || !board) return;
  soul->x = board->x + Battle_GetTurnInfo(TURN_INFO_SOUL_X, 0);
  soul->y = board->y + Battle_GetTurnInfo(TURN_INFO_SOUL_Y, 0);
}

}  // namespace

void BattleSounds_Resolve() {
  g_sounds.menu_switch = rt::Sound_Find("snd_menu_switch");
  g_sounds.menu_confirm = rt::Sound_Find("snd_menu_confirm");
  g_sounds.level_up = rt::Sound_Find("snd_level_up");
  g_sounds.boss_theme_1 = rt::Sound_Find("bgm_murrik_phase_1");
  g_sounds.boss_theme_2 = rt::Sound_Find("bgm_murrik_phase_2");
}

const BattleSounds& BattleSounds_Get() { return g_sounds; }

int BattleSounds_Play(int sound) {
  return rt::Sound_Exists(sound) ? rt::Audio_Play(sound, 0, false) : rt::kAudioNoHandle;
}

int Battle_ToInt(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::round(std::clamp(value, kMin, kMax)));
}

std::string Battle_FormatNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", std::isfinite(value) ? value : 0.0);
  return buffer;
}

void battle::DeclareFields(rt::FieldList<battle>& fields) {
  RT_FIELDS(fields, _state, _state_next, _menu, _menu_choice_button, _menu_choice_enemy,
            _menu_choice_action, _menu_choice_item, _menu_choice_item_first, _menu_choice_mercy,
            _menu_choice_mercy_override, _menu_choice_mercy_override_number, _menu_fleeable,
            _menu_mercy_flee_enabled, _menu_fight_damage, _menu_fight_anim_time,
            _menu_fight_damage_time, _menu_item_used_last, _turn_number, _turn_time,
            _dialog_auto_end, _dialog_enemy_auto_end, _reward_gold, _reward_exp, _player_temp_atk,
            _player_temp_def, _player_temp_spd, _player_temp_inv);
}

battle* Battle_Get() { return rt::Instance_Cast<battle>(rt::Instance_First(OBJ_BATTLE)); }

void battle::OnCreate() {
  BattleSounds_Resolve();
  const int encounter = Battle_ToInt(Flag_GetNumber(FLAG_TEMP, TEMP_ENCOUNTER));
  for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot) {
    _enemy_object[slot] = Encounter_GetEnemy(encounter, slot);
  }
  _menu_mercy_flee_enabled = Encounter_IsMenuMercyFleeEnabled(encounter);
  _menu_dialog = Encounter_GetMenuDialog(encounter);
}

void battle::OnRoomStart() {
  rt::Instance_Create(0, 0, OBJ_BATTLE_FADER);
  rt::Instance_Create(0, 0, OBJ_BATTLE_BOARD);
  rt::Instance_Create(0, 0, OBJ_BATTLE_UI);
  for (const ButtonPlace& button : kButtons) rt::Instance_Create(button.x, kButtonY, button.type);
  Battle_SetSoul(OBJ_BATTLE_SOUL_RED);

  const int encounter = Battle_ToInt(Flag_GetNumber(FLAG_TEMP, TEMP_ENCOUNTER));
  const int music = Encounter_GetBGM(encounter);
  if (rt::Sound_Exists(music)) BGM_Play(kBattleMusicSlot, music);

  for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot) {
    if (_enemy_object[slot] != -1) Battle_SetEnemy(_enemy_object[slot], slot);
  }
  // Enemy event 1 may redirect the first state (the boss opens with its turn preparation).
  Battle_SetNextState(BATTLE_STATE_MENU);
  Battle_CallEnemyEvent(ENEMY_EVENT_BATTLE_START);
  Battle_GotoNextState();
  rt::Debug_Log("Battle initialized. Encounter ID " + std::to_string(encounter) + ".");
}

// Each block tests the state anew, so a state entered by an earlier block runs its own block
// in the same frame, while one entered by a later block waits for the next frame.
void battle::OnStep() {
  if (_state == BATTLE_STATE_MENU) Battle_StepMenu(*this);
  if (_state == BATTLE_STATE_DIALOG && !_dialog[0]) {
    if (!Dialog_IsEmpty()) {
      // Each line waits for confirm, then its {end} removes the box for the next one.
      Battle_SetDialog(Dialog_Get() + "{pause}{end}");
    } else if (_dialog_auto_end) {
      Battle_EndDialog();
    }
  }
  if (_state == BATTLE_STATE_TURN_PREPARATION && _dialog_enemy_auto_end &&
      !rt::Instance_Exists(OBJ_BATTLE_DIALOG_ENEMY) && !Battle_IsBoardTransforming()) {
    Battle_EndTurnPreparation();
  }
  if (_state == BATTLE_STATE_TURN) {
    if (_turn_time > 0) {
      --_turn_time;
    } else if (_turn_time == 0) {
      Battle_EndTurn();
    }
  }
  if (_state == BATTLE_STATE_BOARD_RESET && !Battle_IsBoardTransforming()) {
    Battle_CallEnemyEvent(ENEMY_EVENT_BOARD_RESET_END);
    Battle_GotoNextState();
  }
  if (_state == BATTLE_STATE_END && !_dialog[0]) Battle_End();
  if (_state != BATTLE_STATE_END && Battle_GetEnemyNumber() == 0) Battle_Win(*this);
}

void battle::OnCleanUp() { _turn_info.clear(); }

void Battle_EnterState(battle& b, int state) {
  switch (state) {
    case BATTLE_STATE_MENU:
      b._state_next = BATTLE_STATE_DIALOG;
      // The target and ACT entry start from the top each round; the button choice is kept.
      Battle_SetMenuChoiceEnemy(0, false);
      Battle_SetMenuChoiceAction(0, false);
      Battle_SetMenu(BATTLE_MENU_BUTTON, false);
      Battle_CallEnemyEvent(ENEMY_EVENT_MENU_START);
      break;
    case BATTLE_STATE_DIALOG:
      b._state_next = BATTLE_STATE_TURN_PREPARATION;
      Battle_CallEnemyEvent(ENEMY_EVENT_DIALOG_START);
      break;
    case BATTLE_STATE_TURN_PREPARATION:
      b._state_next = BATTLE_STATE_TURN;
      Battle_CallEnemyEvent(ENEMY_EVENT_TURN_PREPARATION_START);
      // The turn objects write their turn-info keys here, so they apply to this very turn.
      Battle_CallTurnEvent(TURN_EVENT_PREPARATION_START);
      b._turn_time = Battle_ToInt(Battle_GetTurnInfo(TURN_INFO_TIME, 0));
      PlaceSoulForTurn();
      MoveBoard(0);
      break;
    case BATTLE_STATE_TURN:
      b._state_next = BATTLE_STATE_BOARD_RESET;
      Battle_CallEnemyEvent(ENEMY_EVENT_TURN_START);
      Battle_CallTurnEvent(TURN_EVENT_START);
      break;
    case BATTLE_STATE_BOARD_RESET:
      b._state_next = BATTLE_STATE_MENU;
      MoveBoard(kReturnKeyOffset);
      Battle_CallEnemyEvent(ENEMY_EVENT_BOARD_RESET_START);
      break;
    default:
      break;
  }
}

}  // namespace hm
