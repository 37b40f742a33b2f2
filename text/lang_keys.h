#pragma once
// Every language-pack key the game looks up, in one place. Callers take their keys from here,
// and Lang_GetGameKeys() lists them all, so a check of the shipped packs walks the same table
// the game reads.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Typer font groups 0 (dialog), 1 (menu) and 2 (battle). A variant names the string keys of
// its font key, its scales and its letter spacing; an empty key means the typer uses a fixed
// value there (the battle group's variant 0 and line spacing).
struct LangTyperVariantKeys {
  std::string_view font, scale_x, scale_y, space_x;
};
struct LangTyperGroupKeys {
  std::array<LangTyperVariantKeys, 2> variant;
  std::string_view space_y;
};
inline constexpr std::array<LangTyperGroupKeys, 3> kLangTyperFontGroups = {{
    {{{{"font.dialog.0", "font.dialog.0.scale.x", "font.dialog.0.scale.y", "font.dialog.0.space.x"},
       {"font.dialog.1", "font.dialog.1.scale.x", "font.dialog.1.scale.y",
        "font.dialog.1.space.x"}}},
     "font.dialog.space.y"},
    {{{{"font.menu.0", "font.menu.0.scale.x", "font.menu.0.scale.y", "font.menu.0.space.x"},
       {"font.menu.1", "font.menu.1.scale.x", "font.menu.1.scale.y", "font.menu.1.space.x"}}},
     "font.menu.space.y"},
    {{{{"font.battle.0", "", "", ""},
       {"font.battle.1", "font.battle.1.scale.x", "font.battle.1.scale.y",
        "font.battle.1.space.x"}}},
     ""},
}};

// Fonts looked up by their own key.
inline constexpr std::string_view kLangFontDeterminationSans = "determination_sans";
inline constexpr std::string_view kLangFontDotumche = "dotumche";

// Battle buttons: two frames each, normal and highlighted.
inline constexpr std::string_view kLangSpriteButtonFight = "battle.button.fight";
inline constexpr std::string_view kLangSpriteButtonAct = "battle.button.act";
inline constexpr std::string_view kLangSpriteButtonItem = "battle.button.item";
inline constexpr std::string_view kLangSpriteButtonItemEmpty = "battle.button.item.empty";
inline constexpr std::string_view kLangSpriteButtonMercy = "battle.button.mercy";

// Battle texts. The won and fled-with-reward texts insert the macros EXP and GOLD.
inline constexpr std::string_view kLangBattleMercySpare = "battle.menu.mercy.spare";
inline constexpr std::string_view kLangBattleMercyFlee = "battle.menu.mercy.flee";
inline constexpr std::string_view kLangBattleResultWon = "battle.result.won";
inline constexpr std::string_view kLangBattleResultLvUp = "battle.result.lv_up";
inline constexpr std::array<std::string_view, 4> kLangBattleResultFled = {
    "battle.result.fled.0", "battle.result.fled.1", "battle.result.fled.2", "battle.result.fled.3"};
inline constexpr std::string_view kLangBattleResultFledReward = "battle.result.fled.reward";

// Game over: the first pages of the five messages, and the line after the player's name that
// all five share.
inline constexpr std::array<std::string_view, 5> kLangGameoverMessage = {
    "gameover.message.0", "gameover.message.1", "gameover.message.2", "gameover.message.3",
    "gameover.message.4"};
inline constexpr std::string_view kLangGameoverMessageAgain = "gameover.message.again";

