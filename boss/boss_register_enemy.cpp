#include <string>

#include "battle/boss_port.h"
#include "boss/battle_enemy_simple.h"
#include "boss/boss_module.h"
#include "boss/boss_speech.h"
#include "boss/boss_variant.h"
#include "boss/murrik_body.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/character_port.h"

namespace hm {
namespace {

const battle_enemy_simple& AsBoss(const rt::Instance& boss) {
  return static_cast<const battle_enemy_simple&>(boss);
}

rt::Instance* FindBoss() { return BossEnemy_Find(); }

std::string FleeReply(const rt::Instance& boss) {
  return AsBoss(boss).variant().answers_flight ? BossSpeech_FleeReply() : std::string();
}

// The typer's pose command: every boss of the current variant takes the value as it is.
void SetPose(double pose) {
  const int type = BossVariant_Current().boss_type;
  for (rt::Instance* inst : rt::Instances(type)) {
    if (inst->type() == type) static_cast<battle_enemy_simple*>(inst)->murrikpose = pose;
  }
}

}  // namespace

// The port is filled on every registration, after the battle layer's, so the boss replaces the
// practice post that stands in for him there.
void BossEnemy_Register() {
  rt::ObjectType_DeclareOnce<battle_enemy_simple>();
  rt::ObjectType_DeclareOnce<battle_enemy_simple_1>();
  MurrikBody_Declare();
  BossPort_Set({.instance = &FindBoss,
                .turn = [](const rt::Instance& boss) { return AsBoss(boss)._turn; },
                .atk = [](const rt::Instance& boss) { return AsBoss(boss)._atk; },
                .phase_2 = [](const rt::Instance& boss) { return AsBoss(boss).phase_2; },
                .flee_reply = &FleeReply});
  BossPosePort_Set(&SetPose);
}

}  // namespace hm
