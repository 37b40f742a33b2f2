#include "boss/battle_bullet_kalvo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/battle_soul.h"
#include "boss/boss_geometry.h"
#include "boss/bullet_bone.h"
#include "core/blur_shader.h"
#include "core/camera.h"
#include "core/named_sprite.h"
#include "runtime/audio/audio.h"
#include "runtime/collision/collision.h"
#include "runtime/data/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/sprite.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

NamedSprite g_skull("spr_bullet_kalvo");

constexpr int kAlarmPhase = 0;
constexpr int kAlarmFlicker = 1;

// The fly-in closes this share of the gap per frame times 1 / time_move_in, then a fixed step
// more, and snaps within the snap distance.
constexpr double kApproachShare = 5;
constexpr double kApproachStep = 0.5;
constexpr double kApproachSnap = 1.5;

constexpr int kChargeFrames = 8;
constexpr double kChargeFrameStep = 0.5;
constexpr int kFlickerFrames = 2;
constexpr double kJawOpen = 4, kJawOpenAlt = 5;

constexpr int kSoundPriority = 50;
constexpr double kSoundPitch = 1.2;
constexpr double kRelease2Gain = 0.8;

// A skull this wide or wider shakes the camera when it fires.
constexpr double kShakeScale = 2;

// The recoil: a gentle push for ten frames after time_move_out, then a hard one.
constexpr double kRecoilGentle = 0.5, kRecoilHard = 2;
constexpr int kRecoilGentleFrames = 10;

// The beam grows for nine drawn frames by this times the y-scale, then holds, then fades.
constexpr int kGrowFrames = 10;
constexpr double kGrowStep = 35.0 / 8;
constexpr double kWobblePeriod = 180;
constexpr double kWobbleShare = 4;
const double kFadeFactor = std::sqrt(0.8);
constexpr double kFadeAlphaStep = 0.05;
constexpr double kFadedWidth = 2;

// Where the lines start and end, ahead of the skull along its facing, in multiples of the
// x-scale (starts) or pixels (the far end).
constexpr double kBeamStart = 35;
constexpr double kBeamReach = 1200;
constexpr double kRootBack = -35, kRootEnd = 25, kRoot2End = 30;
constexpr double kRootShare = 2, kRoot2Share = 1.25;
constexpr double kJitter = 2;

// Hurts while this opaque and this wide. The opacity falls by 0.05 steps from 1, and four
// steps must still count, so the test allows for the rounding of those steps.
constexpr double kHurtAlpha = 0.8 - 1e-9;
constexpr double kHurtWidth = 2;
// Lines at c / 10 of the width for c = 0 to 5 on either side: the middle half.
constexpr int kHurtLines = 6;
constexpr double kHurtLineShare = 10;

// Moves `value` toward `target`: a share of the gap, a fixed step more, a snap when close.
void Approach(double& value, double target, double share) {
  value += (target - value) * share;
  const double gap = target - value;
  if (gap > 0) value += std::min(kApproachStep, gap);
  if (gap < 0) value -= std::min(kApproachStep, -gap);
  if (std::abs(target - value) < kApproachSnap) value = target;
}

// Stops every playback of the sound, then starts it once at the pitch and gain.
void Replay(int sound, double gain) {
  if (sound < 0) return;
  rt::Audio_StopSound(sound);
  const int handle = rt::Audio_Play(sound, kSoundPriority, false);
  rt::Audio_SetPitch(handle, kSoundPitch);
  if (gain != 1) rt::Audio_SetGain(handle, gain);
}

}  // namespace

void battle_bullet_kalvo::DeclareFields(rt::FieldList<battle_bullet_kalvo>& fields) {
  RT_FIELDS(fields, x_target, y_target, angle_target, time_move_in, time_pause, time_stay,
            time_move_out, blend, charge_sound, release_sound, state, timer, exit_delay, e,
            beam_scale, beam_sin, beam_siner, beam_alpha, destroy);
}

