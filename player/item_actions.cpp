// What the item types share: showing a text, eating, putting on a weapon or armour.

#include "player/item_actions.h"

#include "core/flag.h"
#include "player/battle_bonus_port.h"
#include "player/item.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "text/dialog.h"

namespace hm {
namespace {

// What a food with a battle bonus adds to the battle's attack.
constexpr double kBattleAttackBonus = 160;

void PlaySound(const char* name) {
  const int sound = rt::Sound_Find(name);
  if (rt::Sound_Exists(sound)) rt::Audio_Play(sound, 0, false);
}

// The piece worn so far takes the new one's inventory place; with none worn (or a worn value
// that names no item) the place is emptied and the inventory compacted.
void SwapIntoPlace(const item& piece, int worn) {
  Item_Set(piece._item_slot, Item_IsValid(worn) ? worn : -1);
}

}  // namespace

void ItemAction_Say(const std::string& text) {
  Dialog_Add(text);
  Dialog_Start();
}

void ItemAction_Eat(item& food, const FoodEffect& effect, const std::string& use_text) {
  std::string text = use_text;
  if (effect.text_before_heal) text += Item_GetTextHeal(effect.heal);
  Player_Heal(effect.heal);
  if (effect.battle_attack && Player_IsInBattle()) {
    BattleBonus_Raise(BattleBonus::kAtk, kBattleAttackBonus);
  }
  if (!effect.text_before_heal) text += Item_GetTextHeal(effect.heal);
  ItemAction_Say(text);
  Item_Remove(food._item_slot);
  PlaySound("snd_item_heal");
}

void ItemAction_EquipWeapon(item& weapon, const EquipEffect& effect) {
  const int aim = WeaponPort_GetAimObject(effect.aim_object);
  if (aim != -1) Flag_Set(FLAG_STATIC, STATIC_FIGHT_OBJECT, aim);
  SwapIntoPlace(weapon, Item_GetWeapon());
  Item_SetWeapon(weapon.type());
  ItemAction_Say(effect.text.empty() ? Item_GetTextEquip(weapon._name) : effect.text);
  if (effect.bonus) Player_SetAtkItem(*effect.bonus);
  PlaySound("snd_item_equip");
}

void ItemAction_EquipArmor(item& armor, const EquipEffect& effect) {
  SwapIntoPlace(armor, Item_GetArmor());
  Item_SetArmor(armor.type());
  ItemAction_Say(effect.text.empty() ? Item_GetTextEquip(armor._name) : effect.text);
  if (effect.bonus) Player_SetDefItem(*effect.bonus);
  PlaySound("snd_item_equip");
}

}  // namespace hm
