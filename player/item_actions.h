#pragma once
// What the item types share: their texts from the language packs, showing a text, eating, and
// putting on a weapon or armour. Only the item files include this.

#include <optional>
#include <string>
#include <string_view>

#include "player/weapon_port.h"

namespace hm {

class item;

// A typer definition of the macro `name`: a text between backquotes, a number in decimal.
std::string Item_Define(std::string_view name, std::string_view text);
std::string Item_Define(std::string_view name, double number);
// The pack's text "item." + id + suffix ("" when the pack has none).
std::string ItemText_Get(std::string_view id, std::string_view suffix);
// Names the item from the pack: "item." + id + each suffix (by default the three name keys).
void ItemText_SetNames(item& it, std::string_view id);
void ItemText_SetNames(item& it, std::string_view id, std::string_view name,
                       std::string_view name_short, std::string_view name_short_serious);

// Queues the text and starts the dialog; a running battle shows the queue itself.
void ItemAction_Say(const std::string& text);

struct FoodEffect {
  double heal = 0;
  // Sharpens the player's attack for the rest of a running battle.
  bool battle_attack = false;
  // The heal text is built before the heal, so it tells a full heal only when HP was full.
  bool text_before_heal = false;
};
// Heals, applies the battle bonus, shows `use_text` with the heal text on the next line,
// removes the food from its place and plays the heal sound.
void ItemAction_Eat(item& food, const FoodEffect& effect, const std::string& use_text);

struct EquipEffect {
  // The weapon's aim object in the port; nullptr for a weapon without one (the aim object of
  // the weapon worn so far stays).
  int WeaponPort::*aim_object = nullptr;
  // The weapon's attack or the armour's defence; none leaves the old value.
  std::optional<double> bonus;
  // Shown instead of the usual equip text when not empty.
  std::string text;
};
// Puts the item on: the piece worn so far takes the item's place in the inventory (or the
// place is emptied), the item becomes the worn one, the equip text is shown, the bonus set and
// the equip sound played.
void ItemAction_EquipWeapon(item& weapon, const EquipEffect& effect);
void ItemAction_EquipArmor(item& armor, const EquipEffect& effect);

}  // namespace hm
