/*
 * Runs one attack from the turn events, an alarm and the step. The preparation event writes the
 * turn's time and board size to the turn-info table, the start event creates two bullets and sets
 * the alarm, and the alarm adds the third. Each step advances one shared angle, from which
 * PlaceBullets derives every bullet's position, so the bullets stay level with each other.
 */
#include "battle/battle_turn_simple.h"

#include <cmath>
#include <numbers>

#include "battle/battle_board.h"
#include "battle/battle_events.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"

namespace hm {
namespace {

constexpr double kTurnTime = 480;
constexpr double kBoardHalfWidth = 120;
constexpr int kLateBulletDelay = 120;
constexpr double kAngleStep = 2;
constexpr double kSwing = 120;
constexpr double kBulletScale = 1.5;
// Horizontal places of the bullets relative to the board centre.
constexpr double kInsideOffsetX = -60;
constexpr double kOutsideOffsetX = 60;
constexpr double kOutsideLateOffsetX = 2;

double Sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180); }

// Places a bullet at (board x + offset, board y - swing), scaled and turned.
void Place(battle_bullet* bullet, const battle_board& board, double offset_x, double swing,
           double angle) {
  // The late bullet is unset until the alarm, and the others may already be gone.
  if (!bullet) return;
  bullet->x = board.x + offset_x;
  bullet->y = board.y - swing;
  bullet->image_xscale = kBulletScale;
  bullet->image_yscale = kBulletScale;
  bullet->image_angle = angle;
}

// The position 0, 0 is provisional; callers run PlaceBullets straight afterwards.
battle_bullet* CreateBullet(int type) { return rt::Instance_Create<battle_bullet>(0, 0, type); }

}  // namespace

void battle_turn_simple::DeclareFields(rt::FieldList<battle_turn_simple>& fields) {
  RT_FIELDS(fields, angle);
}

void battle_turn_simple::OnUserEvent(int index) {
  switch (index) {
    case TURN_EVENT_PREPARATION_START:
      Battle_SetTurnInfo(TURN_INFO_TIME, kTurnTime);
      Battle_SetTurnInfo(TURN_INFO_BOARD_LEFT, kBoardHalfWidth);
      Battle_SetTurnInfo(TURN_INFO_BOARD_RIGHT, kBoardHalfWidth);
      break;
    case TURN_EVENT_START:
      _bullet_inside = CreateBullet(OBJ_BATTLE_BULLET_SIMPLE_INSIDE);
      _bullet_outside = CreateBullet(OBJ_BATTLE_BULLET_SIMPLE_OUTSIDE);
      alarm[0] = kLateBulletDelay;
      PlaceBullets();
      break;
    default:
      // The base class handles the end event by destroying this turn, so it has to be passed on.
      battle_turn::OnUserEvent(index);
      break;
  }
}

void battle_turn_simple::OnAlarm(int index) {
  if (index != 0) return;
  _bullet_outside_late = CreateBullet(OBJ_BATTLE_BULLET_SIMPLE_OUTSIDE);
  PlaceBullets();
}

void battle_turn_simple::OnStep() {
  // This also runs before the start event, so the bullets need not begin at angle 0.
  angle += kAngleStep;
  PlaceBullets();
  // Outside the turn state this is refused, so the preparation (before any bullet exists)
  // passes untouched.
  if (!_bullet_inside && !_bullet_outside) Battle_EndTurn();
}

void battle_turn_simple::PlaceBullets() {
  const battle_board* board = Battle_GetBoard();
  if (!board) return;
  // At angle 30 the sine is 0.5, so the swing is 60 and the bullets sit 60 pixels above the
  // board's centre.
  const double swing = kSwing * Sin(angle);
  Place(_bullet_inside.get(), *board, kInsideOffsetX, swing, angle);
  // The negated angle makes this bullet spin against the other two.
  Place(_bullet_outside.get(), *board, kOutsideOffsetX, swing, -angle);
  Place(_bullet_outside_late.get(), *board, kOutsideLateOffsetX, swing, angle);
}

}  // namespace hm
