#pragma once
// The two variants of the boss, which behave alike and differ in pictures, a few positions and
// their object types: the newer one (`battle_enemy_simple`) and the vanilla one
// (`battle_enemy_simple_1`, chosen by the global `vanilla`). Everything that differs is one row
// of this table, so the boss's code has no branch on the variant.
//
// Poses are the numbers the typer's pose command writes: 0 idle, 1 funny, 2 eyes closed,
// 3 playful, 4 great, 5 serious, 6 arms, 7 playful arms, 8 what with arms, 9 what. Each pose
// has a whole-body picture; six of them also have a phase-two head picture, and the others
// leave the head as it is.

#include <array>

#include "core/named_sprite.h"

namespace hm {

constexpr int kBossPoseCount = 10;
constexpr int kBossHeadCount = 6;

struct BossVariant {
  int boss_type;
  // Where the boss stands, and where every turn end puts it back.
  double home_x, home_y;
  std::array<NamedSprite, kBossPoseCount> body;
  // The phase-two heads: plain (the head part's first picture), then heads 1 to 5.
  std::array<NamedSprite, kBossHeadCount> heads;
  NamedSprite torso_sprite, legs_sprite, sweat_sprite;
  // The three phase-two part types and the sweat drop's type.
  int torso_type, head_type, legs_type, sweat_type;
  // The y the parts take at every turn end.
  double part_y;
  // The vanilla head is held at this y every step; the newer one keeps the y it was given.
  bool head_holds_y;
  double head_y;
  NamedSprite border_sprite;
  // The speech bubble's offset below the boss for the Russian speeches 33 and 34 (every other
  // speech, and those in English, sit 95 below).
  double russian_bubble_dy_33_34;
  // Only the newer boss answers a flight.
  bool answers_flight;
};

const BossVariant& BossVariant_Newer();
const BossVariant& BossVariant_Vanilla();
// The variant the global `vanilla` selects.
const BossVariant& BossVariant_Current();

// The picture of a pose, or -1 for a number that is no pose (the picture then stays as it is).
int BossVariant_BodySprite(const BossVariant& v, double pose);
// The phase-two head picture of a pose, or -1 when the pose leaves the head unchanged.
int BossVariant_HeadSprite(const BossVariant& v, double pose);

}  // namespace hm
