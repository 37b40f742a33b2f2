/*
 * Carries out a warp in two stages joined by an alarm. The enter event checks the room, starts the
 * covering fade, locks the player and sets the alarm; Depart then stores landmark and facing in
 * temporary flags, changes room and starts the uncovering fade.
 */
#include "overworld/trigger_warp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/bgm.h"
#include "core/fader.h"
#include "core/flag.h"
#include "core/object_ids.h"
#include "overworld/char_player.h"
#include "runtime/base/debug.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

constexpr int kAlarmDepart = 0;
// The room music.
constexpr int kFieldMusicSlot = 0;

void FadeCover(int color, double target, double time) {
  if (auto* f = static_cast<fader*>(rt::Instance_First(OBJ_FADER))) f->color = color;
  Fader_Fade(-1, target, time);
}

}  // namespace

void trigger_warp::DeclareFields(rt::FieldList<trigger_warp>& fields) {
  RT_FIELDS(fields, target_room, target_landmark, fade_in_time, fade_in_color, fade_out_time,
            fade_out_color, bgm_fade, bgm_fade_time, warp_wait, player_dir);
}

void trigger_warp::OnCreate() {
  trigger::OnCreate();
  // Narrows the base default, any character, to char_id 0.
  user_char = 0;
}

void trigger_warp::OnUserEvent(int index) {
  trigger::OnUserEvent(index);
  if (index != TRIGGER_EVENT_ENTER) return;
  // The base handler has already set _triggered, so a missing room is logged once, not on every
  // step of contact.
  if (!rt::Room_Exists(target_room)) {
    rt::Debug_Log("Attempt to warp to non-existing room " + std::to_string(target_room) + "!");
    return;
  }
  // With the default times this fade takes 20 frames and the alarm is set to 21, so departure
  // follows full cover.
  FadeCover(fade_in_color, 1, fade_in_time);
  Char_SetPlayerLock(PlayerLock::kWarp, false);
  if (bgm_fade) BGM_SetVolume(kFieldMusicSlot, 0, bgm_fade_time);
  // At least one frame, even for times a placed warp sets below 0.
  alarm[kAlarmDepart] = static_cast<int>(std::max(0L, std::lround(fade_in_time + warp_wait))) + 1;
}

void trigger_warp::OnAlarm(int index) {
  if (index == kAlarmDepart) Depart();
}

void trigger_warp::Depart() {
  Flag_Set(FLAG_TEMP, TEMP_WARP_LANDMARK, target_landmark);
  if (const char_player* player = Char_Player()) {
    Flag_Set(FLAG_TEMP, TEMP_WARP_DIR, player_dir == -1 ? player->dir : player_dir);
  }
  if (bgm_fade) BGM_Stop(kFieldMusicSlot);
  rt::Room_Goto(target_room);
  FadeCover(fade_out_color, 0, fade_out_time);
}

}  // namespace hm
