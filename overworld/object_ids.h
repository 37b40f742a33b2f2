#pragma once
// Object type numbers of the overworld (800-899). Saves and demos store them: never renumber
// or reuse one, never use 0.

namespace hm {

constexpr int OBJ_CHAR = 800;
constexpr int OBJ_CHAR_PLAYER = 801;
constexpr int OBJ_CHAR_SIGN = 802;
constexpr int OBJ_CHAR_SAVE = 803;
constexpr int OBJ_TRIGGER = 804;
constexpr int OBJ_TRIGGER_WARP = 805;
constexpr int OBJ_HINT_BGM = 806;
constexpr int OBJ_HINT_BORDER = 807;
constexpr int OBJ_HINT_HALF_SIZE = 808;
constexpr int OBJ_HINT_LANDMARK = 809;
constexpr int OBJ_EXAMPLE = 810;
constexpr int OBJ_AREA_0_LAYOUT = 811;
// The storage-box character, a `char` declared with the storage boxes; room_area_0 places one
// as soon as the type exists and a stand-in with the box's picture until then.
constexpr int OBJ_CHAR_BOX = 812;

}  // namespace hm
