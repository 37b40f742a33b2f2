/*
 * Keeps two sets of callbacks and answers each question through the one whose instance exists.
 * Every getter calls Boss_Get first, because that call also selects the port to ask.
 */
#include "battle/boss_port.h"

namespace hm {
namespace {

BossPort g_boss;
BossPort g_stand_in;
// The port whose instance answers now: the boss's, else the stand-in's. Refreshed by Boss_Get.
BossPort g_port;

}  // namespace

void BossPort_Set(const BossPort& port) { g_boss = port; }
void BossPort_SetStandIn(const BossPort& port) { g_stand_in = port; }

rt::Instance* Boss_Get() {
  for (const BossPort* port : {&g_boss, &g_stand_in}) {
    if (rt::Instance* inst = port->instance ? port->instance() : nullptr) {
      g_port = *port;
      return inst;
    }
  }
  g_port = {};
  return nullptr;
}

int Boss_GetTurn() {
  const rt::Instance* boss = Boss_Get();
  // A callback left null reads as 0; the other port is not tried.
  return boss && g_port.turn ? g_port.turn(*boss) : 0;
}

double Boss_GetAtk() {
  const rt::Instance* boss = Boss_Get();
  return boss && g_port.atk ? g_port.atk(*boss) : 0;
}

bool Boss_IsPhase2() {
  const rt::Instance* boss = Boss_Get();
  return boss && g_port.phase_2 ? g_port.phase_2(*boss) : false;
}

std::string Boss_GetFleeReply() {
  const rt::Instance* boss = Boss_Get();
  return boss && g_port.flee_reply ? g_port.flee_reply(*boss) : std::string();
}

}  // namespace hm
