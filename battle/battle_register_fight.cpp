/*
 * Declares the FIGHT menu's object types, then passes type ids on to two other layers: the world
 * learns which aim object a new game starts with, and the weapon port learns which one belongs to
 * each weapon. Nothing is instantiated here.
 */
#include "battle/battle_damage.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_fight_anim_book.h"
#include "battle/battle_menu_fight_anim_glove.h"
#include "battle/battle_menu_fight_anim_knife.h"
#include "battle/battle_menu_fight_anim_shoes.h"
#include "battle/battle_menu_fight_hp_bar.h"
#include "battle/battle_menu_fight_knife.h"
#include "battle/battle_menu_fight_notebook.h"
#include "battle/battle_menu_fight_shoes.h"
#include "battle/battle_menu_fight_toughglove.h"
#include "battle/battle_module.h"
#include "core/world_modules.h"
#include "player/weapon_port.h"
#include "runtime/objects/object_type.h"

namespace hm {

// Repeating the call skips types already declared, but the two hand-overs at the end run each time
// and set their values again.
void BattleFight_Register() {
  // The general aim type comes before the weapon-specific ones, and each animation type ending in
  // `_1` before the one without it; keep parents first when adding to the list.
  rt::ObjectType_DeclareOnce<battle_menu_fight>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_knife>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_notebook>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_shoes>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_toughglove>();
  rt::ObjectType_DeclareOnce<battle_damage>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_hp_bar>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_knife>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_book_1>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_book>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_shoes_1>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_shoes>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_glove_1>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_glove>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_glove_mini_1>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_glove_mini>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_glove_z_1>();
  rt::ObjectType_DeclareOnce<battle_menu_fight_anim_glove_z>();
  // A new game fights with the knife; equipping a weapon item brings its own aim game.
  World_SetStartingFightObject(battle_menu_fight_knife::kType);
  // The port holds object types, not instances, so they can be handed over before any battle
  // exists. The knife's type is also the starting object above, so exchanging the knife's aim game
  // means changing both places.
  WeaponPort_Set({.toy_knife = battle_menu_fight_knife::kType,
                  .notebook = battle_menu_fight_notebook::kType,
                  .shoes = battle_menu_fight_shoes::kType,
                  .glove = battle_menu_fight_toughglove::kType});
}

}  // namespace hm
