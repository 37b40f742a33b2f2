// The bone attacks: bones that slide in from the sides of the wide or middle board, along the
// floor, from the ceiling, or as gates (a ceiling bone and a floor bone with a gap between
// them). Bones are (board x + dx, y, length, horizontal speed), hanging down from (x, y).

#include "boss/murrik_schedule.h"

namespace hm {
namespace {

using A = AttackAction;

// 19: from the left edge of the wide board, alternately a low white bone and a tall blue one.
constexpr AttackBone k19Low[] = {{-270, 370, 15, 5}};
constexpr AttackBone k19Tall[] = {{-270, 295, 90, 5, BONE_BLUE}};
constexpr AttackEntry k19[] = {
    {.when = At(5), .action = A::kBlueSoul},
    {.when = At(5, 50, 95), .action = A::kBones, .bones = k19Low},
    {.when = At(30, 75, 120), .action = A::kBones, .bones = k19Tall},
    {.when = At(300), .action = A::kEnd},
};

// 20: the mirror of 19 from the right edge, starting with the blue one.
constexpr AttackBone k20Tall[] = {{270, 295, 90, -5, BONE_BLUE}};
constexpr AttackBone k20Low[] = {{270, 370, 15, -5}};
constexpr AttackEntry k20[] = {
    {.when = At(5, 50, 95), .action = A::kBones, .bones = k20Tall},
    {.when = At(5), .action = A::kBlueSoul},
    {.when = At(30, 75, 120), .action = A::kBones, .bones = k20Low},
    {.when = At(300), .action = A::kEnd},
};

// 21: floor bones from both sides to jump over while a ceiling bone passes above.
constexpr AttackBone k21Pair[] = {
    {-200, 365, 20, 5}, {200, 365, 20, -5}, {-200, 255, 92, 5}, {200, 255, 92, -5}};
constexpr AttackEntry k21[] = {
    {.when = At(1), .action = A::kBlueSoul},
    {.when = Every(34, 5, 250), .action = A::kBones, .bones = k21Pair},
    {.when = At(320), .action = A::kEnd},
};

// 22 and 28 open with floor and ceiling bones from the left, each with a fresh blue soul.
constexpr AttackBone kFromLeft[] = {{-200, 365, 20, 5}, {-200, 255, 92, 5}};

// 22: then gates from the right, their gap at y 310 to 328.
constexpr AttackBone k22Gate[] = {{200, 255, 55, -5}, {200, 328, 57, -5}};
constexpr AttackEntry k22[] = {
    {.when = Every(34, 5, 300), .action = A::kBlueSoul},
    {.when = Every(34, 5, 300), .action = A::kBones, .bones = kFromLeft},
    {.when = Every(50, 350, 655), .action = A::kBones, .bones = k22Gate},
    {.when = At(800), .action = A::kEnd},
};

// 23 (red soul): gates from both sides, and further out floor and ceiling bones.
constexpr AttackBone k23Gates[] = {
    {-200, 255, 55, 5}, {200, 255, 55, -5}, {-200, 328, 57, 5}, {200, 328, 57, -5}};
constexpr AttackBone k23Far[] = {
    {-350, 365, 20, 5}, {350, 365, 20, -5}, {-350, 255, 92, 5}, {350, 255, 92, -5}};
constexpr AttackEntry k23[] = {
    {.when = Every(65, 5, 450), .action = A::kBones, .bones = k23Gates},
    {.when = Every(65, 55, 350), .action = A::kBones, .bones = k23Far},
    {.when = At(550), .action = A::kEnd},
};

// 28: as 22, then low gates from the right, their gap just above the floor bone.
constexpr AttackBone k28Gate[] = {{200, 360, 25, -5}, {200, 255, 82, -5}};
constexpr AttackEntry k28[] = {
    {.when = Every(34, 5, 300), .action = A::kBlueSoul},
    {.when = Every(34, 5, 300), .action = A::kBones, .bones = kFromLeft},
    {.when = Every(34, 350, 655), .action = A::kBones, .bones = k28Gate},
    {.when = At(800), .action = A::kEnd},
};

// 31: floor bones from the left, long ceiling bones from the right.
constexpr AttackBone k31[] = {{-200, 365, 20, 3}, {200, 255, 105, -3}};
constexpr AttackEntry k31Schedule[] = {
    {.when = Every(50, 5, 300), .action = A::kBones, .bones = k31},
    {.when = At(400), .action = A::kEnd},
};

// 32: as 31 with a middle bone from the right.
constexpr AttackBone k32[] = {{-200, 365, 20, 3}, {275, 345, 40, -3}, {200, 255, 105, -3}};
constexpr AttackEntry k32Schedule[] = {
    {.when = Every(50, 5, 300), .action = A::kBones, .bones = k32},
    {.when = At(400), .action = A::kEnd},
};

// 33: one of four gates from both sides every 80 frames, under the lowered ceiling (y 270).
constexpr AttackBone k33Gate0[] = {
    {-200, 370, 15, 3}, {200, 370, 15, -3}, {-200, 270, 72, 3}, {200, 270, 72, -3}};
constexpr AttackBone k33Gate1[] = {
    {-200, 340, 45, 2}, {380, 340, 45, -4}, {-200, 270, 45, 2}, {380, 270, 45, -4}};
constexpr AttackBone k33Gate2[] = {
    {-380, 370, 15, 4}, {200, 370, 15, -2}, {-380, 270, 72, 4}, {200, 270, 72, -2}};
constexpr AttackBone k33Gate3[] = {
    {-200, 340, 45, 3}, {200, 340, 45, -3}, {-200, 270, 45, 3}, {200, 270, 45, -3}};
constexpr std::span<const AttackBone> k33Gates[] = {k33Gate0, k33Gate1, k33Gate2, k33Gate3};
constexpr AttackEntry k33[] = {
    {.when = Every(80, 5, 500), .action = A::kBoneGate, .gates = k33Gates},
    {.when = At(600), .action = A::kEnd},
};

// 35 (red soul): one of five gates from the right every 50 frames; the second and fourth are
// the same, so that gate comes twice as often.
constexpr AttackBone k35Gate0[] = {{200, 365, 20, -3}, {200, 270, 77, -3}};
constexpr AttackBone k35Gate1[] = {{200, 330, 55, -3}, {200, 270, 39, -3}};
constexpr AttackBone k35Gate2[] = {{200, 350, 35, -2}, {200, 270, 62, -2}};
constexpr AttackBone k35Gate4[] = {{200, 308, 77, -3}, {200, 270, 17, -3}};
constexpr std::span<const AttackBone> k35Gates[] = {k35Gate0, k35Gate1, k35Gate2, k35Gate1,
                                                    k35Gate4};
constexpr AttackEntry k35[] = {
    {.when = Every(50, 5, 500), .action = A::kBoneGate, .gates = k35Gates},
    {.when = At(600), .action = A::kEnd},
};

// 37: gates from both sides every 30 frames.
constexpr AttackBone k37[] = {
    {200, 365, 20, -5}, {200, 270, 77, -5}, {-200, 365, 20, 5}, {-200, 270, 77, 5}};
constexpr AttackEntry k37Schedule[] = {
    {.when = Every(30, 5, 500), .action = A::kBones, .bones = k37},
    {.when = At(600), .action = A::kEnd},
};

constexpr MurrikAttack kGates[] = {
    {19, k19},         {20, k20},         {21, k21}, {22, k22}, {23, k23},         {28, k28},
    {31, k31Schedule}, {32, k32Schedule}, {33, k33}, {35, k35}, {37, k37Schedule},
};

}  // namespace

std::span<const MurrikAttack> MurrikAttacks_Gates() { return kGates; }

}  // namespace hm
