#pragma once
// The game-wide mode switches. They live in `global` so that their names can also be the
// names of object types (there is a `border` object); Globals_Register makes them reachable
// by name ("vanilla", "border", "debug", "_death_reset") for tweens and game scripts.

namespace hm::global {

// The older boss variant and presentation; false at every start, set by the logo screen.
extern bool vanilla;
// The decorative screen border; cleared and toggled by the logo screen, read by the boss.
extern bool border;
// The boss draws its internal counters when set; nothing in the game sets it.
extern bool debug;
// Arms the one-time restart of the death room; set at every start, cleared by the world's
// room start when it uses it.
extern bool _death_reset;

}  // namespace hm::global

namespace hm {

void Globals_Register();

}  // namespace hm
