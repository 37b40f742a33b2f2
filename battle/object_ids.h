#pragma once
// Object type numbers of the battle layer (300-499). Saves and demos store them: never
// renumber or reuse one.

namespace hm {

constexpr int OBJ_BATTLE = 300;
constexpr int OBJ_BATTLE_BOARD = 301;
constexpr int OBJ_BLOCK = 302;
constexpr int OBJ_BATTLE_SOUL = 303;
constexpr int OBJ_BATTLE_SOUL_RED = 304;
constexpr int OBJ_BATTLE_SOUL_BLUE = 305;
constexpr int OBJ_BATTLE_ENEMY = 306;
constexpr int OBJ_BATTLE_TURN = 307;
constexpr int OBJ_BATTLE_TURN_SIMPLE = 308;
constexpr int OBJ_BATTLE_DIALOG_ENEMY = 309;
constexpr int OBJ_BATTLE_BULLET = 310;
constexpr int OBJ_BATTLE_BULLET_SIMPLE_INSIDE = 311;
constexpr int OBJ_BATTLE_BULLET_SIMPLE_OUTSIDE = 312;
constexpr int OBJ_BATTLE_BUTTON = 313;
constexpr int OBJ_BATTLE_BUTTON_FIGHT = 314;
constexpr int OBJ_BATTLE_BUTTON_ACT = 315;
constexpr int OBJ_BATTLE_BUTTON_ITEM = 316;
constexpr int OBJ_BATTLE_BUTTON_MERCY = 317;
constexpr int OBJ_BATTLE_UI = 318;
constexpr int OBJ_BATTLE_FADER = 319;
constexpr int OBJ_ENCOUNTER_ANIM = 320;
constexpr int OBJ_EXCLAMATION = 321;
constexpr int OBJ_BATTLE_ENEMY_PRACTICE = 322;
constexpr int OBJ_BATTLE_PLATFORM = 323;
constexpr int OBJ_BATTLE_PLATFORM_TETRIS_FALLEN = 324;
constexpr int OBJ_BATTLE_RESULT_FLEE = 325;
// 326-339 are kept for the rest of the menu, FIGHT, results and game over.
// The ITEM menu.
constexpr int OBJ_BATTLE_MENU_ITEM_SCROLLBAR = 326;
constexpr int OBJ_BATTLE_MENU_ITEM_UI = 327;
// FIGHT, the weapons' aim objects and their hit animations (328-345).
constexpr int OBJ_BATTLE_MENU_FIGHT = 328;
constexpr int OBJ_BATTLE_MENU_FIGHT_KNIFE = 329;
constexpr int OBJ_BATTLE_MENU_FIGHT_NOTEBOOK = 330;
constexpr int OBJ_BATTLE_MENU_FIGHT_SHOES = 331;
constexpr int OBJ_BATTLE_MENU_FIGHT_TOUGHGLOVE = 332;
constexpr int OBJ_BATTLE_DAMAGE = 333;
constexpr int OBJ_BATTLE_MENU_FIGHT_HP_BAR = 334;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_KNIFE = 335;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK_1 = 336;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_BOOK = 337;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES_1 = 338;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_SHOES = 339;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_1 = 340;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE = 341;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_MINI_1 = 342;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_MINI = 343;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z_1 = 344;
constexpr int OBJ_BATTLE_MENU_FIGHT_ANIM_GLOVE_Z = 345;

// Results and game over.
constexpr int OBJ_GAMEOVER = 346;
constexpr int OBJ_GAMEOVER_SHARD = 347;
constexpr int OBJ_GAMEOVER_HEADER = 348;
constexpr int OBJ_BATTLE_DEATH_PARTICLE = 349;
constexpr int OBJ_BATTLE_DEATH_PARTICLE_COLLISION = 350;

}  // namespace hm
