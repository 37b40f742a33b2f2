#include "battle/boss_port.h"

namespace hm {
namespace {

BossPort g_port;

}  // namespace

void BossPort_Set(const BossPort& port) { g_port = port; }

rt::Instance* Boss_Get() { return g_port.instance ? g_port.instance() : nullptr; }

int Boss_GetTurn() {
  const rt::Instance* boss = Boss_Get();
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
