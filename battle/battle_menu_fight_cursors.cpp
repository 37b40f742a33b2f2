/*
 * Runs an aim game with several cursors, each settled by a press or by crossing its miss line.
 * CursorAim_Start has to run before CursorAim_Step, which reads the path stored there. currenthit
 * is the next cursor a press will stop; when it reaches the cursor count, Finish adds up the
 * distances and reports one damage value, while TotalMiss is the other way out. Both clear
 * input_acceptable, which ends the judging but lets the colours of hit cursors go on changing.
 */
#include "battle/battle_menu_fight_cursors.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_board.h"
#include "battle/battle_events.h"
#include "core/anim.h"
#include "core/input.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/data/random.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"

namespace hm {
namespace {

constexpr int kMissFadeFrames = 15;
constexpr int kTotalMissFadeFrames = 5;
constexpr int kHitFadeFrames = 30;
constexpr double kHitScale = 3;
constexpr int kHitGrowFrames = 90;
constexpr int kColorFrames = 5;
constexpr int kPerfectBonusMin = 8, kPerfectBonusMax = 12;

constexpr int kCyan = rt::Color_Make(0, 255, 255);
constexpr std::array<int, 3> kPerfectCycle{rt::kColorYellow, kCyan, rt::kColorRed};
constexpr std::array<int, 2> kOrdinaryCycle{kCyan, rt::kColorRed};

// With 5 frames a colour, a perfect hit is yellow for frames 0 to 4, cyan for 5 to 9, red for 10
// to 14 and then yellow again; an ordinary one swaps cyan and red.
int CycleColor(bool perfect, int frames) {
  const int step = frames / kColorFrames;
  return perfect ? kPerfectCycle[static_cast<size_t>(step) % kPerfectCycle.size()]
                 : kOrdinaryCycle[static_cast<size_t>(step) % kOrdinaryCycle.size()];
}

// Fades the cursor from its opacity now to 0, replacing any opacity tween it had.
void FadeOut(const CursorAimView& v, const AimCursorRef& c, int frames) {
  Anim_Destroy(v.aim.id(), c.alpha_field);
  Anim_Create(v.aim.id(), c.alpha_field, TWEEN_LINEAR, EASE_IN, *c.alpha, -*c.alpha, frames);
}

void StepColors(const CursorAimView& v) {
  for (size_t k = 0; k < v.cursors.size(); ++k) {
    if (!v.state.hit[k]) continue;
    const AimCursorRef& c = v.cursors[k];
    ++*c.ac;
    *c.color = CycleColor(*c.perfect, *c.ac);
  }
}

void MarkMissed(const CursorAimView& v, size_t k) {
  const AimCursorRef& c = v.cursors[k];
  // The travel tween is left running, so the cursor moves on while it fades; Finish therefore
  // charges a fixed distance for it.
  FadeOut(v, c, kMissFadeFrames);
  *c.missed = true;
  v.currenthit = static_cast<int>(k) + 1;
}

// The last cursor passed its line after the first one was missed: no cursor can save the
// attack any more.
void TotalMiss(const CursorAimView& v) {
  for (const AimCursorRef& c : v.cursors) {
    Anim_Destroy(v.aim.id(), c.alpha_field);
    Anim_Destroy(v.aim.id(), c.scale_field);
  }
  // Comes before the loop below because FadeOut starts from the current opacity, which is 0 after
  // that loop.
  FadeOut(v, v.cursors.back(), kTotalMissFadeFrames);
  // The fade started above writes from the next frame on, from the opacity it started with.
  for (const AimCursorRef& c : v.cursors) *c.alpha = 0;
  v.input_acceptable = false;
  MenuFight_Miss();
}

void Hit(const CursorAimView& v, size_t k) {
  const AimCursorRef& c = v.cursors[k];
  // Without its tween the cursor stays where the press caught it, and Finish measures that
  // position later.
  Anim_Destroy(v.aim.id(), c.x_field);
  FadeOut(v, c, kHitFadeFrames);
  Anim_Destroy(v.aim.id(), c.scale_field);
  // The growth outlasts the fade: after 30 of its 90 frames the scale is about 1.67 and the cursor
  // is already invisible.
  Anim_Create(v.aim.id(), c.scale_field, TWEEN_LINEAR, EASE_IN, 1, kHitScale - 1, kHitGrowFrames);
  *c.perfect = std::abs(*c.x - v.aim.x) <= kCursorAimPerfectDistance;
  *c.ac = 0;
  *c.color = CycleColor(*c.perfect, 0);
  v.state.hit[k] = true;
  v.currenthit = static_cast<int>(k) + 1;
  rt::Audio_Play(v.state.sound_hit, 0, false);
}

void Finish(const CursorAimView& v) {
  double distance = 0;
  for (const AimCursorRef& c : v.cursors) {
    distance += *c.missed ? v.state.miss_distance : std::abs(*c.x - v.aim.x);
  }
  distance = std::min(distance, kCursorAimDistanceCap);
  const double bonus =
      CursorAim_AllPerfect(v) ? rt::Random_RangeInt(kPerfectBonusMin, kPerfectBonusMax) : 0;
  // currenthit stays at the cursor count, so without this each later step would roll the damage
  // again.
  v.input_acceptable = false;
  MenuFight_Hit(MenuFight_RollDamage(distance, kCursorAimCloseLimit, 1, bonus), kCursorAimAnimTime);
}

}  // namespace

void CursorAim_Start(const CursorAimView& v, int dir, std::span<const int> delays) {
  v.state.path = MenuFight_Path(v.aim, dir);
  v.state.sound_hit = rt::Sound_Find("snd_multihit");
  v.state.sound_perfect = rt::Sound_Find("snd_perfecthit");
  const battle_board* board = Battle_GetBoard();
  // A missed cursor costs about as much as one stopped at the board's edge: 286.5 for a right
  // extent of 283 and a 14 pixel cursor.
  v.state.miss_distance = (board ? board->right : kBoardDefaultRight) + MenuFight_CursorWidth() / 4;
  for (size_t k = 0; k < v.cursors.size(); ++k) {
    const AimCursorRef& c = v.cursors[k];
    const double delay = k < delays.size() ? delays[k] : 0;
    MenuFight_StartTravel(v.aim, c.x_field, c.x, v.state.path, delay);
    if (delay <= 0) {
      *c.alpha = 1;
    } else {
      // A zero-length tween after the delay: the cursor shows up as it starts to move.
      Anim_Create(v.aim.id(), c.alpha_field, TWEEN_LINEAR, EASE_IN, 0, 1, 0, delay);
    }
  }
}

void CursorAim_Step(const CursorAimView& v) {
  StepColors(v);
  if (!v.input_acceptable) return;
  // At least one cursor is required, since size() - 1 would wrap around for none.
  const size_t last = v.cursors.size() - 1;
  const AimPath& path = v.state.path;
  // The miss lines come before the press, so a press on the frame a cursor crosses its line
  // is too late for it.
  if (!v.state.hit[last] && path.ReachedMissLine(*v.cursors[last].x)) {
    // The first and last cursors decide this: a hit on one between them does not prevent the total
    // miss.
    if (*v.cursors[0].missed) {
      TotalMiss(v);
      return;
    }
    MarkMissed(v, last);
  }
  for (size_t k = 0; k < last; ++k) {
    const AimCursorRef& c = v.cursors[k];
    if (!*c.missed && !v.state.hit[k] && path.ReachedMissLine(*c.x)) MarkMissed(v, k);
  }
  // A press stops the next cursor still to be dealt with, one cursor per press.
  if (Input_IsPressed(INPUT_CONFIRM) && v.currenthit >= 0 &&
      v.currenthit < static_cast<int>(v.cursors.size())) {
    Hit(v, static_cast<size_t>(v.currenthit));
  }
  // Checked after the miss lines and the press, so whichever settles the last cursor ends the aim
  // in the same step.
  if (v.currenthit == static_cast<int>(v.cursors.size())) Finish(v);
}

bool CursorAim_AllPerfect(const CursorAimView& v) {
  return std::all_of(v.cursors.begin(), v.cursors.end(),
                     [](const AimCursorRef& c) { return *c.perfect; });
}

void CursorAim_UserEvent(const CursorAimView& v, int index, battle_menu_fight* thing,
                         int anim_type) {
  if (index == FIGHT_EVENT_ANIM_START && Battle_GetMenuFightDamage() >= 0) {
    rt::Instance* anim = rt::Instance_Create(MenuFight_TargetX(), MenuFight_TargetY(), anim_type);
    if (anim && CursorAim_AllPerfect(v)) {
      anim->image_blend = rt::kColorYellow;
      rt::Audio_Play(v.state.sound_perfect, 0, false);
    }
  } else if (index == FIGHT_EVENT_MENU_END) {
    if (thing) MenuFight_StartFade(*thing);
    v.aim.alarm[kCursorAimRemoveAlarm] = kAimFadeFrames;
  }
}

// Sets no surface itself, so the caller has to choose the drawing target first.
void CursorAim_Draw(const CursorAimView& v) {
  if (v.aim.image_alpha != 1) return;
  const int sprite = MenuFight_CursorSprite();
  for (size_t k = 0; k < v.cursors.size(); ++k) {
    const AimCursorRef& c = v.cursors[k];
    // Trailing cursors show frame 1 until the first one has been dealt with; from then on all show
    // frame 0.
    const double frame = k > 0 && v.currenthit == 0 ? 1 : 0;
    rt::Draw_SpriteExt(sprite, frame, *c.x, v.aim.y, *c.scale, *c.scale, 0, *c.color, *c.alpha);
  }
}

}  // namespace hm
