#pragma once
// A record of the boss's story as the run saw it, for the simulator's dump and the tests: the
// values the story step `_turn` took, in order (a value is added only when it differs from the
// last one), and the step at which the second phase was first seen. The boss's turn object
// writes it whenever it meets the boss: when it is created (before the speech of that turn
// preparation), at its preparation (after the speech moved the step on) and at its turn end.
//
// It is a diagnostic of the whole run, not game state: a restart of the game (the vanilla
// ending, F5, a game over) keeps it, so a dump taken after the vanilla ending still shows the
// fight. Only BossStoryLog_Clear empties it.

#include <vector>

namespace hm {

// Notes the boss's story step and whether its second phase has begun.
void BossStoryLog_Observe(int step, bool phase_2);
// The story steps seen, in order, each change once.
const std::vector<int>& BossStoryLog_Steps();
// The story step at which the second phase was first seen, or -1.
int BossStoryLog_PhaseTwoStep();
void BossStoryLog_Clear();

}  // namespace hm
