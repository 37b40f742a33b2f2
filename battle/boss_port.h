#pragma once
// What the battle engine reads of the boss, whose layer sits above it: the standard hurt
// reads the boss's story step and attack, the speech bubble draws just behind the boss, and
// the status line shows the karma caption in the boss's second phase. The boss layer fills
// the port when it registers; the practice enemy fills it until then. With an empty port, or
// while no boss instance exists, the step and attack read 0 and the phase is the first.

#include "runtime/objects/instance.h"

namespace hm {

struct BossPort {
  // The boss instance of the current variant, or nullptr.
  rt::Instance* (*instance)() = nullptr;
  int (*turn)(const rt::Instance& boss) = nullptr;
  double (*atk)(const rt::Instance& boss) = nullptr;
  bool (*phase_2)(const rt::Instance& boss) = nullptr;
};

void BossPort_Set(const BossPort& port);
rt::Instance* Boss_Get();
int Boss_GetTurn();
double Boss_GetAtk();
bool Boss_IsPhase2();

}  // namespace hm
