// The attacks with platforms for the blue soul to ride: over a floor of bones (24, 25), in two
// lanes of wide sticky platforms (26), with beam skulls (27), and between two walls with the
// ceiling bump (34). Bones are (board x + dx, y, length, horizontal speed), platforms (board
// x + dx, y, horizontal speed, x-scale, sticky).

#include "battle/battle_soul.h"
#include "battle/battle_soul_motion.h"
#include "battle/block.h"
#include "boss/battle_bullet_kalvo.h"
#include "boss/battle_turn_murrik_1.h"
#include "boss/murrik_schedule.h"
#include "boss/platforms.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

using A = AttackAction;
constexpr bool kSticky = true, kPlain = false;

// 24: platforms from the right over a continuous low floor of bones.
constexpr AttackBone k24Floor[] = {{350, 355, 40, -3}};
constexpr AttackBone k24Low[] = {{350, 325, 20, -4}};
constexpr AttackBone k24Ceiling40[] = {{360, 255, 40, -4}};
constexpr AttackBone k24Ceiling50[] = {{360, 255, 50, -4}};
constexpr AttackBone k24Middle[] = {{360, 345, 40, -4}};
constexpr AttackBone k24Last[] = {{350, 255, 92, -5}};
constexpr AttackPlatform k24Sticky[] = {{350, 340, -4, 1, kSticky}};
constexpr AttackPlatform k24Short[] = {{350, 330, -4, 0.7, kPlain}};
constexpr AttackPlatform k24Plain[] = {{350, 340, -4, 1, kPlain}};
constexpr AttackEntry k24[] = {
    {.when = Every(5, 50, 350), .action = A::kBones, .bones = k24Floor},
    {.when = At(100, 150), .action = A::kBones, .bones = k24Low},
    {.when = At(100, 150), .action = A::kPlatforms, .platforms = k24Sticky},
    {.when = At(200), .action = A::kBones, .bones = k24Ceiling40},
    {.when = At(200), .action = A::kPlatforms, .platforms = k24Short},
    {.when = At(200, 204), .action = A::kBones, .bones = k24Middle},
    {.when = At(250), .action = A::kBones, .bones = k24Ceiling50},
    {.when = At(250), .action = A::kPlatforms, .platforms = k24Plain},
    {.when = At(300), .action = A::kBones, .bones = k24Ceiling40},
    {.when = At(300), .action = A::kPlatforms, .platforms = k24Short},
    {.when = At(300, 304), .action = A::kBones, .bones = k24Middle},
    {.when = At(350), .action = A::kBones, .bones = k24Ceiling50},
    {.when = At(350), .action = A::kPlatforms, .platforms = k24Sticky},
    {.when = At(425), .action = A::kBones, .bones = k24Last},
    {.when = At(560), .action = A::kRemovePlatforms},
    {.when = At(560), .action = A::kEnd},
};

// 25: the mirror from the left.
constexpr AttackBone k25Floor[] = {{-350, 355, 40, 3}};
constexpr AttackPlatform k25Platform[] = {{-370, 340, 4, 1, kPlain}};
constexpr AttackBone k25Ceiling[] = {{-365, 255, 50, 4}};
constexpr AttackBone k25Middle[] = {{-350, 305, 92, 5}};
constexpr AttackBone k25Last[] = {{-370, 255, 92, 6}};
constexpr AttackEntry k25[] = {
    {.when = Every(5, 50, 350), .action = A::kBones, .bones = k25Floor},
    {.when = Every(65, 125, 350), .action = A::kPlatforms, .platforms = k25Platform},
    {.when = Every(4, 315, 325), .action = A::kBones, .bones = k25Ceiling},
    {.when = At(395), .action = A::kBones, .bones = k25Middle},
    {.when = At(425), .action = A::kBones, .bones = k25Last},
    {.when = At(560), .action = A::kRemovePlatforms},
    {.when = At(560), .action = A::kEnd},
};

// 26: an upper lane from the left and a lower one from the right, wide sticky platforms of
// random widths among bones at random distances.
void TwoLanes(battle_turn_murrik_1& turn) {
  const double bx = MurrikSchedule_BoardCentre().x;
  const double upper_width = rt::Random_RangeReal(2, 4);
  const double lower_width = rt::Random_RangeReal(2, 4);
  createplatform(bx - 500, MurrikSchedule_Y(290), 3, 0, upper_width, 1, kSticky);
  createplatform(bx + 360, MurrikSchedule_Y(340), -3, 0, lower_width, 1, kSticky);
  const double u1 = rt::Random_RangeReal(360, 410);
  const double u2 = rt::Random_RangeReal(210, 360);
  const double u3 = rt::Random_RangeReal(415, 550);
  const AttackBone bones[] = {{u1, 255, 40, -3},
                              {210, 255, 40, -3},
                              {-u2, 302, 40, 3},
                              {u3, 352, 32, -3},
                              {300, 352, 32, -3}};
  MurrikSchedule_MakeBones(bones, turn.timer);
}
constexpr AttackEntry k26[] = {
    {.when = Every(90, 1, 600), .action = A::kRun, .run = &TwoLanes},
    {.when = At(600), .action = A::kRemovePlatforms},
    {.when = At(600), .action = A::kEnd},
};

