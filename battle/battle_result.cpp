// Rewards, the victory, the flight and leaving the battle room.

#include "battle/battle_result.h"

#include <string>

#include "battle/battle.h"
#include "battle/battle_dialog.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_internal.h"
#include "battle/battle_result_flee.h"
#include "battle/battle_soul.h"
#include "battle/boss_port.h"
#include "core/bgm.h"
#include "core/fader.h"
#include "core/flag.h"
#include "core/room_ids.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/room.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

constexpr int kBattleMusicSlot = 5;
constexpr int kFieldMusicSlot = 0;
constexpr double kFadeInFrames = 20;
constexpr double kFieldMusicFadeFrames = 50;

// The typer macros EXP and GOLD, which the result texts insert.
std::string RewardMacros(const battle& b) {
  return "{define `EXP` " + Battle_FormatNumber(b._reward_exp) + "}{define `GOLD` " +
         Battle_FormatNumber(b._reward_gold) + "}";
}

// Adds the rewards to the player's EXP and gold and raises the level as far as the EXP
// allows; true when the level rose.
bool PayRewards(const battle& b) {
  Player_SetExp(Player_GetExp() + b._reward_exp);
  Player_SetGold(Player_GetGold() + b._reward_gold);
  return Player_UpdateLv();
}

// Where the boss answers a flight from.
constexpr double kFleeReplyX = 420;
constexpr double kFleeReplyY = 155;
constexpr int kFleeReplyTemplate = 5;
// The plain flight messages are drawn from 0 to this.
constexpr int kFledRollMax = 20;

}  // namespace

std::string_view Battle_FledMessageKey(int roll) {
  if (roll < 2) return kLangBattleResultFled[1];
  if (roll == 2) return kLangBattleResultFled[2];
  if (roll == 3) return kLangBattleResultFled[3];
  return kLangBattleResultFled[0];
}

bool Battle_RewardExp(double amount) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_reward_exp += amount;
  return true;
}

bool Battle_RewardGold(double amount) {
  battle* b = Battle_Get();
  if (!b) return false;
  b->_reward_gold += amount;
  return true;
}

double Battle_GetRewardExp() {
  const battle* b = Battle_Get();
  return b ? b->_reward_exp : 0;
}

double Battle_GetRewardGold() {
  const battle* b = Battle_Get();
  return b ? b->_reward_gold : 0;
}

void Battle_Win(battle& b) {
  b._state = BATTLE_STATE_END;
  b._state_next = BATTLE_STATE_END;
  BGM_Stop(kBattleMusicSlot);
  std::string text = RewardMacros(b) + Lang_GetString(kLangBattleResultWon);
  if (PayRewards(b)) {
    text += "&" + Lang_GetString(kLangBattleResultLvUp);
    BattleSounds_Play(BattleSounds_Get().level_up);
  }
  Battle_SetDialog(text + "{pause}{end}");
}

void Battle_Flee() {
  battle* b = Battle_Get();
  if (!b) return;
  b->_state = BATTLE_STATE_END;
  b->_state_next = BATTLE_STATE_END;
  const battle_soul* soul = Battle_GetSoul();
  rt::Instance_Create<battle_result_flee>(soul ? soul->x : 0, soul ? soul->y : 0);
  const std::string reply = Boss_GetFleeReply();
  if (!reply.empty()) {
    Battle_CreateDialogEnemy(kFleeReplyX, kFleeReplyY, reply, kFleeReplyTemplate, false);
  }
  std::string text;
  if (b->_reward_exp == 0 && b->_reward_gold == 0) {
    text = Lang_GetString(Battle_FledMessageKey(rt::Random_Int(kFledRollMax)));
  } else {
    text = RewardMacros(*b) + Lang_GetString(kLangBattleResultFledReward);
    if (PayRewards(*b)) BattleSounds_Play(BattleSounds_Get().level_up);
  }
  // A choice-style box has no closing pause: it stays until the fleeing soul removes it.
  Battle_SetDialog(text, true);
}

bool Battle_End() {
  if (!Battle_Get()) return false;
  // A battle entered without an encounter's return room (the logo screen's) goes back to the
  // logo screen; a stored room that does not exist leaves the battle waiting.
  int room = Battle_ToInt(Flag_GetNumber(FLAG_TEMP, TEMP_RETURN_ROOM, -1));
  if (room < 0) room = ROOM_LOGO;
  if (!rt::Room_Exists(room)) return false;
  // Black at once, then fading in over the room it returns to.
  if (auto* screen = static_cast<fader*>(rt::Instance_First(OBJ_FADER))) {
    screen->color = 0;
    screen->alpha = 1;
  }
  const BattleSounds& sounds = BattleSounds_Get();
  rt::Audio_StopSound(sounds.boss_theme_1);
  rt::Audio_StopSound(sounds.boss_theme_2);
  rt::Room_Goto(room);
  Fader_Fade(1, 0, kFadeInFrames);
  BGM_Resume(kFieldMusicSlot);
  BGM_SetVolume(kFieldMusicSlot, 0);
  BGM_SetVolume(kFieldMusicSlot, 1, kFieldMusicFadeFrames);
  return true;
}

}  // namespace hm
