#pragma once
// Object type numbers of the demo layer (900-949). Saves and demos store them: never renumber
// or reuse one, never use 0.

namespace hm {

constexpr int OBJ_DEMO_RECORDER = 900;
constexpr int OBJ_DEMO_PLAYER = 901;

}  // namespace hm