void battle_bullet_kalvo::OnCreate() {
  Parent::OnCreate();
  depth = kKalvoDepth;
  sprite_index = g_skull.id();
  image_speed = 0;
  sound_charge_ = rt::Sound_Find("snd_kalvo_charge");
  sound_release_ = rt::Sound_Find("snd_kalvo_release");
  sound_release_2_ = rt::Sound_Find("snd_kalvo_release_2");
}

int battle_bullet_kalvo::TintColor() const {
  if (blend == KALVO_BLEND_BLUE) return BONE_BLUE;
  if (blend == KALVO_BLEND_ORANGE) return BONE_ORANGE;
  return BONE_WHITE;
}

void battle_bullet_kalvo::OnAlarm(int index) {
  if (index == kAlarmPhase) {
    state += 1;
    if (state != KALVO_STATE_FIRE) return;
    // The frame blurs as the beam comes out; a newer beam's blur replaces an older one's.
    rt::Instance_DestroySelector(blur_shader::kType);
    if (auto* blur = rt::Instance_Create<blur_shader>(0, 0)) {
      blur->var_blur_amount = image_yscale;
      blur->duration = time_stay;
    }
  } else if (index == kAlarmFlicker) {
    image_index = image_index != kJawOpenAlt ? kJawOpenAlt : kJawOpen;
    alarm[kAlarmFlicker] = kFlickerFrames;
  }
}

void battle_bullet_kalvo::MoveIn() {
  if (charge_sound) {
    Replay(sound_charge_, 1);
    charge_sound = false;
  }
  // A fly-in of no frames would divide by zero; such a skull arrives at once.
  if (timer <= time_move_in && time_move_in > 0) {
    const double share = kApproachShare / time_move_in;
    Approach(x, x_target, share);
    Approach(y, y_target, share);
    Approach(image_angle, angle_target, share);
    timer += 1;
  }
  if (timer >= time_move_in) {
    x = x_target;
    y = y_target;
    image_angle = angle_target;
    timer = 0;
    state = KALVO_STATE_PAUSE;
    alarm[kAlarmPhase] = time_pause <= 0 ? 1 : static_cast<int>(std::ceil(time_pause));
  }
}

void battle_bullet_kalvo::Fire() {
  SetDirection(image_angle - 180);
  const bool first = timer == 0;
  if (first && image_yscale >= kShakeScale) Camera_Shake(10, 10, 1, 1, true, true);
  timer += 1;
  exit_delay += 1;
  e += speed();
  if (exit_delay >= time_move_out + kRecoilGentleFrames) {
    SetSpeed(speed() + kRecoilHard);
  } else if (exit_delay >= time_move_out) {
    SetSpeed(speed() + kRecoilGentle);
  }
  if (first && release_sound) {
    Replay(sound_release_, 1);
    Replay(sound_release_2_, kRelease2Gain);
    release_sound = false;
  }

  if (timer < kGrowFrames) {
    beam_scale += kGrowStep * image_yscale;
  } else if (timer < kGrowFrames + time_stay) {
    if (beam_sin == kWobblePeriod) beam_sin = 0;
    beam_sin += 1;
    beam_siner = std::sin(beam_sin / std::numbers::pi) * beam_scale / kWobbleShare;
  } else {
    beam_scale *= kFadeFactor;
    beam_sin *= kFadeFactor;
    beam_alpha -= kFadeAlphaStep;
    if (beam_scale + beam_sin <= kFadedWidth) destroy = true;
  }

  DrawBeam();
  if (beam_alpha < kHurtAlpha || beam_scale <= kHurtWidth) return;
  for (int hit = BeamLinesTouching(); hit > 0; --hit) Battle_CallSoulEventHurt();
}

