#pragma once
// The battle's numbers that every battle object shares: states, menus, buttons, the numbered
// events of enemies, turns, bullets, souls, aim objects and the board, and the turn-info keys.

namespace hm {

// Controller states.
constexpr int BATTLE_STATE_NONE = -1;
constexpr int BATTLE_STATE_MENU = 0;
constexpr int BATTLE_STATE_DIALOG = 1;
constexpr int BATTLE_STATE_TURN_PREPARATION = 2;
constexpr int BATTLE_STATE_TURN = 3;
constexpr int BATTLE_STATE_BOARD_RESET = 4;
constexpr int BATTLE_STATE_END = 5;

// Open menus.
constexpr int BATTLE_MENU_NONE = -1;
constexpr int BATTLE_MENU_BUTTON = 0;
constexpr int BATTLE_MENU_FIGHT_TARGET = 1;
constexpr int BATTLE_MENU_FIGHT_AIM = 2;
constexpr int BATTLE_MENU_FIGHT_ANIM = 3;
constexpr int BATTLE_MENU_FIGHT_DAMAGE = 4;
constexpr int BATTLE_MENU_ACT_TARGET = 5;
constexpr int BATTLE_MENU_ACT_ACTION = 6;
constexpr int BATTLE_MENU_ITEM = 7;
constexpr int BATTLE_MENU_MERCY = 8;

// Buttons.
constexpr int BATTLE_BUTTON_FIGHT = 0;
constexpr int BATTLE_BUTTON_ACT = 1;
constexpr int BATTLE_BUTTON_ITEM = 2;
constexpr int BATTLE_BUTTON_MERCY = 3;

// Enemy events (user events of every enemy instance).
constexpr int ENEMY_EVENT_INIT = 0;
constexpr int ENEMY_EVENT_BATTLE_START = 1;
constexpr int ENEMY_EVENT_MENU_START = 2;
constexpr int ENEMY_EVENT_MENU_SWITCH = 3;
constexpr int ENEMY_EVENT_MENU_CHOICE_SWITCH = 4;
constexpr int ENEMY_EVENT_MENU_END = 5;
constexpr int ENEMY_EVENT_DIALOG_START = 6;
constexpr int ENEMY_EVENT_DIALOG_END = 7;
constexpr int ENEMY_EVENT_TURN_PREPARATION_START = 8;
constexpr int ENEMY_EVENT_TURN_PREPARATION_END = 9;
constexpr int ENEMY_EVENT_TURN_START = 10;
constexpr int ENEMY_EVENT_TURN_END = 11;
constexpr int ENEMY_EVENT_BOARD_RESET_START = 12;
constexpr int ENEMY_EVENT_BOARD_RESET_END = 13;

// Turn events (user events of every turn instance).
constexpr int TURN_EVENT_PREPARATION_START = 0;
constexpr int TURN_EVENT_PREPARATION_END = 1;
constexpr int TURN_EVENT_START = 2;
constexpr int TURN_EVENT_END = 3;

// Bullet events; event 0's partner is the soul that accepted the hit.
constexpr int BULLET_EVENT_SOUL_COLLISION = 0;
constexpr int BULLET_EVENT_TURN_END = 1;

// Soul events; event 0's partner is the bullet that touched the soul.
constexpr int SOUL_EVENT_BULLET_COLLISION = 0;
constexpr int SOUL_EVENT_HURT = 1;

// Aim-object events (user events of every `battle_menu_fight` instance): the FIGHT animation
// menu opened, the damage menu opened, the FIGHT choice ended.
constexpr int FIGHT_EVENT_ANIM_START = 0;
constexpr int FIGHT_EVENT_DAMAGE_START = 1;
constexpr int FIGHT_EVENT_MENU_END = 2;

// Board event: rotates the board's work point (_point_x, _point_y) about its centre.
constexpr int BOARD_EVENT_ROTATE_POINT = 0;

// Turn-info keys: the turn's length, the board's shape and move during the turn (1-16) and
// after it (17-32), and the soul's start relative to the board centre.
constexpr int TURN_INFO_TIME = 0;
constexpr int TURN_INFO_BOARD_X = 1;
constexpr int TURN_INFO_BOARD_Y = 2;
constexpr int TURN_INFO_BOARD_UP = 3;
constexpr int TURN_INFO_BOARD_DOWN = 4;
constexpr int TURN_INFO_BOARD_LEFT = 5;
constexpr int TURN_INFO_BOARD_RIGHT = 6;
constexpr int TURN_INFO_MOVE_TWEEN = 7;
constexpr int TURN_INFO_MOVE_EASE = 8;
constexpr int TURN_INFO_MOVE_MODE = 9;
constexpr int TURN_INFO_MOVE_SPEED = 10;
constexpr int TURN_INFO_MOVE_DURATION = 11;
constexpr int TURN_INFO_SIZE_TWEEN = 12;
constexpr int TURN_INFO_SIZE_EASE = 13;
constexpr int TURN_INFO_SIZE_MODE = 14;
constexpr int TURN_INFO_SIZE_SPEED = 15;
constexpr int TURN_INFO_SIZE_DURATION = 16;
constexpr int TURN_INFO_RETURN_BOARD_X = 17;
constexpr int TURN_INFO_RETURN_BOARD_Y = 18;
constexpr int TURN_INFO_RETURN_BOARD_UP = 19;
constexpr int TURN_INFO_RETURN_BOARD_DOWN = 20;
constexpr int TURN_INFO_RETURN_BOARD_LEFT = 21;
constexpr int TURN_INFO_RETURN_BOARD_RIGHT = 22;
constexpr int TURN_INFO_RETURN_MOVE_TWEEN = 23;
constexpr int TURN_INFO_RETURN_MOVE_EASE = 24;
constexpr int TURN_INFO_RETURN_MOVE_MODE = 25;
constexpr int TURN_INFO_RETURN_MOVE_SPEED = 26;
constexpr int TURN_INFO_RETURN_MOVE_DURATION = 27;
constexpr int TURN_INFO_RETURN_SIZE_TWEEN = 28;
constexpr int TURN_INFO_RETURN_SIZE_EASE = 29;
constexpr int TURN_INFO_RETURN_SIZE_MODE = 30;
constexpr int TURN_INFO_RETURN_SIZE_SPEED = 31;
constexpr int TURN_INFO_RETURN_SIZE_DURATION = 32;
constexpr int TURN_INFO_SOUL_X = 33;
constexpr int TURN_INFO_SOUL_Y = 34;

// The enemy slots.
constexpr int BATTLE_ENEMY_SLOT_COUNT = 3;
constexpr int BATTLE_ENEMY_ACTION_COUNT = 6;

}  // namespace hm
