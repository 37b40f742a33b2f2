#pragma once
// FIGHT: choosing FIGHT and a target opens the aim menu, where a weapon's aim object (a kind
// of `battle_menu_fight`, named by the static flag STATIC_FIGHT_OBJECT) runs a timing game
// inside the board and ends in a damage value or a miss. Two timed menus follow: the attack
// animation (menu 3) and the damage display (menu 4); when the damage time runs out the menu
// state ends as for any other choice, and the enemies apply the result in their menu-end
// event.
//
// Every aim object keeps one contract: it runs the base creation first; while menu 2 is open
// it ends the aim exactly once, with a miss (damage -1, both times left at 0) or with a damage,
// an animation time and a damage time set before Battle_EndMenuFightAim (the time setters
// refuse later menus); it answers the aim events of battle_events.h (0 menu 3 opened, 1 menu 4
// opened, 2 the FIGHT choice ended: fade out and destroy itself) and draws into the board's
// surface.
//
// All functions act on the one `battle` instance; without it getters give 0 and the others
// refuse (false).

#include "battle/object_ids.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

class battle;

constexpr double kMenuFightDepth = -300;
// The depth of every weapon's hit animation, created at the target's centre.
constexpr double kFightAnimDepth = -300;
// Frames of the damage menu; every weapon uses it.
constexpr int kMenuFightDamageTime = 45;

// The base aim type. A plain instance draws the timing bar at the board centre; the weapons
// derive from it and add their cursors. Aim objects are created at depth 0 and take their
// real depth from this creation.
class battle_menu_fight : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_menu_fight, rt::Instance, OBJ_BATTLE_MENU_FIGHT);

  void OnCreate() override;
  void OnDraw() override;
};

// The FIGHT result: -1 a miss, 0 or more the damage.
int Battle_GetMenuFightDamage();
// Accepted when -1 or more, in any menu.
bool Battle_SetMenuFightDamage(int damage);
// Frames left of the animation menu and of the damage menu; -1 waits until content ends it.
int Battle_GetMenuFightAnimTime();
int Battle_GetMenuFightDamageTime();
// Accepted only while menu 2 or 3 is open and the value is -1 or more.
bool Battle_SetMenuFightAnimTime(int frames);
// Accepted only while menu 2, 3 or 4 is open and the value is -1 or more.
bool Battle_SetMenuFightDamageTime(int frames);

// In menu 2: opens menu 3 (enemy event 3, then aim event 0). False in any other menu.
bool Battle_EndMenuFightAim();
// In menu 3: animation time 0, opens menu 4 (enemy event 3, then aim event 1). Else false.
bool Battle_EndMenuFightAnim();
// In menu 4: Battle_EndMenu (aim event 2, enemy event 5, the next state). Else false.
bool Battle_EndMenuFightDamage();

// Runs aim event `event` on every `battle_menu_fight` instance (derived types included).
void Battle_CallMenuFightEvent(int event);
// Whether the object type, or the type of the instance with that id, is an aim type.
bool Battle_IsMenuFightValid(int type_or_instance);

// The controller's part, called by the menu code.
// Opening menu 2: both times 0, and one aim object of the weapon flag's type when it names
// an aim type; otherwise no timing bar appears and the menu waits for content to end it.
void Battle_OpenMenuFightAim(battle& b);
// Each step of menus 3 and 4: the open menu's time counts down by 1 while above 0; at exactly
// 0 the menu ends (Battle_EndMenuFightAnim / Battle_EndMenuFightDamage).
void Battle_StepMenuFight(battle& b);

}  // namespace hm
