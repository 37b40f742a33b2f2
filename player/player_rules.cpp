// Hurting, healing, karma, enemy damage and levels.

#include <algorithm>
#include <array>
#include <cmath>

#include "player/player.h"

namespace hm {
namespace {

// Karma stops growing here: from then on every karma hit lowers the shown HP + KR at once.
constexpr double kKrMax = 20;

// Frames until the next karma drain for the karma left; -1 schedules none.
double KrDrainDelay(double kr) {
  if (kr > 40) return -1;
  if (kr >= 40) return 2;
  if (kr >= 30) return 4;
  if (kr >= 20) return 10;
  if (kr >= 10) return 30;
  if (kr >= 1) return 60;
  return -1;
}

// Experience to reach levels 2 to 20. Level 7 needs 530 and level 20 222729, as the game has
// always had them.
constexpr std::array<double, 19> kLvExp = {10,    40,    110,   230,    430,   530,   1030,
                                           1830,  3030,  4730,  7230,   10730, 15730, 22730,
                                           32730, 47730, 72730, 122730, 222729};

}  // namespace

bool Player_Hurt(double damage) {
  if (std::isnan(damage)) return true;  // no number, no change (and no endless hurt/heal)
  if (damage < 0) return Player_Heal(-damage);
  Player_SetHp(std::max(Player_GetHp() - damage, 0.0));
  return true;
}

bool Player_Heal(double heal) {
  if (std::isnan(heal)) return true;
  if (heal < 0) return Player_Hurt(-heal);
  Player_SetHp(std::min(Player_GetHp() + heal, Player_GetHpMax() - Player_GetKr()));
  return true;
}

bool Player_HurtKr() {
  const double kr = Player_GetKr();
  if (Player_GetHp() > 1) {
    Player_Hurt(1);
    if (kr < kKrMax) Player_SetKr(kr + 1);
  } else if (kr > 0) {
    Player_SetKr(kr - 1);
  } else {
    Player_SetHp(0);
  }
  Player_SetKrTimer(-1);
  return true;
}

// Both parts read the timer as it stood when the frame began: the frame that drains leaves it
// at -1, and only the next frame schedules anew.
void Player_DrainKr() {
  const double kr = Player_GetKr();
  const double timer = Player_GetKrTimer();
  if (timer == 0) {
    Player_SetKr(std::max(kr - 1, 0.0));
    Player_SetKrTimer(-1);
  } else if (timer > 0) {
    Player_SetKrTimer(timer - 1);
  }
  if (timer == -1) Player_SetKrTimer(KrDrainDelay(kr));
}

double Player_CalculateDamage(double damage) {
  const double hp = Player_GetHp();
  if (hp >= 20) damage += std::ceil((hp - 20) / 10);
  damage -= Player_GetDefTotal() / 5;
  return std::max(std::round(damage), 1.0);
}

double Player_GetLvExp(double lv) {
  if (lv < 2 || lv > 20 || lv != std::floor(lv)) return -1;
  return kLvExp[static_cast<size_t>(lv) - 2];
}

double Player_GetLvHpMax(double lv) { return lv >= 20 ? 99 : 20 + (lv - 1) * 4; }
double Player_GetLvAtk(double lv) { return 10 + (lv - 1) * 2; }
double Player_GetLvDef(double lv) { return 10 + std::ceil((lv - 4) / 4); }

bool Player_LvUp(double lv) {
  Player_SetLv(lv);
  Player_SetHpMax(Player_GetLvHpMax(lv));
  Player_SetAtk(Player_GetLvAtk(lv));
  Player_SetDef(Player_GetLvDef(lv));
  return true;
}

bool Player_UpdateLv() {
  bool raised = false;
  for (;;) {
    const double next = Player_GetLv() + 1;
    const double needed = Player_GetLvExp(next);
    if (needed == -1 || Player_GetExp() < needed) return raised;
    Player_LvUp(next);
    raised = true;
  }
}

}  // namespace hm