// Items: "item." + id + suffix. Each item also has a use text under its own use suffix.
inline constexpr std::string_view kLangItemName = ".name";
inline constexpr std::string_view kLangItemNameShort = ".nameshort";
inline constexpr std::string_view kLangItemNameShortSerious = ".nameshsrs";
inline constexpr std::string_view kLangItemInfo = ".info";
inline constexpr std::string_view kLangItemUse = ".use";
inline constexpr std::string_view kLangItemUseFirst = ".use.0";
struct LangItemKeys {
  std::string_view id, use_suffix;
};
inline constexpr std::array<LangItemKeys, 12> kLangItems = {{
    {"bandage", kLangItemUseFirst},
    {"candy", kLangItemUse},
    {"cbun", kLangItemUse},
    {"donut", kLangItemUse},
    {"faded_ribbon", kLangItemUse},
    {"glove", kLangItemUse},
    {"notebook", kLangItemUse},
    {"pie", kLangItemUse},
    {"quiche", kLangItemUse},
    {"shoes", kLangItemUse},
    {"stick", kLangItemUse},
    {"toy_knife", kLangItemUse},
}};
std::string LangKey_Item(std::string_view id, std::string_view suffix);
inline constexpr std::string_view kLangItemFadedRibbonNameShort = "item.faded_ribbon.name.short";
// Shared item texts: eat and equip insert ITEM, the heal texts insert HP.
inline constexpr std::string_view kLangItemEat = "item.eat";
inline constexpr std::string_view kLangItemEquip = "item.equip";
inline constexpr std::string_view kLangItemHealAll = "item.heal.all";
inline constexpr std::string_view kLangItemHealPart = "item.heal.part";
// Drop texts by number (0 the common one); they insert ITEM.
inline constexpr std::array<std::string_view, 5> kLangItemDrop = {
    "item.drop.0", "item.drop.1", "item.drop.2", "item.drop.3", "item.drop.4"};
// Item texts beyond the keyed set, "item." + id + suffix like those: the info the snacks
// share, the pie's own drop text, and the items whose names and texts are the game's own
// content. The salad has one use text per outcome.
inline constexpr std::string_view kLangItemDropOwn = ".drop";
inline constexpr std::array<std::string_view, 4> kLangItemUseOutcome = {kLangItemUseFirst, ".use.1",
                                                                        ".use.2", ".use.3"};
inline constexpr std::string_view kLangItemSnackId = "snack";
struct LangItemOwnKeys {
  std::string_view id;
  std::array<std::string_view, 6> suffixes;  // unused places are empty
};
inline constexpr std::array<LangItemOwnKeys, 10> kLangItemsOwn = {{
    {kLangItemSnackId, {kLangItemInfo}},
    {"pie", {kLangItemDropOwn}},
    {"heart_locket", {kLangItemName}},
    {"lhero", {kLangItemName, kLangItemNameShort, kLangItemNameShortSerious, kLangItemUse}},
    {"noodles",
     {kLangItemName, kLangItemNameShort, kLangItemNameShortSerious, kLangItemUse, kLangItemInfo}},
    {"rusty_knife", {kLangItemName, kLangItemUse}},
    {"salad",
     {kLangItemName, kLangItemInfo, kLangItemUseOutcome[0], kLangItemUseOutcome[1],
      kLangItemUseOutcome[2], kLangItemUseOutcome[3]}},
    {"snow_peice", {kLangItemName, kLangItemNameShort, kLangItemUse, kLangItemInfo}},
    {"steak",
     {kLangItemName, kLangItemNameShort, kLangItemNameShortSerious, kLangItemUse, kLangItemInfo}},
    {"quarn", {kLangItemInfo}},
}};

// Title menu.
inline constexpr std::string_view kLangMenuContinue = "menu.continue";
inline constexpr std::string_view kLangMenuReset = "menu.reset";
inline constexpr std::string_view kLangMenuSettings = "menu.settings";
inline constexpr std::string_view kLangMenuConfirmTitle = "menu.confirm.title";
inline constexpr std::string_view kLangMenuConfirmTitleReset = "menu.confirm.title.reset";

// Names the naming screen reacts to (compared in lower case), each row with the key of its
// confirmation title ("menu.confirm.title." + key) and whether the name may be taken.
struct LangSpecialName {
  std::string_view key;
  std::array<std::string_view, 3> names;  // unused places are empty
  bool allowed;
};
inline constexpr std::array<LangSpecialName, 12> kLangSpecialNames = {{
    {"murrik", {"murrik"}, false},
    {"hollowmere", {"hollow", "mere", "hmere"}, true},
    {"bones", {"bones"}, false},
    {"skull", {"skull"}, false},
    {"soul", {"soul"}, true},
    {"heart", {"heart"}, true},
    {"karma", {"karma"}, false},
    {"nobody", {"nobody"}, false},
    {"none", {"none"}, false},
    {"admin", {"admin"}, false},
    {"hero", {"hero"}, true},
    {"ghost", {"ghost"}, true},
}};
std::string LangKey_SpecialNameTitle(const LangSpecialName& row);

