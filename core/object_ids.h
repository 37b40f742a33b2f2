#pragma once
// Object type numbers of the game core. They are stored in save files and demo recordings:
// never use 0, never renumber an existing type and never reuse a retired number. Core owns
// 1 to 99; new core types take the next free number.

namespace hm {

constexpr int OBJ_WORLD = 1;
// Screen effects.
constexpr int OBJ_CAMERA = 2;
constexpr int OBJ_FADER = 3;
constexpr int OBJ_BORDER = 4;
constexpr int OBJ_BLUR_SHADER = 5;
constexpr int OBJ_SHAKER = 6;
constexpr int OBJ_BG = 7;

}  // namespace hm
