/*
 * Turns a food's use event into a heal with a text, and its info event into a text. Foods with a
 * fixed effect are constant records that RunFood carries out; the salad draws its effect at each
 * use, and the pie handles its drop event before it turns to RunFood. ItemAction_Eat does the
 * healing, the message and the removal from the inventory. The base handler runs last, except
 * after the pie's drop, which ends the instance itself.
 */
#include "player/items_food.h"

#include <array>
#include <string_view>

#include "player/item_actions.h"
#include "runtime/data/random.h"
#include "runtime/objects/instances.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

struct Food {
  std::string_view id;  // of the pack texts: "item." + id + ...
  FoodEffect effect;
  // Joined to `id` to find the text shown on use; only the bandage has a suffix other than
  // kLangItemUse.
  std::string_view use_suffix;
  std::string_view info_id;  // whose info text it shows
};

// A food that only heals, and a snack that also sharpens the attack in a battle.
constexpr FoodEffect Heals(double heal) { return {heal, false, false}; }
// Outside a battle this works just like Heals, since ItemAction_Eat raises the attack, by 160,
// only while Player_IsInBattle is true.
constexpr FoodEffect Sharpens(double heal) { return {heal, true, false}; }

// Because the text is built first, a bandage used at 15 of 20 HP gets the partial text although
// its 10 points fill the HP. Any other food would compare HP after the heal and tell a full one.
constexpr Food kBandage = {"bandage",
                           {.heal = 10, .battle_attack = false, .text_before_heal = true},
                           kLangItemUseFirst,
                           "bandage"};
constexpr Food kCandy = {"candy", Sharpens(5), kLangItemUse, kLangItemSnackId};
constexpr Food kCbun = {"cbun", Sharpens(22), kLangItemUse, kLangItemSnackId};
constexpr Food kDonut = {"donut", Sharpens(12), kLangItemUse, kLangItemSnackId};
constexpr Food kLhero = {"lhero", Sharpens(40), kLangItemUse, kLangItemSnackId};
constexpr Food kNoodles = {"noodles", Heals(90), kLangItemUse, "noodles"};
constexpr Food kPie = {"pie", Heals(99), kLangItemUse, "pie"};
constexpr Food kQuiche = {"quiche", Heals(34), kLangItemUse, "quiche"};
constexpr Food kSnowPeice = {"snow_peice", Heals(45), kLangItemUse, "snow_peice"};
constexpr Food kSteak = {"steak", Heals(60), kLangItemUse, "steak"};

// The salad's four outcomes, equally likely; each has its own use text.
constexpr std::string_view kSaladId = "salad";
// Paired by index with kLangItemUseOutcome, so both must keep the same order and length.
// Player_Heal caps the 999 at what HP_MAX and karma allow, but the heal text still says 999.
constexpr std::array<double, 4> kSaladHeals = {2, 10, 30, 999};

void ShowInfo(std::string_view id) { ItemAction_Say(ItemText_Get(id, kLangItemInfo)); }

// Use eats the food, info shows its text; every event ends in the base handler.
void RunFood(item& it, int index, const Food& food) {
  if (index == ITEM_EVENT_USE) {
    ItemAction_Eat(it, food.effect, ItemText_Get(food.id, food.use_suffix));
  } else if (index == ITEM_EVENT_INFO) {
    ShowInfo(food.info_id);
  }
  // Qualified so that the base handler runs; a virtual call would return to the food's own handler
  // and so to RunFood again.
  it.item::OnUserEvent(index);
}

}  // namespace

void item_bandage::OnCreate() {
  ItemText_SetNames(*this, kBandage.id, kLangItemName, kLangItemName, kLangItemName);
}
void item_bandage::OnUserEvent(int index) { RunFood(*this, index, kBandage); }

void item_candy::OnCreate() { ItemText_SetNames(*this, kCandy.id); }
void item_candy::OnUserEvent(int index) { RunFood(*this, index, kCandy); }

void item_cbun::OnCreate() { ItemText_SetNames(*this, kCbun.id); }
void item_cbun::OnUserEvent(int index) { RunFood(*this, index, kCbun); }

void item_donut::OnCreate() { ItemText_SetNames(*this, kDonut.id); }
void item_donut::OnUserEvent(int index) { RunFood(*this, index, kDonut); }

void item_lhero::OnCreate() { ItemText_SetNames(*this, kLhero.id); }
void item_lhero::OnUserEvent(int index) { RunFood(*this, index, kLhero); }

void item_noodles::OnCreate() { ItemText_SetNames(*this, kNoodles.id); }
void item_noodles::OnUserEvent(int index) { RunFood(*this, index, kNoodles); }

void item_pie::OnCreate() { ItemText_SetNames(*this, kPie.id); }
void item_pie::OnUserEvent(int index) {
  // Only the drop is special; use, info and every other event take the usual path.
  if (index != ITEM_EVENT_DROP) {
    RunFood(*this, index, kPie);
    return;
  }
  // The pie leaves with a text of its own rather than one of the drop texts.
  ItemAction_Say(ItemText_Get(kPie.id, kLangItemDropOwn));
  // This branch never reaches item::OnUserEvent, so it must empty the inventory place and end the
  // instance itself. The destroy comes last, once _item_slot has been read.
  Item_Remove(_item_slot);
  rt::Instance_Destroy(this);
}

void item_quiche::OnCreate() { ItemText_SetNames(*this, kQuiche.id); }
void item_quiche::OnUserEvent(int index) { RunFood(*this, index, kQuiche); }

void item_salad::OnCreate() {
  ItemText_SetNames(*this, kSaladId, kLangItemName, kLangItemName, kLangItemName);
}
void item_salad::OnUserEvent(int index) {
  if (index == ITEM_EVENT_USE) {
    // The argument is the highest result, not the count: 4 - 1 = 3 gives 0 to 3. One draw picks
    // both the heal and its text, so outcome 2 heals 30 and shows the third use text.
    const auto outcome =
        static_cast<size_t>(rt::Random_Int(static_cast<int>(kSaladHeals.size()) - 1));
    ItemAction_Eat(*this, Heals(kSaladHeals[outcome]),
                   ItemText_Get(kSaladId, kLangItemUseOutcome[outcome]));
  } else if (index == ITEM_EVENT_INFO) {
    ShowInfo(kSaladId);
  }
  item::OnUserEvent(index);
}

void item_snow_peice::OnCreate() {
  // The ordinary short name also stands in as the serious one.
  ItemText_SetNames(*this, kSnowPeice.id, kLangItemName, kLangItemNameShort, kLangItemNameShort);
}
void item_snow_peice::OnUserEvent(int index) { RunFood(*this, index, kSnowPeice); }

void item_steak::OnCreate() { ItemText_SetNames(*this, kSteak.id); }
void item_steak::OnUserEvent(int index) { RunFood(*this, index, kSteak); }

}  // namespace hm
