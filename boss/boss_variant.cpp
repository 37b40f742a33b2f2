/*
 * Holds the two constant tables that describe the boss's variants and turns a pose number into a
 * sprite. A body lookup goes from the pose straight into `body`, while a head lookup passes
 * through kHeadOfPose first. Both share PoseIndex, so they reject the same values, and both answer
 * -1 when the picture should stay as it is.
 */
#include "boss/boss_variant.h"

#include <cmath>

#include "boss/object_ids.h"
#include "core/globals.h"

namespace hm {
namespace {

// The phase-two head each pose shows, as an index into `heads`; -1 leaves the head as it is.
constexpr std::array<int, kBossPoseCount> kHeadOfPose = {0, -1, 3, 2, 1, 5, -1, -1, -1, 4};

// `body` must stay in pose order, since the pose number indexes it directly. `heads` follows the
// numbering used by kHeadOfPose instead: pose 3 maps to index 2, the playful head. Reordering
// either list alone would show wrong pictures without any error.
const BossVariant kNewer{
    .boss_type = OBJ_BATTLE_ENEMY_SIMPLE,
    .home_x = 220,
    .home_y = 60,
    .body = {NamedSprite("spr_murrik_idle"), NamedSprite("spr_murrik_funny"),
             NamedSprite("spr_murrik_eyes_closed"), NamedSprite("spr_murrik_playful"),
             NamedSprite("spr_murrik_great"), NamedSprite("spr_murrik_serious"),
             NamedSprite("spr_murrik_arms"), NamedSprite("spr_murrik_playful_arms"),
             NamedSprite("spr_murrik_what_arms"), NamedSprite("spr_murrik_what")},
    .heads = {NamedSprite("spr_murrikp2_head"), NamedSprite("spr_murrikp2_head_great"),
              NamedSprite("spr_murrikp2_head_playful"),
              NamedSprite("spr_murrikp2_head_eyes_closed"), NamedSprite("spr_murrikp2_head_what"),
              NamedSprite("spr_murrikp2_head_serious")},
    .torso_sprite = NamedSprite("spr_murrikp2_torso"),
    .legs_sprite = NamedSprite("spr_murrikp2_legs"),
    .sweat_sprite = NamedSprite("spr_murrik_sweat"),
    .torso_type = OBJ_MURRIKP2_TORSO,
    .head_type = OBJ_MURRIKP2_HEAD,
    .legs_type = OBJ_MURRIKP2_LEGS,
    .sweat_type = OBJ_SWEATING,
    .part_y = 60,
    .head_holds_y = false,
    .head_y = 0,
    .border_sprite = NamedSprite("spr_border_simple"),
    .russian_bubble_dy_33_34 = 80,
    .answers_flight = true,
};

// Both arrays keep the order used in kNewer, because the two variants share the same lookups. The
// head is held at y 50, the same height its parts take at a turn end, so the two values should
// change together.
const BossVariant kVanilla{
    .boss_type = OBJ_BATTLE_ENEMY_SIMPLE_1,
    .home_x = 215,
    .home_y = 55,
    .body = {NamedSprite("spr_murrik_idle_1"), NamedSprite("spr_murrik_funny_1"),
             NamedSprite("spr_murrik_eyes_closed_1"), NamedSprite("spr_murrik_playful_1"),
             NamedSprite("spr_murrik_great_1"), NamedSprite("spr_murrik_serious_1"),
             NamedSprite("spr_murrik_arms_1"), NamedSprite("spr_murrik_playful_arms_1"),
             NamedSprite("spr_murrik_what_arms_1"), NamedSprite("spr_murrik_what_1")},
    .heads = {NamedSprite("spr_murrikp2_head_1"), NamedSprite("spr_murrikp2_head_great_1"),
              NamedSprite("spr_murrikp2_head_playful_1"),
              NamedSprite("spr_murrikp2_head_eyes_closed_1"),
              NamedSprite("spr_murrikp2_head_what_1"), NamedSprite("spr_murrikp2_head_serious_1")},
    .torso_sprite = NamedSprite("spr_murrikp2_torso_1"),
    .legs_sprite = NamedSprite("spr_murrikp2_legs_1"),
    .sweat_sprite = NamedSprite("spr_murrik_sweat_1"),
    .torso_type = OBJ_MURRIKP2_TORSO_1,
    .head_type = OBJ_MURRIKP2_HEAD_1,
    .legs_type = OBJ_MURRIKP2_LEGS_1,
    .sweat_type = OBJ_SWEATING_1,
    .part_y = 50,
    .head_holds_y = true,
    .head_y = 50,
    .border_sprite = NamedSprite("spr_border_simple_1"),
    .russian_bubble_dy_33_34 = 95,
    .answers_flight = false,
};

// The pose as an index, or -1 when it is no whole number from 0 to 9 (the typer's pose command
// passes any value it is given).
int PoseIndex(double pose) {
  // The range test is negated so that NaN, which fails every comparison, is rejected too. A pose
  // of 2.5 passes the range but fails the floor test, and 10 fails the range; both give -1 before
  // the cast.
  if (!(pose >= 0 && pose < kBossPoseCount) || pose != std::floor(pose)) return -1;
  return static_cast<int>(pose);
}

}  // namespace

const BossVariant& BossVariant_Newer() { return kNewer; }
const BossVariant& BossVariant_Vanilla() { return kVanilla; }
// The global is read on each call, so a reference kept from an earlier call does not follow a
// later change of `vanilla`.
const BossVariant& BossVariant_Current() { return global::vanilla ? kVanilla : kNewer; }

int BossVariant_BodySprite(const BossVariant& v, double pose) {
  const int i = PoseIndex(pose);
  return i < 0 ? -1 : v.body[static_cast<size_t>(i)].id();
}

int BossVariant_HeadSprite(const BossVariant& v, double pose) {
  const int i = PoseIndex(pose);
  if (i < 0) return -1;
  // Pose 2 gives 3, the eyes-closed head; pose 1 gives -1, which must not reach the array index
  // below.
  const int head = kHeadOfPose[static_cast<size_t>(i)];
  return head < 0 ? -1 : v.heads[static_cast<size_t>(head)].id();
}

}  // namespace hm