// Field menu and storage box. Stat page 0 inserts NAME, LV, HP, HP_MAX, ATK, ATK_ITEM, DEF,
// DEF_ITEM, WEAPON, ARMOR and GOLD; page 1 EXP and EXP_NEXT; page 2 KILLS.
inline constexpr std::string_view kLangUiMenuItem = "ui.menu.item";
inline constexpr std::string_view kLangUiMenuStat = "ui.menu.stat";
inline constexpr std::string_view kLangUiMenuPhone = "ui.menu.phone";
inline constexpr std::string_view kLangUiMenuItemUse = "ui.menu.item.use";
inline constexpr std::string_view kLangUiMenuItemInfo = "ui.menu.item.info";
inline constexpr std::string_view kLangUiMenuItemDrop = "ui.menu.item.drop";
inline constexpr std::array<std::string_view, 3> kLangUiMenuStatPage = {
    "ui.menu.stat.0", "ui.menu.stat.1", "ui.menu.stat.2"};
inline constexpr std::string_view kLangUiBoxBox = "ui.box.box";
inline constexpr std::string_view kLangUiBoxInventory = "ui.box.inventory";
inline constexpr std::string_view kLangUiBoxFinish = "ui.box.finish";
// The stat page's EXP_NEXT at the last level, where there is no next one.
inline constexpr std::string_view kLangUiMenuStatNextNone = "ui.menu.stat.next.none";

// Save screen.
inline constexpr std::string_view kLangUiSaveNameEmpty = "ui.save.name.empty";
inline constexpr std::string_view kLangUiSaveSave = "ui.save.save";
inline constexpr std::string_view kLangUiSaveReturn = "ui.save.return";
inline constexpr std::string_view kLangUiSaveSaved = "ui.save.saved";
// Shown instead of the saved text when the save file could not be written.
inline constexpr std::string_view kLangUiSaveFailed = "ui.save.failed";

// Field texts: what the overworld's signs say.
inline constexpr std::string_view kLangFieldArea0Sign = "field.area_0.sign";
// The storage box's question and its two answers.
inline constexpr std::string_view kLangFieldBoxPrompt = "field.box.prompt";
inline constexpr std::string_view kLangFieldBoxYes = "field.box.yes";
inline constexpr std::string_view kLangFieldBoxNo = "field.box.no";
// Phone contacts: a name and the text of a call.
inline constexpr std::string_view kLangPhoneZundraName = "phone.zundra.name";
inline constexpr std::string_view kLangPhoneZundraCall = "phone.zundra.call";

// The boss: a speech for each story step ("boss.speech." + step, 0 to 37) but step 16, which
// has one text for each weapon instead; the ACT check text; the answer to a flight.
inline constexpr int kLangBossSpeechCount = 38;
inline constexpr int kLangBossWeaponStep = 16;
std::string LangKey_BossSpeech(int step);
struct LangBossWeaponKeys {
  std::string_view knife, shoes, glove, notebook;
};
inline constexpr LangBossWeaponKeys kLangBossSpeechWeapon = {
    "boss.speech.16.knife", "boss.speech.16.shoes", "boss.speech.16.glove",
    "boss.speech.16.notebook"};
inline constexpr std::string_view kLangBossCheck = "boss.check";
inline constexpr std::string_view kLangBossFleeReply = "boss.flee";

enum class LangKeyKind {
  kString,   // a text
  kNumber,   // a number written as a string
  kFontKey,  // a string naming a font key of the pack
  kFont,     // a font key
  kSprite,   // a sprite key
};
struct LangKey {
  std::string key;
  LangKeyKind kind;
};
// Every key above with what the pack must register under it.
std::vector<LangKey> Lang_GetGameKeys();

}  // namespace hm
