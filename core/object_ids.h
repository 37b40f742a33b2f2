#pragma once
// Object type numbers of the game core. They are stored in save files and demo recordings:
// never use 0, never renumber an existing type and never reuse a retired number. Core owns
// 1 to 99; new core types take the next free number.

namespace hm {

constexpr int OBJ_WORLD = 1;

}  // namespace hm
