#pragma once
// Which weapon's aim object exists now, for content that talks about the weapon in use (the
// boss asks the player to stop using it; the practice post remarks on it). An aim object
// outlives its FIGHT by the 30 frames of its fade, so the answer holds into the narration and
// the next turn's preparation when the player reads quickly.

namespace hm {

enum class FightWeapon { kNone, kKnife, kNotebook, kShoes, kGlove };

// The first of the knife, the shoes, the glove and the notebook that has an instance; kNone
// when none has.
FightWeapon Battle_GetMenuFightWeapon();

}  // namespace hm
