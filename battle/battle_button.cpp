/*
 * Drives the battle buttons from the battle's menu state. The derived types only choose a slot and
 * an image when created; the shared step then compares that slot with the battle's current choice,
 * picks the frame and, in the button menu, moves the soul. The item button swaps its image before
 * handing over to the shared step.
 */
#include "battle/battle_button.h"

#include "battle/battle.h"
#include "battle/battle_events.h"
#include "battle/battle_internal.h"
#include "battle/battle_soul.h"
#include "runtime/graphics/sprite.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

// The soul sits here relative to the chosen button in the button menu.
constexpr double kSoulOffsetX = 16, kSoulOffsetY = 22;

int PackSprite(std::string_view key) { return Lang_GetSprite(key, rt::Sprite_GetDefault()); }

// Whether the buttons show a choice now: in the menu state, outside the FIGHT timing menus.
bool ShowsChoice(const battle& b) {
  return b._state == BATTLE_STATE_MENU && b._menu != BATTLE_MENU_FIGHT_AIM &&
         b._menu != BATTLE_MENU_FIGHT_ANIM && b._menu != BATTLE_MENU_FIGHT_DAMAGE;
}

}  // namespace

void battle_button::DeclareFields(rt::FieldList<battle_button>& fields) {
  RT_FIELDS(fields, _button_slot);
}

void battle_button::OnCreate() {
  depth = kButtonDepth;
  // Stops the image from animating by itself, since the frame number is used to show whether the
  // button is chosen.
  image_speed = 0;
  image_index = 0;
}

void battle_button::Setup(int slot, std::string_view sprite_key) {
  _button_slot = slot;
  sprite_index = PackSprite(sprite_key);
}

void battle_button::OnStep() {
  const battle* b = Battle_Get();
  const bool chosen = b && ShowsChoice(*b) && b->_menu_choice_button == _button_slot;
  image_index = chosen ? 1 : 0;
  // `chosen` is true only with a battle present, so `b` is not null once the first test has
  // passed. In the other menus the button stays lit but leaves the soul's position alone.
  if (!chosen || b->_menu != BATTLE_MENU_BUTTON) return;
  if (battle_soul* soul = Battle_GetSoul()) {
    soul->x = x + kSoulOffsetX;
    soul->y = y + kSoulOffsetY;
  }
}

void battle_button_fight::OnCreate() {
  battle_button::OnCreate();
  Setup(BATTLE_BUTTON_FIGHT, kLangSpriteButtonFight);
}

void battle_button_act::OnCreate() {
  battle_button::OnCreate();
  Setup(BATTLE_BUTTON_ACT, kLangSpriteButtonAct);
}

void battle_button_item::OnCreate() {
  battle_button::OnCreate();
  Setup(BATTLE_BUTTON_ITEM, kLangSpriteButtonItem);
  // Both images are kept because OnStep overwrites sprite_index, and the one Setup stored there
  // would be lost after the first step with an empty inventory.
  sprite_held_ = sprite_index;
  sprite_empty_ = PackSprite(kLangSpriteButtonItemEmpty);
}

void battle_button_item::OnStep() {
  // Counted every step, so the image follows the inventory when it empties or fills in mid-battle.
  sprite_index = Battle_GetItemCount() == 0 ? sprite_empty_ : sprite_held_;
  battle_button::OnStep();
}

void battle_button_mercy::OnCreate() {
  battle_button::OnCreate();
  Setup(BATTLE_BUTTON_MERCY, kLangSpriteButtonMercy);
}

}  // namespace hm
