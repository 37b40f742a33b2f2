/*
 * Runs a skull barrage through a self-renewing alarm: the enemy refills the player's HP and
 * creates the turn object, whose preparation event sets the time and board size, whose start event
 * arms the alarm, and whose alarm handler makes one skull, turns `dir` and arms the alarm again.
 */
#include "boss/battle_enemy_kalvo.h"

#include "battle/battle_board.h"
#include "battle/battle_events.h"
#include "battle/battle_turn_info.h"
#include "boss/battle_bullet_kalvo.h"
#include "boss/boss_geometry.h"
#include "player/player.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

constexpr double kPlayerHp = 99;
constexpr double kTurnTime = 480;
constexpr double kBoardHalfWidth = 200;
constexpr int kAlarmSkull = 0;
constexpr int kSkullInterval = 4;
constexpr double kSkullStart = 600, kSkullStop = 200;
// Each skull comes from 10 degrees further clockwise.
constexpr double kSkullTurn = -10;

}  // namespace

void battle_enemy_kalvo::OnUserEvent(int index) {
  if (index != ENEMY_EVENT_TURN_PREPARATION_START) return;
  Player_SetHpMax(kPlayerHp);
  Player_SetHp(kPlayerHp);
  rt::Instance_Create<battle_turn_kalvo>(0, 0);
}

void battle_turn_kalvo::DeclareFields(rt::FieldList<battle_turn_kalvo>& fields) {
  RT_FIELDS(fields, dir);
}

void battle_turn_kalvo::OnUserEvent(int index) {
  switch (index) {
    case TURN_EVENT_PREPARATION_START:
      Battle_SetTurnInfo(TURN_INFO_TIME, kTurnTime);
      Battle_SetTurnInfo(TURN_INFO_BOARD_LEFT, kBoardHalfWidth);
      Battle_SetTurnInfo(TURN_INFO_BOARD_RIGHT, kBoardHalfWidth);
      break;
    case TURN_EVENT_START:
      alarm[kAlarmSkull] = 1;
      break;
    default:
      Parent::OnUserEvent(index);
      break;
  }
}

void battle_turn_kalvo::OnAlarm(int index) {
  if (index != kAlarmSkull) return;
  // Read anew for each skull, so the circle follows a board that has moved; without a board the
  // default centre serves.
  const battle_board* board = Battle_GetBoard();
  const double bx = board ? board->x : kBoardDefaultX, by = board ? board->y : kBoardDefaultY;
  const BossVector start = Boss_LengthDir(kSkullStart, dir);
  const BossVector stop = Boss_LengthDir(kSkullStop, dir);
  // Depth 0 and the field defaults: a 30-frame fly-in, a pause of one frame, no hold, white,
  // unscaled, facing 0 until it turns toward the centre.
  if (auto* skull = rt::Instance_Create<battle_bullet_kalvo>(bx + start.x, by + start.y)) {
    skull->depth = 0;
    skull->x_target = bx + stop.x;
    skull->y_target = by + stop.y;
    // Both points lie on one ray from the centre with the stop nearer in, so this direction also
    // points at the centre.
    skull->angle_target = Boss_PointDirection(skull->x, skull->y, skull->x_target, skull->y_target);
  }
  // Outside the `if`, so a skull that could not be made leaves a gap but does not end the chain.
  // From 90 the next directions are 80 and 70; a lap takes 36 skulls, or 144 frames.
  dir += kSkullTurn;
  alarm[kAlarmSkull] = kSkullInterval;
}

}  // namespace hm
