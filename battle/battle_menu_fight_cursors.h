#pragma once
// The aim game of the notebook (two cursors) and the shoes (three): the cursors cross the
// board one behind the other on the same path, the trailing ones after their start delays,
// and each confirm press stops the next cursor still to be dealt with. A cursor that passes
// its miss line (100 pixels before the end of the travel) unpressed is missed and counts as a
// distance of `right` + A/4; the last cursor passing its line after the first one was missed
// makes the whole attack a miss. Once every cursor is dealt with, the damage uses the sum of
// the distances, capped at 150, and the full multiplier within 30 pixels; all cursors hit
// within 9 pixels of the centre add 8 to 12.
//
// The weapons keep each cursor in named fields (tweens move them by name); they hand this
// module a view of those fields. Only the two weapons include this.

#include <array>
#include <span>
#include <string_view>

#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_aim.h"
#include "runtime/objects/instances.h"

namespace hm {

constexpr int kCursorAimMaxCursors = 3;
constexpr double kCursorAimDepth = -601;
constexpr double kCursorAimCloseLimit = 30;
constexpr double kCursorAimDistanceCap = 150;
constexpr double kCursorAimPerfectDistance = 9;
constexpr int kCursorAimAnimTime = 30;
// Start delays of the second and third cursors, uniform whole numbers of frames.
constexpr int kCursorAimDelayMin = 5, kCursorAimDelayMax = 15;
constexpr int kCursorAimDelay2Min = 20, kCursorAimDelay2Max = 30;
// The alarm that removes the aim object (and its bar) once the bar's fade is over.
constexpr int kCursorAimRemoveAlarm = 0;

// One cursor's named fields.
struct AimCursorRef {
  double* x;
  double* alpha;
  double* scale;
  int* color;
  int* ac;  // frames since the cursor was hit, which drive its colour cycle
  bool* missed;
  bool* perfect;
  std::string_view x_field, alpha_field, scale_field;
};

// What the weapon keeps beside its named fields.
struct CursorAimState {
  AimPath path;
  // The distance a missed cursor counts for: the board's right extent + A/4 at creation.
  double miss_distance = 0;
  std::array<bool, kCursorAimMaxCursors> hit{};
  // The sounds of a hit cursor and of an all-perfect attack, found at creation.
  int sound_hit = -1, sound_perfect = -1;
};

struct CursorAimView {
  rt::Instance& aim;
  std::span<const AimCursorRef> cursors;
  int& currenthit;
  bool& input_acceptable;
  CursorAimState& state;
};

// Starts every cursor's travel, cursor k after delays[k] frames (the first at once), and
// shows each cursor as it starts. `dir` is the travel direction already chosen.
void CursorAim_Start(const CursorAimView& view, int dir, std::span<const int> delays);
// One step: the colour cycles, then (while input is accepted) the miss lines, the press and
// the end of the aim, in that order.
void CursorAim_Step(const CursorAimView& view);
bool CursorAim_AllPerfect(const CursorAimView& view);
// The aim events: on 0, after a hit, the hit animation of `anim_type` at the target, tinted
// yellow with the perfect-hit sound when every cursor was perfect; on 2, the bar (`thing`)
// fades and the removal alarm is set.
void CursorAim_UserEvent(const CursorAimView& view, int index, battle_menu_fight* thing,
                         int anim_type);
// The cursors over the board, outside its surface, while the aim object is fully opaque;
// the trailing ones with the second picture until the first cursor is dealt with.
void CursorAim_Draw(const CursorAimView& view);

}  // namespace hm
