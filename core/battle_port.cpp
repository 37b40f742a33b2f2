#include "core/battle_port.h"

#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {
namespace {

BattlePort g_port;

}  // namespace

void Battle_SetPort(const BattlePort& port) { g_port = port; }

rt::Instance* Battle_GetController() {
  // By number: a port filled before its type is declared (or after the types were reset)
  // reads as no battle.
  if (!rt::ObjectType_Exists(g_port.controller_type)) return nullptr;
  return rt::Instance_First(g_port.controller_type);
}

double Battle_GetBonus(BattleBonus stat) {
  if (!g_port.bonus) return 0;
  const rt::Instance* controller = Battle_GetController();
  return controller ? g_port.bonus(*controller, stat) : 0;
}

}  // namespace hm
