#pragma once
// What the battle engine reads of the boss, whose layer sits above it: the standard hurt
// reads the boss's story step and attack, the speech bubble draws just behind the boss, the
// status line shows the karma caption in the boss's second phase, and a flight shows the
// boss's reply. The boss layer fills the port when it registers; the practice enemy fills the
// stand-in, read while no boss instance exists. With neither instance, the step and attack
// read 0, the phase is the first and there is no reply.

#include <string>

#include "runtime/objects/instance.h"

namespace hm {

struct BossPort {
  // The boss instance of the current variant, or nullptr.
  rt::Instance* (*instance)() = nullptr;
  int (*turn)(const rt::Instance& boss) = nullptr;
  double (*atk)(const rt::Instance& boss) = nullptr;
  bool (*phase_2)(const rt::Instance& boss) = nullptr;
  // The boss's answer when the player flees (a typer string in its voice and font), or "" for
  // none; the vanilla boss gives none.
  std::string (*flee_reply)(const rt::Instance& boss) = nullptr;
};

void BossPort_Set(const BossPort& port);
// A stand-in read while the port's own instance is absent: the practice enemy fills it, so a
// battle against it keeps its attack and bubbles after the boss layer has filled the port.
void BossPort_SetStandIn(const BossPort& port);
rt::Instance* Boss_Get();
int Boss_GetTurn();
double Boss_GetAtk();
bool Boss_IsPhase2();
std::string Boss_GetFleeReply();

}  // namespace hm
