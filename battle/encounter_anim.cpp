#include "battle/encounter_anim.h"

#include "battle/exclamation.h"
#include "core/anim.h"
#include "core/bgm.h"
#include "core/fader.h"
#include "core/named_sprite.h"
#include "core/object_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/data/random.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "text/character_port.h"

namespace hm {
namespace {

constexpr int kFlashCount = 3;
// Frames at the quick pace; a normal encounter takes twice as long.
constexpr int kFlashFrames = 2;
constexpr int kFlightFrames = 15;
constexpr int kEnterFrames = 20;
// The mark lasts 30 frames and up to 10 more.
constexpr int kMarkFrames = 30;
constexpr int kMarkExtraFrames = 10;
constexpr int kFadeInFrames = 20;
// From the top of the player's image down to where its soul sits, in field pixels.
constexpr double kSoulBelowHead = 17;
// Field pixels to screen pixels.
constexpr double kFieldScale = 2;

NamedSprite g_soul("spr_battle_soul_red");

// The field player lives in the overworld, above this layer, and is reached through the
// character port; nullptr while there is none.
rt::Instance* FieldPlayer() {
  auto player = CharacterPort_Get().player;
  return player ? player() : nullptr;
}

void SetPlayerFrozen(bool frozen) {
  if (auto lock = CharacterPort_Get().set_player_encounter_lock) lock(!frozen);
}

double PlayerHeight(const rt::Instance& player) {
  const rt::Sprite* sprite = rt::Sprite_Get(player.sprite_index);
  return sprite ? sprite->height * player.image_yscale : 0;
}

double CameraX() {
  const rt::Instance* cam = rt::Instance_First(OBJ_CAMERA);
  return cam ? cam->x : 0;
}

double CameraY() {
  const rt::Instance* cam = rt::Instance_First(OBJ_CAMERA);
  return cam ? cam->y : 0;
}

void Play(int sound) {
  if (rt::Sound_Exists(sound)) rt::Audio_Play(sound, 0, false);
}

}  // namespace

void encounter_anim::DeclareFields(rt::FieldList<encounter_anim>& fields) {
  RT_FIELDS(fields, _encounter, _exclam, _quick, _soul_x, _soul_y, _draw_soul, _draw_soul_x,
            _draw_soul_y, _draw_player, _draw_black, _flash);
}

void encounter_anim::OnCreate() {
  depth = kEncounterAnimDepth;
  sound_mark_ = rt::Sound_Find("snd_exclamation");
  sound_flash_ = rt::Sound_Find("snd_noise");
  sound_fly_ = rt::Sound_Find("snd_encounter_soul_move");
  SetPlayerFrozen(true);
  Next(Phase::kMark, 1);
}

// The four alarm steps of the animation run on one alarm, each phase naming the next and its
// delay, so the current phase is always readable in one field.
void encounter_anim::Next(Phase phase, int frames) {
  phase_ = phase;
  alarm[0] = frames;
}

void encounter_anim::OnAlarm(int index) {
  if (index != 0) return;
  switch (phase_) {
    case Phase::kMark:
      ShowMark();
      break;
    case Phase::kBlack:
      BlackOut();
      break;
    case Phase::kFlash:
      FlashOrFly();
      break;
    case Phase::kEnter:
      EnterBattle();
      break;
  }
}

void encounter_anim::ShowMark() {
  const rt::Instance* player = FieldPlayer();
  if (!player || !Encounter_IsExists(_encounter)) {
    rt::Instance_Destroy(this);
    return;
  }
  if (!_exclam) {
    Next(Phase::kBlack, 1);
    return;
  }
  const int time = kMarkFrames + rt::Random_Int(kMarkExtraFrames);
  if (auto* mark = rt::Instance_Create<exclamation>(player->x, player->y - PlayerHeight(*player))) {
    mark->time = time;
  }
  Play(sound_mark_);
  Next(Phase::kBlack, time);
}

void encounter_anim::BlackOut() {
  _draw_black = true;
  _draw_player = true;
  if (const rt::Instance* player = FieldPlayer()) {
    _draw_soul_x = (player->x - CameraX()) * kFieldScale;
    _draw_soul_y = (player->y - PlayerHeight(*player) + kSoulBelowHead - CameraY()) * kFieldScale;
  }
  if (Encounter_IsPauseBGM(_encounter)) BGM_Pause(kEncounterFieldMusicSlot);
  Next(Phase::kFlash, 1);
}

// The soul shows, hides, shows, hides and shows; then it flies to its battle place.
void encounter_anim::FlashOrFly() {
  if (_flash < kFlashCount) {
    _draw_soul = !_draw_soul;
    if (_draw_soul) {
      ++_flash;
      Play(sound_flash_);
    }
    Next(Phase::kFlash, kFlashFrames * Pace());
    return;
  }
  _draw_player = false;
  _draw_soul = true;
  const double frames = kFlightFrames * Pace();
  Anim_Create(id(), "_draw_soul_x", TWEEN_LINEAR, EASE_IN, _draw_soul_x, _soul_x - _draw_soul_x,
              frames);
  Anim_Create(id(), "_draw_soul_y", TWEEN_LINEAR, EASE_IN, _draw_soul_y, _soul_y - _draw_soul_y,
              frames);
  Play(sound_fly_);
  Next(Phase::kEnter, kEnterFrames * Pace());
}

void encounter_anim::EnterBattle() {
  if (auto* f = static_cast<fader*>(rt::Instance_First(OBJ_FADER))) f->color = rt::kColorBlack;
  Fader_Fade(1, 0, kFadeInFrames);
  Encounter_Start(_encounter, false);
  rt::Instance_Destroy(this);
}

void encounter_anim::OnCleanUp() { SetPlayerFrozen(false); }

void encounter_anim::OnDrawGui() {
  const int old_color = rt::Draw_GetColor();
  const double old_alpha = rt::Draw_GetAlpha();
  if (_draw_black) {
    rt::Draw_SetAlpha(1);
    rt::Draw_SetColor(rt::kColorBlack);
    rt::Draw_Rectangle(0, 0, 639, 479);
  }
  if (_draw_player) {
    if (const rt::Instance* p = FieldPlayer()) {
      rt::Draw_SpriteExt(p->sprite_index, p->image_index, (p->x - CameraX()) * kFieldScale,
                         (p->y - CameraY()) * kFieldScale, kFieldScale, kFieldScale, p->image_angle,
                         p->image_blend, p->image_alpha);
    }
  }
  if (_draw_soul) {
    rt::Draw_SpriteExt(g_soul.id(), 0, _draw_soul_x, _draw_soul_y, 1, 1, 0, rt::kColorWhite, 1);
  }
  rt::Draw_SetColor(old_color);
  rt::Draw_SetAlpha(old_alpha);
}

}  // namespace hm
