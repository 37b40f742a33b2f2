#include "boss/battle_turn_murrik_1.h"

#include "battle/battle_events.h"
#include "battle/battle_soul.h"
#include "battle/battle_state.h"
#include "battle/battle_turn_info.h"
#include "boss/battle_enemy_simple.h"
#include "boss/boss_story_log.h"
#include "boss/boss_variant.h"
#include "boss/murrik_schedule.h"
#include "core/globals.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

constexpr int kSoulUnchanged = -1;
// The middle board's turns lift the boss (and the newer variant's parts) a little.
constexpr double kRaisedBossY = 75;
constexpr int kAlarmLowBoard = 1;
constexpr int kLowBoardDelay = 10;

// What the preparation of each story step sets up.
struct Preparation {
  int first, last;
  MurrikBoard board;
  int soul = kSoulUnchanged;
  // The boss goes up to kRaisedBossY (the vanilla one to `raised_y_vanilla`), and the board
  // goes low after kLowBoardDelay frames.
  bool raised = false;
  double raised_y_vanilla = kRaisedBossY;
  // The farewell turn: the whole-body boss, sweating, without his phase-two parts.
  bool ending = false;
};

constexpr Preparation kPreparations[] = {
    {0, 18, MurrikBoard::kSquare},
    {19, 22, MurrikBoard::kWide, OBJ_BATTLE_SOUL_BLUE},
    {23, 23, MurrikBoard::kWide, OBJ_BATTLE_SOUL_RED},
    {24, 28, MurrikBoard::kWide, OBJ_BATTLE_SOUL_BLUE},
    // The falling-block attacks set the blue soul during the turn.
    {29, 30, MurrikBoard::kSquare},
    {31, 32, MurrikBoard::kWide, OBJ_BATTLE_SOUL_BLUE},
    {33, 34, MurrikBoard::kMiddle, OBJ_BATTLE_SOUL_BLUE, true},
    {35, 35, MurrikBoard::kMiddle, OBJ_BATTLE_SOUL_RED, true, 70},
    {36, 36, MurrikBoard::kMiddle},
    {37, 37, MurrikBoard::kMiddle, OBJ_BATTLE_SOUL_BLUE, true},
    {38, 38, MurrikBoard::kSquare, OBJ_BATTLE_SOUL_RED, false, kRaisedBossY, true},
};

// A step that is no story step is prepared as a talking one.
const Preparation& PreparationOf(int step) {
  for (const Preparation& p : kPreparations) {
    if (step >= p.first && step <= p.last) return p;
  }
  return kPreparations[0];
}

// The story step, or -1 without a boss (which then gets the talking turn).
int StoryStep(const battle_enemy_simple* boss) { return boss ? boss->_turn : -1; }

void Observe(const battle_enemy_simple* boss) {
  if (boss) BossStoryLog_Observe(boss->_turn, boss->phase_2);
}

void PrepareEnding(battle_enemy_simple& boss) {
  const BossVariant& v = BossVariant_Current();
  for (int type : {v.torso_type, v.head_type, v.legs_type}) rt::Instance_DestroySelector(type);
  boss.sprite_index = BossVariant_BodySprite(v, 0);
  boss._sweating = true;
}

}  // namespace

void battle_turn_murrik_1::DeclareFields(rt::FieldList<battle_turn_murrik_1>& fields) {
  RT_FIELDS(fields, timer, started, _end, _cos);
}

void battle_turn_murrik_1::OnCreate() {
  Parent::OnCreate();
  // The boss makes this turn before it speaks, so this is the step about to be said.
  Observe(BossEnemy_Find());
}

void battle_turn_murrik_1::OnUserEvent(int index) {
  switch (index) {
    case TURN_EVENT_PREPARATION_START:
      Prepare();
      break;
    case TURN_EVENT_START:
      started = true;
      break;
    case TURN_EVENT_END:
      if (battle_enemy_simple* boss = BossEnemy_Find()) {
        if (!boss->phase_2) boss->murrikpose = 0;
        Observe(boss);
      }
      Parent::OnUserEvent(index);
      break;
    default:
      Parent::OnUserEvent(index);
      break;
  }
}

void battle_turn_murrik_1::Prepare() {
  Battle_SetTurnInfo(TURN_INFO_TIME, -1);
  battle_enemy_simple* boss = BossEnemy_Find();
  Observe(boss);
  const Preparation& p = PreparationOf(StoryStep(boss));
  MurrikSchedule_SetBoard(p.board);
  if (p.soul != kSoulUnchanged) Battle_SetSoul(p.soul);
  if (p.raised) {
    MurrikTurn_PlaceBoss(MurrikTurn_ByVariant(kRaisedBossY, p.raised_y_vanilla));
    alarm[kAlarmLowBoard] = kLowBoardDelay;
  }
  if (p.ending && boss) PrepareEnding(*boss);
}

void battle_turn_murrik_1::OnAlarm(int index) {
  if (index == kAlarmLowBoard) MurrikSchedule_SetBoard(MurrikBoard::kLow);
}

void battle_turn_murrik_1::OnStep() {
  battle_enemy_simple* boss = BossEnemy_Find();
  if (started) {
    // No poses during an attack.
    if (boss) boss->murrikpose = 0;
    ++timer;
  }
  if (_end) {
    if (boss && !boss->phase_2) boss->murrikpose = 0;
    // The preparation's end does nothing once the turn has started; ending the turn removes
    // every bullet and this turn.
    Battle_EndTurnPreparation();
    Battle_EndTurn();
    return;
  }
  MurrikSchedule_Run(MurrikSchedule_Get(StoryStep(boss)), *this);
}

void MurrikTurn_PlaceBoss(double y) {
  if (battle_enemy_simple* boss = BossEnemy_Find()) boss->y = y;
  const BossVariant& newer = BossVariant_Newer();
  for (int type : {newer.torso_type, newer.head_type, newer.legs_type}) {
    for (rt::Instance* part : rt::Instances(type)) part->y = y;
  }
}

double MurrikTurn_ByVariant(double newer, double vanilla) {
  return global::vanilla ? vanilla : newer;
}

}  // namespace hm
