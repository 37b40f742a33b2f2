#include "battle/gameover.h"

#include "battle/gameover_header.h"
#include "battle/gameover_shard.h"
#include "core/bgm.h"
#include "core/fader.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/named_sprite.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/data/text_file.h"
#include "runtime/rooms/room.h"
#include "text/object_ids.h"

namespace hm {
namespace {

NamedSprite g_heart("spr_battle_soul_red");
NamedSprite g_broken_heart("spr_battle_soul_break");

constexpr int kMusicSlot = 0;
constexpr double kMusicPitch = 0.95;
constexpr double kMusicFadeOutFrames = 135;
constexpr double kFadeInFrames = 20;
constexpr int kShardCount = 6;
constexpr int kSaveSlot = 0;
// Frames from the screen's start to the break, from the break to the shards, and from the
// shards to the music and the title.
constexpr int kBreakDelay = 40;
constexpr int kShatterDelay = 80;
constexpr int kTitleDelay = 80;

void Play(int sound) {
  if (sound >= 0) rt::Audio_Play(sound, 0, false);
}

}  // namespace

void gameover::DeclareFields(rt::FieldList<gameover>& fields) {
  RT_FIELDS(fields, check, checkGMOver, _mode);
}

void gameover::OnCreate() {
  // The soul's screen position at death.
  x = Flag_GetNumber(FLAG_TEMP, TEMP_DEATH_X);
  y = Flag_GetNumber(FLAG_TEMP, TEMP_DEATH_Y);
  _old_name = Player_GetName();
  rt::Audio_StopAll();
  sprite_index = g_heart.id();
  image_index = 0;
  image_speed = 0;
  sound_break_0_ = rt::Sound_Find("snd_break_0");
  sound_break_1_ = rt::Sound_Find("snd_break_1");
  music_ = rt::Sound_Find("bgm_gameover");
  alarm[0] = kBreakDelay;
}

void gameover::OnAlarm(int index) {
  switch (index) {
    case 0:
      sprite_index = g_broken_heart.id();
      image_index = 0;
      Play(sound_break_0_);
      alarm[1] = kShatterDelay;
      break;
    case 1:
      visible = false;
      for (int i = 0; i < kShardCount; ++i) rt::Instance_Create<gameover_shard>(x, y);
      Play(sound_break_1_);
      alarm[2] = kTitleDelay;
      break;
    case 2:
      BGM_Play(kMusicSlot, music_, true);
      BGM_SetPitch(kMusicSlot, kMusicPitch);
      header = rt::Instance_Cast<gameover_header>(rt::Instance_First(OBJ_GAMEOVER_HEADER));
      if (!header) {
        header = rt::Instance_Create<gameover_header>(kGameoverHeaderX, kGameoverHeaderY);
        if (header) header->ready = 1;
      }
      break;
    default:
      break;
  }
}

void gameover::OnStep() {
  if (check && !rt::Instance_Exists(OBJ_TEXT_TYPER)) {
    if (gameover_header* title = header.get()) title->ready = 0;
    // Asked again on every step, each time from where the fade has got to.
    BGM_SetVolume(kMusicSlot, 0, kMusicFadeOutFrames);
  }
  if (checkGMOver) Restart();
}

// Everything set here is what the next start begins with as well: a restart rebuilds the flag
// tables, the music and the fader from their launch defaults. The save is loaded all the same,
// as the screen promises, and the title menu's continue reads the files again.
void gameover::Restart() {
  const bool saved = rt::File_Exists(Flag_GetSavePath(FLAG_INFO));
  if (saved) Player_Load(kSaveSlot);
  BGM_Stop(kMusicSlot);
  if (!saved) Player_SetName(_old_name);
  global::_death_reset = true;
  if (auto* screen = rt::Instance_Cast<fader>(rt::Instance_First(OBJ_FADER))) {
    screen->color = 0;
    screen->alpha = 1;
  }
  Fader_Fade(1, 0, kFadeInFrames);
  BGM_Resume(kMusicSlot);
  BGM_SetVolume(kMusicSlot, 0);
  if (!saved) Player_SetHp(Player_GetHpMax());
  rt::Game_Restart();
}

gameover* Gameover_Get() { return rt::Instance_Cast<gameover>(rt::Instance_First(OBJ_GAMEOVER)); }

}  // namespace hm
