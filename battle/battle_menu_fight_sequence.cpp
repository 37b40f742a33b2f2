// The FIGHT sequence after the aim: the result and the two timers with their menu
// restrictions, the functions that end the aim, animation and damage menus, and the
// countdowns the controller's step runs in menus 3 and 4.

#include "battle/battle.h"
#include "battle/battle_events.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"

namespace hm {
namespace {

// Counts a FIGHT timer down; true when it stood at exactly 0, so its menu ends. A negative
// time waits for content.
bool CountDown(int* frames) {
  if (*frames > 0) {
    --*frames;
    return false;
  }
  return *frames == 0;
}

bool MenuIs(const battle* b, int menu) { return b && b->_menu == menu; }

}  // namespace

int Battle_GetMenuFightDamage() {
  const battle* b = Battle_Get();
  return b ? b->_menu_fight_damage : 0;
}

bool Battle_SetMenuFightDamage(int damage) {
  battle* b = Battle_Get();
  if (!b || damage < -1) return false;
  b->_menu_fight_damage = damage;
  return true;
}

int Battle_GetMenuFightAnimTime() {
  const battle* b = Battle_Get();
  return b ? b->_menu_fight_anim_time : 0;
}

int Battle_GetMenuFightDamageTime() {
  const battle* b = Battle_Get();
  return b ? b->_menu_fight_damage_time : 0;
}

bool Battle_SetMenuFightAnimTime(int frames) {
  battle* b = Battle_Get();
  if (!b || frames < -1) return false;
  if (b->_menu != BATTLE_MENU_FIGHT_AIM && b->_menu != BATTLE_MENU_FIGHT_ANIM) return false;
  b->_menu_fight_anim_time = frames;
  return true;
}

bool Battle_SetMenuFightDamageTime(int frames) {
  battle* b = Battle_Get();
  if (!b || frames < -1) return false;
  if (b->_menu != BATTLE_MENU_FIGHT_AIM && b->_menu != BATTLE_MENU_FIGHT_ANIM &&
      b->_menu != BATTLE_MENU_FIGHT_DAMAGE) {
    return false;
  }
  b->_menu_fight_damage_time = frames;
  return true;
}

bool Battle_EndMenuFightAim() {
  if (!MenuIs(Battle_Get(), BATTLE_MENU_FIGHT_AIM)) return false;
  Battle_SetMenu(BATTLE_MENU_FIGHT_ANIM);
  return true;
}

bool Battle_EndMenuFightAnim() {
  battle* b = Battle_Get();
  if (!MenuIs(b, BATTLE_MENU_FIGHT_ANIM)) return false;
  b->_menu_fight_anim_time = 0;
  Battle_SetMenu(BATTLE_MENU_FIGHT_DAMAGE);
  return true;
}

bool Battle_EndMenuFightDamage() {
  if (!MenuIs(Battle_Get(), BATTLE_MENU_FIGHT_DAMAGE)) return false;
  Battle_EndMenu();
  return true;
}

void Battle_StepMenuFight(battle& b) {
  if (b._menu == BATTLE_MENU_FIGHT_ANIM) {
    if (CountDown(&b._menu_fight_anim_time)) Battle_EndMenuFightAnim();
  } else if (b._menu == BATTLE_MENU_FIGHT_DAMAGE) {
    if (CountDown(&b._menu_fight_damage_time)) Battle_EndMenuFightDamage();
  }
}

}  // namespace hm
