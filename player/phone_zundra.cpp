/*
 * Answers a call by starting the ring sound and the pack's dialog text, then passes every event to
 * phone::OnUserEvent, which must come last because it destroys the contact on a call.
 */
#include "player/phone_zundra.h"

#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "text/dialog.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {

void phone_zundra::OnCreate() { _name = Lang_GetString(kLangPhoneZundraName); }

void phone_zundra::OnUserEvent(int index) {
  if (index == PHONE_EVENT_CALL) {
    const int ring = rt::Sound_Find("snd_phone_call");
    if (rt::Sound_Exists(ring)) rt::Audio_Play(ring, 0, false);
    Dialog_Add(Lang_GetString(kLangPhoneZundraCall));
    Dialog_Start();
  }
  phone::OnUserEvent(index);
}

}  // namespace hm
