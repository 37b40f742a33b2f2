// Running the schedules, the board shapes, and the schedules of the turns without an attack:
// the talking steps, the start of the second phase and the ending.

#include "boss/murrik_schedule.h"

#include <climits>

#include "battle/battle_board.h"
#include "battle/battle_events.h"
#include "battle/battle_platform.h"
#include "battle/battle_soul.h"
#include "battle/battle_turn_info.h"
#include "boss/battle_bullet_kalvo.h"
#include "boss/battle_enemy_simple.h"
#include "boss/battle_turn_murrik_1.h"
#include "boss/platforms.h"
#include "core/globals.h"
#include "core/room_ids.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

struct BoardExtents {
  double up, down, left, right, frames;
};
// By MurrikBoard: square, wide, middle, low (the ceiling 15 pixels down).
constexpr BoardExtents kBoards[] = {
    {65, 65, 65, 65, 20}, {65, 65, 180, 180, 20}, {65, 65, 150, 150, 10}, {50, 65, 150, 150, 10}};

// A falling block starts somewhere over the left part of the square board.
constexpr double kBlockLeft = -65, kBlockRight = 20, kBlockY = 0;

// The talking steps: the board turns square while the boss talks, then back to the menu.
constexpr AttackEntry kTalk[] = {{.when = At(5), .action = AttackAction::kEnd}};

constexpr AttackEntry kPhaseTwo[] = {
    {.when = At(5), .action = AttackAction::kPhaseTwo},
    {.when = At(5), .action = AttackAction::kEnd},
};

// The ending: the boss walks off to the left; after 400 frames the newer variant goes back to
// the logo screen and the vanilla one starts the game again. The turn never ends by itself.
constexpr int kLeaveTime = 400;
void WalkOff(battle_turn_murrik_1&) {
  if (battle_enemy_simple* boss = BossEnemy_Find()) boss->x -= 1;
  Battle_SetTurnInfo(TURN_INFO_TIME, -1);
}
void Leave(battle_turn_murrik_1&) {
  if (global::vanilla) {
    rt::Game_Restart();
  } else {
    rt::Room_Goto(ROOM_LOGO);
  }
}
constexpr AttackEntry kEnding[] = {
    {.when = Every(1, 1, INT_MAX), .action = AttackAction::kRun, .run = &WalkOff},
    {.when = At(kLeaveTime), .action = AttackAction::kRun, .run = &Leave},
};

constexpr int kPhaseTwoStep = 18, kEndingStep = 38;

AttackSchedule FindAttack(std::span<const MurrikAttack> attacks, int step) {
  for (const MurrikAttack& attack : attacks) {
    if (attack.step == step) return attack.schedule;
  }
  return {};
}

void MakePlatforms(std::span<const AttackPlatform> platforms) {
  const double bx = MurrikSchedule_BoardCentre().x;
  for (const AttackPlatform& p : platforms) {
    createplatform(bx + p.dx, MurrikSchedule_Y(p.y), p.hspeed, 0, p.xscale, 1, p.sticky);
  }
}

void MakeFallingBlock(double warning) {
  const double bx = MurrikSchedule_BoardCentre().x;
  createtetris(rt::Random_RangeReal(bx + kBlockLeft, bx + kBlockRight), MurrikSchedule_Y(kBlockY),
               warning);
}

void RunEntry(const AttackEntry& entry, battle_turn_murrik_1& turn) {
  switch (entry.action) {
    case AttackAction::kBones:
      MurrikSchedule_MakeBones(entry.bones, turn.timer);
      break;
    case AttackAction::kBoneGate:
      if (!entry.gates.empty())
        MurrikSchedule_MakeBones(entry.gates[rt::Random_Index(entry.gates.size())], turn.timer);
      break;
    case AttackAction::kPlatforms:
      MakePlatforms(entry.platforms);
      break;
    case AttackAction::kBlueSoul:
      Battle_SetSoul(OBJ_BATTLE_SOUL_BLUE);
      break;
    case AttackAction::kFallingBlock:
      MakeFallingBlock(entry.warning);
      break;
    case AttackAction::kLowBoard:
      MurrikSchedule_SetBoard(MurrikBoard::kLow);
      break;
    case AttackAction::kPhaseTwo:
      if (battle_enemy_simple* boss = BossEnemy_Find()) boss->phase_2 = true;
      break;
    case AttackAction::kRemovePlatforms:
      rt::Instance_DestroySelector(OBJ_BATTLE_PLATFORM);
      break;
    case AttackAction::kRemoveSkulls:
      rt::Instance_DestroySelector(OBJ_BATTLE_BULLET_KALVO);
      break;
    case AttackAction::kRemoveBlocks:
      rt::Instance_DestroySelector(OBJ_BATTLE_OBJ_WARN_TETRIS);
      rt::Instance_DestroySelector(OBJ_BATTLE_PLATFORM_TETRIS_FALLEN);
      break;
    case AttackAction::kRun:
      if (entry.run) entry.run(turn);
      break;
    case AttackAction::kEnd:
      turn._end = true;
      break;
  }
}

}  // namespace

AttackSchedule MurrikSchedule_Get(int step) {
  if (step == kPhaseTwoStep) return kPhaseTwo;
  if (step == kEndingStep) return kEnding;
  for (auto attacks : {MurrikAttacks_Gates(), MurrikAttacks_Platforms(), MurrikAttacks_Blocks()}) {
    if (AttackSchedule found = FindAttack(attacks, step); !found.empty()) return found;
  }
  return kTalk;
}

void MurrikSchedule_MakeBones(std::span<const AttackBone> bones, int t) {
  const double bx = MurrikSchedule_BoardCentre().x;
  for (const AttackBone& b : bones) {
    const double length = b.grow_div != 0 ? b.length + t / b.grow_div : b.length;
    CreateBone(bx + b.dx, MurrikSchedule_Y(b.y), length, b.hspeed, 0, b.angle, false, 0, b.colour);
  }
}

void MurrikSchedule_Run(AttackSchedule schedule, battle_turn_murrik_1& turn) {
  for (const AttackEntry& entry : schedule) {
    if (entry.when.Matches(turn.timer)) RunEntry(entry, turn);
  }
}

MurrikBoardCentre MurrikSchedule_BoardCentre() {
  const battle_board* board = Battle_GetBoard();
  return board ? MurrikBoardCentre{board->x, board->y}
               : MurrikBoardCentre{kBoardDefaultX, kBoardDefaultY};
}

double MurrikSchedule_Y(double y) { return y + (MurrikSchedule_BoardCentre().y - kBoardDefaultY); }

void MurrikSchedule_SetBoard(MurrikBoard shape) {
  const BoardExtents& b = kBoards[static_cast<int>(shape)];
  Battle_SetBoardSize(b.up, b.down, b.left, b.right, b.frames);
}

}  // namespace hm
