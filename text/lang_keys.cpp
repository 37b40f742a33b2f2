/*
 * Joins key parts into full keys and flattens the key tables of the header into one list, each key
 * paired with the kind of entry expected under it. The list is written out group by group, so a
 * new constant in the header appears in it only once it is added here, while a new row in a table
 * that is looped over is picked up by itself.
 */
#include "text/lang_keys.h"

namespace hm {

// The suffix brings its own dot: "pie" and ".drop" give "item.pie.drop".
std::string LangKey_Item(std::string_view id, std::string_view suffix) {
  return "item." + std::string(id) + std::string(suffix);
}

// Built from the row's key, not the typed name, so "hollow", "mere" and "hollowmere" share one
// title.
std::string LangKey_SpecialNameTitle(const LangSpecialName& row) {
  return std::string(kLangMenuConfirmTitle) + "." + std::string(row.key);
}

std::string LangKey_BossSpeech(int step) { return "boss.speech." + std::to_string(step); }

std::vector<LangKey> Lang_GetGameKeys() {
  std::vector<LangKey> keys;
  auto add = [&keys](std::string_view key, LangKeyKind kind) {
    // Empty marks a value the typer fixes itself. The key is copied, as composed keys are
    // temporaries.
    if (!key.empty()) keys.push_back({std::string(key), kind});
  };
  auto add_strings = [&add](auto... key) { (add(key, LangKeyKind::kString), ...); };

  // The dialog and menu groups give 9 keys each (two variants of four, plus line spacing); the
  // battle group gives 5, since its empty places are skipped.
  for (const LangTyperGroupKeys& group : kLangTyperFontGroups) {
    for (const LangTyperVariantKeys& variant : group.variant) {
      add(variant.font, LangKeyKind::kFontKey);
      add(variant.scale_x, LangKeyKind::kNumber);
      add(variant.scale_y, LangKeyKind::kNumber);
      add(variant.space_x, LangKeyKind::kNumber);
    }
    add(group.space_y, LangKeyKind::kNumber);
  }
  add(kLangFontDeterminationSans, LangKeyKind::kFont);
  add(kLangFontDotumche, LangKeyKind::kFont);
  for (std::string_view sprite :
       {kLangSpriteButtonFight, kLangSpriteButtonAct, kLangSpriteButtonItem,
        kLangSpriteButtonItemEmpty, kLangSpriteButtonMercy}) {
    add(sprite, LangKeyKind::kSprite);
  }

  add_strings(kLangBattleMercySpare, kLangBattleMercyFlee, kLangBattleResultWon,
              kLangBattleResultLvUp, kLangBattleResultFledReward);
  for (std::string_view key : kLangBattleResultFled) add_strings(key);
  for (std::string_view key : kLangGameoverMessage) add_strings(key);
  add_strings(kLangGameoverMessageAgain);

  for (const LangItemKeys& item : kLangItems) {
    for (std::string_view suffix : {kLangItemName, kLangItemNameShort, kLangItemNameShortSerious,
                                    kLangItemInfo, item.use_suffix}) {
      add_strings(LangKey_Item(item.id, suffix));
    }
  }
  // The ribbon's ".name.short" key is separate from the ".nameshort" one the loop has already
  // added.
  add_strings(kLangItemFadedRibbonNameShort, kLangItemEat, kLangItemEquip, kLangItemHealAll,
              kLangItemHealPart);
  for (std::string_view key : kLangItemDrop) add_strings(key);
  for (const LangItemOwnKeys& item : kLangItemsOwn) {
    for (std::string_view suffix : item.suffixes) {
      // The suffix must be tested here: joined to an id it gives "item.snack", which is not empty
      // and would pass the check in `add`.
      if (!suffix.empty()) add_strings(LangKey_Item(item.id, suffix));
    }
  }

  add_strings(kLangMenuContinue, kLangMenuReset, kLangMenuSettings, kLangMenuConfirmTitle,
              kLangMenuConfirmTitleReset);
  for (const LangSpecialName& row : kLangSpecialNames) add_strings(LangKey_SpecialNameTitle(row));

  add_strings(kLangUiMenuItem, kLangUiMenuStat, kLangUiMenuPhone, kLangUiMenuItemUse,
              kLangUiMenuItemInfo, kLangUiMenuItemDrop, kLangUiBoxBox, kLangUiBoxInventory,
              kLangUiBoxFinish, kLangUiMenuStatNextNone);
  for (std::string_view key : kLangUiMenuStatPage) add_strings(key);
  add_strings(kLangUiSaveNameEmpty, kLangUiSaveSave, kLangUiSaveReturn, kLangUiSaveSaved,
              kLangUiSaveFailed);
  add_strings(kLangFieldArea0Sign, kLangFieldBoxPrompt, kLangFieldBoxYes, kLangFieldBoxNo,
              kLangPhoneZundraName, kLangPhoneZundraCall);

  for (int step = 0; step < kLangBossSpeechCount; ++step) {
    // Step 16 has no plain key, so 37 speeches are added here and its four weapon texts below.
    if (step != kLangBossWeaponStep) add_strings(LangKey_BossSpeech(step));
  }
  add_strings(kLangBossSpeechWeapon.knife, kLangBossSpeechWeapon.shoes, kLangBossSpeechWeapon.glove,
              kLangBossSpeechWeapon.notebook, kLangBossCheck, kLangBossFleeReply);
  return keys;
}

}  // namespace hm
