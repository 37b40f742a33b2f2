#pragma once
// How a battle ends and what it pays: the rewards gathered during the battle, the victory the
// controller starts once no enemy is left, the flight chosen in the MERCY menu, and leaving the
// battle room. All functions act on the one `battle` instance and do nothing without it.

#include <string_view>

namespace hm {

// Add to the rewards paid when the battle is won (or fled from); true.
bool Battle_RewardExp(double amount);
bool Battle_RewardGold(double amount);
double Battle_GetRewardExp();
double Battle_GetRewardGold();

// Starts the flight: end state, the fleeing soul, the boss's reply when the boss gives one,
// the result text (with the rewards paid when there are any). Battle_EndMenu calls it for a
// successful flee choice.
void Battle_Flee();
// The plain flight message for a roll from 0 to 20: the first of the four 17 times in 21, the
// second for 0 and 1, the third for 2, the fourth for 3.
std::string_view Battle_FledMessageKey(int roll);

// Leaves the battle for the room it was entered from (temporary flag 3), fading the screen in
// and bringing the field music back. Without a return room nothing happens and the end state
// waits (the boss fight entered from the logo screen is ended by the boss instead). True when
// it left.
bool Battle_End();

}  // namespace hm
