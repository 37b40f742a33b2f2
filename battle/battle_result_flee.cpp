/*
 * Moves the fleeing soul left until it leaves the room, which starts the fade of screen and music;
 * an alarm then clears the result text and stops the music.
 */
#include "battle/battle_result_flee.h"

#include "battle/battle_dialog.h"
#include "battle/battle_soul.h"
#include "core/bgm.h"
#include "core/fader.h"
#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

NamedSprite g_sprite("spr_battle_soul_flee");
constexpr int kBattleMusicSlot = 5;
constexpr double kRunSpeed = 1.5;
constexpr double kFadeFrames = 18;
// Two frames longer than the 18-frame fade, so the music is stopped only after its volume has had
// time to reach 0.
constexpr int kTextRemovalDelay = 20;

}  // namespace

void battle_result_flee::DeclareFields(rt::FieldList<battle_result_flee>& fields) {
  RT_FIELDS(fields, _ended);
}

void battle_result_flee::OnCreate() {
  depth = kSoulDepth;
  sprite_index = g_sprite.id();
  image_speed = 0.5;
  rt::Audio_Play(rt::Sound_Find("snd_flee"), 0, false);
}

void battle_result_flee::OnStep() { x -= kRunSpeed; }

void battle_result_flee::OnOutsideRoom() {
  // The soul keeps moving after it has left, so this event can come again; without the flag each
  // repeat would set the alarm back to 20 and restart the fades.
  if (_ended) return;
  _ended = true;
  alarm[0] = kTextRemovalDelay;
  if (auto* screen = static_cast<fader*>(rt::Instance_First(OBJ_FADER))) screen->color = 0;
  Fader_Fade(-1, 1, kFadeFrames);
  BGM_SetVolume(kBattleMusicSlot, 0, kFadeFrames);
}

void battle_result_flee::OnAlarm(int index) {
  if (index != 0) return;
  Battle_SetDialog("");
  BGM_Stop(kBattleMusicSlot);
}

}  // namespace hm
