// The state machine's functions, the phase endings, the turn and bullet events, and the
// battle-only bonuses to the player's statistics.

#include "battle/battle_state.h"

#include "battle/battle.h"
#include "battle/battle_enemy.h"
#include "battle/battle_internal.h"
#include "runtime/objects/instances.h"
#include "text/dialog.h"

namespace hm {
namespace {

// Runs the event on every instance of the type and of the types derived from it. Instances
// created by a handler meanwhile do not receive this round of the event.
void CallEventOnEvery(int type, int event) {
  for (rt::Instance* inst : rt::Instances(type)) rt::Instance_UserEvent(inst, event);
}

// The controller when it is in `state`, else nullptr.
battle* InState(int state) {
  battle* b = Battle_Get();
  return b && b->_state == state ? b : nullptr;
}

bool SetBonus(double battle::*field, double value) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->*field = value;
  return true;
}

double GetBonus(double battle::*field) {
  const battle* b = Battle_Get();
  return b ? b->*field : 0;
}

}  // namespace

int Battle_GetState() {
  const battle* b = Battle_Get();
  return b ? b->_state : -1;
}

int Battle_GetNextState() {
  const battle* b = Battle_Get();
  return b ? b->_state_next : -1;
}

void Battle_SetNextState(int state) {
  if (battle* b = Battle_Get()) b->_state_next = state;
}

bool Battle_SetState(int state) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_state = state;
  Battle_EnterState(*b, state);
  return true;
}

void Battle_GotoNextState() {
  if (const battle* b = Battle_Get()) Battle_SetState(b->_state_next);
}

bool Battle_EndDialog() {
  if (!InState(BATTLE_STATE_DIALOG)) return false;
  Dialog_Clear();
  Battle_CallEnemyEvent(ENEMY_EVENT_DIALOG_END);
  Battle_GotoNextState();
  return true;
}

bool Battle_EndTurnPreparation() {
  if (!InState(BATTLE_STATE_TURN_PREPARATION)) return false;
  Battle_CallEnemyEvent(ENEMY_EVENT_TURN_PREPARATION_END);
  Battle_CallTurnEvent(TURN_EVENT_PREPARATION_END);
  Battle_GotoNextState();
  return true;
}

bool Battle_EndTurn() {
  battle* b = InState(BATTLE_STATE_TURN);
  if (!b) return false;
  ++b->_turn_number;
  Battle_CallEnemyEvent(ENEMY_EVENT_TURN_END);
  Battle_CallTurnEvent(TURN_EVENT_END);
  Battle_CallBulletEvent(BULLET_EVENT_TURN_END);
  Battle_GotoNextState();
  return true;
}

void Battle_CallTurnEvent(int event) { CallEventOnEvery(OBJ_BATTLE_TURN, event); }

void Battle_CallBulletEvent(int event) { CallEventOnEvery(OBJ_BATTLE_BULLET, event); }

double Battle_GetPlayerTempAtk() { return GetBonus(&battle::_player_temp_atk); }
double Battle_GetPlayerTempDef() { return GetBonus(&battle::_player_temp_def); }
double Battle_GetPlayerTempSpd() { return GetBonus(&battle::_player_temp_spd); }
double Battle_GetPlayerTempInv() { return GetBonus(&battle::_player_temp_inv); }
bool Battle_SetPlayerTempAtk(double value) { return SetBonus(&battle::_player_temp_atk, value); }
bool Battle_SetPlayerTempDef(double value) { return SetBonus(&battle::_player_temp_def, value); }
bool Battle_SetPlayerTempSpd(double value) { return SetBonus(&battle::_player_temp_spd, value); }
bool Battle_SetPlayerTempInv(double value) { return SetBonus(&battle::_player_temp_inv, value); }

}  // namespace hm
