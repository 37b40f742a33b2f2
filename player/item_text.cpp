// The item texts: typer definitions in front of the language packs' strings.

#include <cmath>
#include <cstdio>
#include <string>

#include "player/item.h"
#include "player/item_actions.h"
#include "player/player.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm {
namespace {

// Decimal without a fraction for whole numbers; a value that is no number at all reads 0.
std::string FormatNumber(double value) {
  // At 15 significant digits the longest result, such as -1.23456789012345e-308, has 22
  // characters, so it fits with its terminator.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", std::isfinite(value) ? value : 0.0);
  return buffer;
}

}  // namespace

// Item_Define("ITEM", "Pie") gives {define `ITEM` `Pie`}. The text goes in as it is, with nothing
// escaped.
std::string Item_Define(std::string_view name, std::string_view text) {
  return "{define `" + std::string(name) + "` `" + std::string(text) + "`}";
}

std::string Item_Define(std::string_view name, double number) {
  return "{define `" + std::string(name) + "` " + FormatNumber(number) + "}";
}

std::string ItemText_Get(std::string_view id, std::string_view suffix) {
  return Lang_GetString(LangKey_Item(id, suffix));
}

void ItemText_SetNames(item& it, std::string_view id) {
  ItemText_SetNames(it, id, kLangItemName, kLangItemNameShort, kLangItemNameShortSerious);
}

void ItemText_SetNames(item& it, std::string_view id, std::string_view name,
                       std::string_view name_short, std::string_view name_short_serious) {
  it.SetNames(ItemText_Get(id, name), ItemText_Get(id, name_short),
              ItemText_Get(id, name_short_serious));
}

std::string Item_GetTextEquip(std::string_view name) {
  return Item_Define("ITEM", name) + Lang_GetString(kLangItemEquip);
}

std::string Item_GetTextEat(std::string_view name) {
  return Item_Define("ITEM", name) + Lang_GetString(kLangItemEat);
}

// The choice of text depends on HP at the moment of the call, so it matters whether the caller
// heals before or after. The number told is the food's full heal, not the HP gained: at 18 of 20
// HP a heal of 10 still reads 10. While karma is left, Player_Heal stops short of HP_MAX, so even
// a large heal gets the partial text.
std::string Item_GetTextHeal(double heal, bool line) {
  const bool full = Player_GetHp() >= Player_GetHpMax();
  return (line ? "&" : "") + Item_Define("HP", heal) +
         Lang_GetString(full ? kLangItemHealAll : kLangItemHealPart);
}

}  // namespace hm
