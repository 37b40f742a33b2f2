#pragma once
// `battle_turn_murrik_1`: every enemy turn of the boss battle. The boss creates it at the start
// of each turn preparation when none exists (in both variants); it reads the boss's story step
// `_turn` (after that preparation's speech moved it on), shapes the board and chooses the
// soul for that step, then runs the step's schedule (murrik_schedule.h) frame by frame and
// ends the turn itself when the schedule says so: the talking steps after five frames, the
// attacks at their last frame. The turn has no time limit of its own. Step 38 is the ending:
// the boss walks off, and the battle is left by a room change (newer variant) or a restart of
// the game (vanilla), never by ending the turn.
//
// A turn in which the story did not advance (the player did not attack) runs the same
// schedule again from t = 0, with new random choices.

#include "battle/battle_turn.h"
#include "boss/object_ids.h"
#include "runtime/objects/field.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle_turn_murrik_1 : public battle_turn {
 public:
  RT_OBJECT_TYPE(battle_turn_murrik_1, battle_turn, OBJ_BATTLE_TURN_MURRIK_1);
  int timer = 0;         // frames of the turn so far; counts only once the turn has started
  bool started = false;  // the turn has started
  bool _end = false;     // the attack is over; the turn is ended in the next step
  int _cos = 0;          // phase counter of the wave tunnel

  static void DeclareFields(rt::FieldList<battle_turn_murrik_1>& fields);
  void OnCreate() override;
  void OnUserEvent(int index) override;
  void OnAlarm(int index) override;  // alarm 1: the board goes low
  void OnStep() override;
  void OnDraw() override {}

 private:
  void Prepare();
};

// Puts the boss at height y, with the newer variant's three phase-two parts (the vanilla parts
// are never moved by the attacks).
void MurrikTurn_PlaceBoss(double y);
// The newer or the vanilla value, by the global `vanilla`.
double MurrikTurn_ByVariant(double newer, double vanilla);

}  // namespace hm