void battle_bullet_kalvo::DrawBeam() const {
  const double jx = rt::Random_Real(kJitter) - rt::Random_Real(kJitter);
  const double jy = rt::Random_Real(kJitter) - rt::Random_Real(kJitter);
  auto line = [&](double from, double to, double width) {
    const BossVector a = Boss_LengthDir(from, image_angle), b = Boss_LengthDir(to, image_angle);
    rt::Draw_Line(x + jx + a.x, y + jy + a.y, x + jx + b.x, y + jy + b.y, width);
  };
  rt::Draw_SetColor(TintColor());
  rt::Draw_SetAlpha(beam_alpha);
  line(kBeamStart * image_xscale, kBeamReach + e, BeamWidth());
  line(kRootBack * image_xscale, kRootEnd * image_xscale, beam_scale / kRootShare + beam_siner);
  line(kRootBack * image_xscale, kRoot2End * image_xscale, beam_scale / kRoot2Share + beam_siner);
  rt::Draw_SetAlpha(1);
}

int battle_bullet_kalvo::BeamLinesTouching() const {
  const battle_soul* soul = Battle_GetSoul();
  if (!soul) return 0;
  const BossVector start = Boss_LengthDir(kBeamStart * image_xscale, image_angle);
  const BossVector end = Boss_LengthDir(kBeamReach + e, image_angle);
  const BossVector across = Boss_LengthDir(1, image_angle + 90);
  const double half = BeamWidth() / 2;
  int touching = 0;
  for (int c = 0; c < kHurtLines; ++c) {
    const double d = half * (c / kHurtLineShare);
    auto touches = [&](double side) {
      const double ox = x + across.x * d * side, oy = y + across.y * d * side;
      return rt::Collision_LineTouches(*soul, ox + start.x, oy + start.y, ox + end.x, oy + end.y);
    };
    if (touches(1) || touches(-1)) ++touching;
  }
  return touching;
}

void battle_bullet_kalvo::OnDraw() {
  if (state == KALVO_STATE_MOVE_IN) MoveIn();
  // The pause waits for alarm 0.
  if (state == KALVO_STATE_CHARGE_START) {
    state = KALVO_STATE_CHARGE;
    alarm[kAlarmPhase] = kChargeFrames;
    alarm[kAlarmFlicker] = kChargeFrames;
  }
  if (state == KALVO_STATE_CHARGE) image_index += kChargeFrameStep;
  if (state == KALVO_STATE_FIRE) Fire();
  image_blend = TintColor();
  image_alpha = 1;
  DrawSelf();
}

void battle_bullet_kalvo::OnEndStep() {
  if (!destroy) return;
  const rt::Sprite* picture = rt::Sprite_Get(sprite_index);
  const double w = picture ? picture->width * std::abs(image_xscale) : 0;
  const double h = picture ? picture->height * std::abs(image_yscale) : 0;
  const bool outside = x < -w || x > rt::Room_Width() + w || y < -h || y > rt::Room_Height() + h;
  if (!outside) return;
  SetSpeed(0);
  if (exit_delay >= time_move_out) rt::Instance_Destroy(this);
}

battle_bullet_kalvo* MakeKalvo(double x, double y, double x_target, double y_target, double angle,
                               double angle_target, double time_pause, double yscale, double xscale,
                               double time_stay, double time_move_in, int blend, bool charge_sound,
                               bool release_sound) {
  auto* skull = rt::Instance_CreateDepth<battle_bullet_kalvo>(x, y, kKalvoDepth);
  if (!skull) return nullptr;
  skull->x_target = x_target;
  skull->y_target = y_target;
  skull->image_angle = angle;
  skull->angle_target = angle_target;
  skull->time_pause = time_pause;
  skull->image_yscale = yscale;
  skull->image_xscale = xscale;
  skull->time_stay = time_stay;
  skull->time_move_in = time_move_in;
  skull->blend = blend;
  skull->charge_sound = charge_sound;
  skull->release_sound = release_sound;
  return skull;
}

}  // namespace hm
