#pragma once
// Object type numbers of the boss layer (500-699). Saves and demos store them: never renumber
// or reuse one. The layer's parts keep their own blocks: the boss 500-549, its turn object
// 550-599, the attack pieces 600-649.

namespace hm {

// The boss in its two variants (newer and vanilla), the three parts of its phase-two body and
// its sweat drop, each in both variants (500-549).
constexpr int OBJ_BATTLE_ENEMY_SIMPLE = 500;
constexpr int OBJ_BATTLE_ENEMY_SIMPLE_1 = 501;
constexpr int OBJ_MURRIKP2_TORSO = 502;
constexpr int OBJ_MURRIKP2_HEAD = 503;
constexpr int OBJ_MURRIKP2_LEGS = 504;
constexpr int OBJ_MURRIKP2_TORSO_1 = 505;
constexpr int OBJ_MURRIKP2_HEAD_1 = 506;
constexpr int OBJ_MURRIKP2_LEGS_1 = 507;
constexpr int OBJ_SWEATING = 508;
constexpr int OBJ_SWEATING_1 = 509;

// The turn object that runs the boss's attacks (550-599); it is built with the attacks, and the
// boss creates it by this number.
constexpr int OBJ_BATTLE_TURN_MURRIK_1 = 550;

// The attack pieces: bones, the bone stab, beam skulls, falling blocks, warnings, and the
// beam-skull fixture's enemy and turn (600-649).
constexpr int OBJ_BULLET_BONE = 600;
constexpr int OBJ_BATTLE_BULLET_WBONESTAB = 601;
constexpr int OBJ_BATTLE_BULLET_KALVO = 602;
constexpr int OBJ_BATTLE_PLATFORM_TETRIS = 603;
constexpr int OBJ_BATTLE_OBJ_WARN_TETRIS = 604;
constexpr int OBJ_BATTLE_OBJ_WARN = 605;
constexpr int OBJ_BATTLE_ENEMY_KALVO = 606;
constexpr int OBJ_BATTLE_TURN_KALVO = 607;

}  // namespace hm
