#pragma once
// Object type numbers of the touch controls (950-999). Saves and demos store them: never
// renumber or reuse one, never use 0.

namespace hm {

constexpr int OBJ_MOBILE_CONTROLS = 950;

}  // namespace hm
