#include "overworld/hint_bgm.h"

#include "core/bgm.h"
#include "runtime/audio/sound.h"

namespace hm {

void hint_bgm::DeclareFields(rt::FieldList<hint_bgm>& fields) {
  RT_FIELDS(fields, bgm_slot, bgm, pitch);
}

// The room's creator sets the fields right after creation; they are read a frame later.
void hint_bgm::OnCreate() { alarm[0] = 1; }

void hint_bgm::OnAlarm(int index) {
  if (index != 0 || !rt::Sound_Exists(bgm)) return;
  if (BGM_IsPlaying(bgm_slot) && BGM_GetAudio(bgm_slot) == bgm) return;
  if (BGM_Play(bgm_slot, bgm, true)) BGM_SetPitch(bgm_slot, pitch);
}

}  // namespace hm
