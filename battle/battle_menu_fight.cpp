// The base aim type and the opening of the aim menu.

#include "battle/battle_menu_fight.h"

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_internal.h"
#include "battle/battle_kind.h"
#include "core/flag.h"
#include "core/named_sprite.h"

namespace hm {
namespace {

const NamedSprite g_bar("spr_battle_menu_fight_bg");

}  // namespace

void battle_menu_fight::OnCreate() {
  depth = kMenuFightDepth;
  const battle_board* board = Battle_GetBoard();
  x = board ? board->x : kBoardDefaultX;
  y = board ? board->y : kBoardDefaultY;
  sprite_index = g_bar.id();
  image_speed = 0;
}

void battle_menu_fight::OnDraw() { Battle_DrawSelfInBoard(*this); }

bool Battle_IsMenuFightValid(int type_or_instance) {
  return Battle_IsKindOf(type_or_instance, OBJ_BATTLE_MENU_FIGHT);
}

void Battle_CallMenuFightEvent(int event) {
  for (rt::Instance* aim : rt::Instances(OBJ_BATTLE_MENU_FIGHT)) rt::Instance_UserEvent(aim, event);
}

void Battle_OpenMenuFightAim(battle& b) {
  b._menu_fight_anim_time = 0;
  b._menu_fight_damage_time = 0;
  const int weapon = Battle_ToInt(Flag_GetNumber(FLAG_STATIC, STATIC_FIGHT_OBJECT, -1));
  // An instance id in the flag is no weapon: only a type names one.
  if (weapon >= rt::kFirstInstanceId || !Battle_IsMenuFightValid(weapon)) return;
  rt::Instance_Create(0, 0, weapon);
}

}  // namespace hm
