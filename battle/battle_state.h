#pragma once
// The controller's state machine and the functions that end a phase. Every function acts on
// the one `battle` instance; without it the getters give -1 and the others do nothing.
// The phase-ending functions refuse (false, nothing changed) outside their own state, so
// content may call them freely: Battle_EndTurnPreparation() then Battle_EndTurn() ends
// whichever of the two phases is running.

namespace hm {

int Battle_GetState();
int Battle_GetNextState();
// Stores the state the next Battle_GotoNextState enters; nothing else.
void Battle_SetNextState(int state);
// Sets the state and runs its entry actions (0 to 4 have some; any other number is only
// stored). True with a controller.
bool Battle_SetState(int state);
void Battle_GotoNextState();

// Only in BATTLE_STATE_DIALOG: empties the dialog queue, enemy event 7, next state.
bool Battle_EndDialog();
// Only in BATTLE_STATE_TURN_PREPARATION: enemy event 9, turn event 1, next state.
bool Battle_EndTurnPreparation();
// Only in BATTLE_STATE_TURN: turn number + 1, enemy event 11, turn event 3, bullet event 1,
// next state.
bool Battle_EndTurn();

// Calls `event` on every `battle_turn` instance (derived types included).
void Battle_CallTurnEvent(int event);
// Calls `event` on every `battle_bullet` instance (derived types included).
void Battle_CallBulletEvent(int event);

// The four battle-only bonuses to the player's statistics.
double Battle_GetPlayerTempAtk();
double Battle_GetPlayerTempDef();
double Battle_GetPlayerTempSpd();
double Battle_GetPlayerTempInv();
bool Battle_SetPlayerTempAtk(double value);
bool Battle_SetPlayerTempDef(double value);
bool Battle_SetPlayerTempSpd(double value);
bool Battle_SetPlayerTempInv(double value);

}  // namespace hm
