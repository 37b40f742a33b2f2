#pragma once
// The boss's turns as data. Every story step has a schedule: a list of timed actions that the
// turn object (battle_turn_murrik_1) runs, in the order listed, at every step of its turn with
// t = its `timer` (0 until the turn has started, then 1, 2, ...). The talking steps end at
// t = 5, step 18 starts the second phase, steps 19 to 37 are the attacks (three files by kind:
// murrik_attacks_gates.cpp, murrik_attacks_platforms.cpp, murrik_attacks_blocks.cpp) and step
// 38 is the ending. Each attack ends with a kEnd entry, except the ending, which leaves the
// battle instead.
//
// Places are written as they lie with the board at its default place (centre (320, 320),
// floor y 385, ceiling y 255): x relative to the board centre, y as the screen y. Both move
// with the board centre when the bones are made.

#include <array>
#include <span>

#include "boss/bullet_bone.h"

namespace hm {

class battle_turn_murrik_1;

// When an entry runs: at the multiples of `every` from `from` to `to`, at up to three listed
// frames, or at every step (t = 0 before the turn started included).
struct AttackWhen {
  int every = 0, from = 0, to = 0;
  std::array<int, 3> at{-1, -1, -1};
  bool always = false;

  constexpr bool Matches(int t) const {
    if (always) return true;
    if (every > 0) return t >= from && t <= to && t % every == 0;
    return t == at[0] || t == at[1] || t == at[2];
  }
};

constexpr AttackWhen Every(int every, int from, int to) { return {every, from, to}; }
constexpr AttackWhen At(int a, int b = -1, int c = -1) {
  AttackWhen when;
  when.at = {a, b, c};
  return when;
}
inline constexpr AttackWhen kEveryStep{.always = true};

// A bone made with CreateBone: (board x + dx, y, length, horizontal speed), no vertical speed,
// no rotation; by default white and hanging down from (x, y). With `grow_div`, the length
// grows by t / grow_div.
struct AttackBone {
  double dx, y, length, hspeed;
  int colour = BONE_WHITE;
  double angle = 180;
  double grow_div = 0;
};

// A platform made with createplatform: (board x + dx, y), no vertical speed, y-scale 1.
struct AttackPlatform {
  double dx, y, hspeed, xscale;
  bool sticky;
};

enum class AttackAction {
  kBones,            // every bone of `bones`
  kBoneGate,         // one of `gates`, chosen uniformly
  kPlatforms,        // every platform of `platforms`
  kBlueSoul,         // a fresh blue soul in place of the soul (a jump in progress ends)
  kFallingBlock,     // a block at x uniform in [bx - 65, bx + 20], top of the screen, after
                     // `warning` drawn frames of warning
  kLowBoard,         // the board goes to the low shape
  kPhaseTwo,         // the boss's second phase begins
  kRemovePlatforms,  // every platform
  kRemoveSkulls,     // every beam skull
  kRemoveBlocks,     // every block warning and every fallen block
  kRun,              // `run`, for what a table does not say better
  kEnd,              // the attack is over; the turn ends in the next step
};

struct AttackEntry {
  AttackWhen when;
  AttackAction action;
  std::span<const AttackBone> bones = {};
  std::span<const AttackPlatform> platforms = {};
  std::span<const std::span<const AttackBone>> gates = {};
  double warning = 0;
  void (*run)(battle_turn_murrik_1& turn) = nullptr;
};

using AttackSchedule = std::span<const AttackEntry>;

struct MurrikAttack {
  int step;
  AttackSchedule schedule;
};

// The attacks of each kind, by story step.
std::span<const MurrikAttack> MurrikAttacks_Gates();      // bone gates: 19-23, 28, 31-33, 35, 37
std::span<const MurrikAttack> MurrikAttacks_Platforms();  // platforms and skulls: 24-27, 34
std::span<const MurrikAttack> MurrikAttacks_Blocks();     // blocks and the tunnel: 29, 30, 36

// The schedule of a story step. A step that is no story step gets the talking turn, so the
// battle goes on to the menu.
AttackSchedule MurrikSchedule_Get(int step);
// Runs the entries of `schedule` that are due at the turn's `timer`, in order.
void MurrikSchedule_Run(AttackSchedule schedule, battle_turn_murrik_1& turn);

// Makes the bones, their lengths grown to the turn's frame t where they grow.
void MurrikSchedule_MakeBones(std::span<const AttackBone> bones, int t);

// The board centre now (its default place without a board).
struct MurrikBoardCentre {
  double x, y;
};
MurrikBoardCentre MurrikSchedule_BoardCentre();
// A y of the tables, moved with the board centre.
double MurrikSchedule_Y(double y);

// The board shapes of the boss's turns (edge distances from the centre, and the tween).
enum class MurrikBoard { kSquare, kWide, kMiddle, kLow };
void MurrikSchedule_SetBoard(MurrikBoard shape);

}  // namespace hm
