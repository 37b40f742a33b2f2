#pragma once
// Object type numbers of the front end (700-799). Saves and demos store them: never renumber
// or reuse one, never use 0.

namespace hm {

constexpr int OBJ_LOGO = 700;
constexpr int OBJ_MENU = 701;
constexpr int OBJ_MENU_SETTINGS = 702;

}  // namespace hm
