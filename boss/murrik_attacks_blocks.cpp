// The attacks of the square board with falling blocks over a rising floor of bones (29, 30),
// and the wave tunnel of the middle board (36).

#include <cmath>

#include "battle/battle_board.h"
#include "boss/battle_turn_murrik_1.h"
#include "boss/murrik_schedule.h"

namespace hm {
namespace {

using A = AttackAction;

// 29 and 30: a falling block, each with a fresh blue soul, and from t = 250 a floor of bones
// from the right standing up from below the floor (y 415), longer as the attack goes on: their
// visible part grows from 20 pixels to 42 (29) or 56 (30).
constexpr double kFloorAngle = 0;
constexpr AttackBone k29Floor[] = {{350, 415, 40, -3, BONE_WHITE, kFloorAngle, 25}};
constexpr AttackEntry k29[] = {
    {.when = Every(100, 5, 800), .action = A::kBlueSoul},
    {.when = Every(100, 5, 800), .action = A::kFallingBlock, .warning = 30},
    {.when = Every(5, 250, 800), .action = A::kBones, .bones = k29Floor},
    {.when = At(800), .action = A::kRemoveBlocks},
    {.when = At(800), .action = A::kEnd},
};

constexpr AttackBone k30Floor[] = {{350, 415, 40, -3, BONE_WHITE, kFloorAngle, 15}};
constexpr AttackEntry k30[] = {
    {.when = Every(60, 5, 800), .action = A::kBlueSoul},
    {.when = Every(60, 5, 800), .action = A::kFallingBlock, .warning = 15},
    {.when = Every(5, 250, 800), .action = A::kBones, .bones = k30Floor},
    {.when = At(800), .action = A::kRemoveBlocks},
    {.when = At(800), .action = A::kEnd},
};

// 36: pairs of bones from the left, 100 pixels each with a 30-pixel gap between them, the gap
// moving up and down by 35.5 pixels along the tunnel.
constexpr double kWaveAmplitude = 35.5, kWavePeriod = 5;
constexpr double kLowerTop = 15, kUpperTop = -115, kTunnelBone = 100;
void WaveTunnel(battle_turn_murrik_1& turn) {
  turn._cos += 1;
  const double c = std::cos(turn._cos / kWavePeriod);
  const double middle = kBoardDefaultY - kWaveAmplitude * c;
  const AttackBone pair[] = {{-200, middle + kLowerTop, kTunnelBone, 5},
                             {-200, middle + kUpperTop, kTunnelBone, 5}};
  MurrikSchedule_MakeBones(pair, turn.timer);
}
constexpr AttackEntry k36[] = {
    {.when = Every(5, 5, 500), .action = A::kRun, .run = &WaveTunnel},
    {.when = At(600), .action = A::kEnd},
};

constexpr MurrikAttack kBlockAttacks[] = {{29, k29}, {30, k30}, {36, k36}};

}  // namespace

std::span<const MurrikAttack> MurrikAttacks_Blocks() { return kBlockAttacks; }

}  // namespace hm