// 27: platforms both ways, and a beam skull every 50 frames from a top corner that settles
// beside the board at one of three heights and fires across it.
constexpr AttackPlatform k27Platforms[] = {{-370, 300, 2, 1, kPlain}, {360, 340, -2, 1, kSticky}};
struct SkullPlace {
  double start_dx, start_y, target_dx, target_y, target_angle;
};
constexpr SkullPlace kSkulls[] = {
    {-320, 0, -245, 325, 0}, {-320, 0, -245, 370, 0}, {-320, 0, -245, 283, 0},
    {320, 0, 245, 370, 180}, {320, 0, 245, 325, 180}, {320, 0, 245, 283, 180},
};
constexpr double kSkullStartAngle = 90, kSkullPause = 50, kSkullYScale = 1, kSkullXScale = 2;
constexpr double kSkullStay = 0, kSkullMoveIn = 10;
constexpr int kSkullWhite = 0;
void BeamSkull(battle_turn_murrik_1&) {
  const double bx = MurrikSchedule_BoardCentre().x;
  const SkullPlace& s = kSkulls[rt::Random_Index(std::size(kSkulls))];
  MakeKalvo(bx + s.start_dx, MurrikSchedule_Y(s.start_y), bx + s.target_dx,
            MurrikSchedule_Y(s.target_y), kSkullStartAngle, s.target_angle, kSkullPause,
            kSkullYScale, kSkullXScale, kSkullStay, kSkullMoveIn, kSkullWhite);
}
constexpr AttackEntry k27[] = {
    {.when = Every(60, 1, 1000), .action = A::kPlatforms, .platforms = k27Platforms},
    {.when = Every(50, 1, 1000), .action = A::kRun, .run = &BeamSkull},
    {.when = At(1000), .action = A::kRemoveSkulls},
    {.when = At(1000), .action = A::kRemovePlatforms},
    {.when = At(1000), .action = A::kEnd},
};

// 34: a wall from the left, then its mirror from the right, each with a sticky platform to
// ride over its blue bone. A soul that jumps into the lowered ceiling raises it again (and the
// boss with it) until the next lowering.
constexpr AttackBone k34Left[] = {{-350, 275, 110, 3}, {-333, 335, 50, 3},
                                  {-318, 335, 50, 3},  {-303, 335, 50, 3},
                                  {-288, 335, 50, 3},  {-220, 305, 80, 3, BONE_BLUE}};
constexpr AttackPlatform k34LeftPlatform[] = {{-338, 318, 3, 1, kSticky}};
constexpr AttackBone k34Right[] = {{350, 275, 110, -3}, {333, 335, 50, -3},
                                   {318, 335, 50, -3},  {303, 335, 50, -3},
                                   {288, 335, 50, -3},  {220, 305, 80, -3, BONE_BLUE}};
constexpr AttackPlatform k34RightPlatform[] = {{288, 318, -3, 1, kSticky}};
constexpr double kBumpBossY = 60, kBumpBossYVanilla = 55;
void CeilingBump(battle_turn_murrik_1&) {
  const rt::Instance* soul = rt::Instance_First(OBJ_BATTLE_SOUL_BLUE);
  if (!soul || !Block_IsAt(soul->x, soul->y - Soul_Height(*soul) / 2)) return;
  MurrikSchedule_SetBoard(MurrikBoard::kMiddle);
  MurrikTurn_PlaceBoss(MurrikTurn_ByVariant(kBumpBossY, kBumpBossYVanilla));
}
constexpr AttackEntry k34[] = {
    {.when = At(15), .action = A::kBones, .bones = k34Left},
    {.when = At(15), .action = A::kPlatforms, .platforms = k34LeftPlatform},
    {.when = At(220), .action = A::kBones, .bones = k34Right},
    {.when = At(220), .action = A::kPlatforms, .platforms = k34RightPlatform},
    {.when = kEveryStep, .action = A::kRun, .run = &CeilingBump},
    {.when = At(200, 405), .action = A::kLowBoard},
    {.when = At(450), .action = A::kEnd},
};

constexpr MurrikAttack kPlatformAttacks[] = {{24, k24}, {25, k25}, {26, k26}, {27, k27}, {34, k34}};

}  // namespace

std::span<const MurrikAttack> MurrikAttacks_Platforms() { return kPlatformAttacks; }

}  // namespace hm
