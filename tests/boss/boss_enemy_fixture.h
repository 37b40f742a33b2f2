#pragma once
// Tests of the boss himself: the whole game with the boss layer registered, and a real battle
// against the boss of either variant in slot 1, as the logo screen sets it up, in the language
// asked for. The player's HP are raised so no attack ends a test. RunUntil presses confirm
// whenever a text waits for it, as a player reading everything would.

#include <functional>
#include <string>

#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_state.h"
#include "boss/battle_enemy_simple.h"
#include "boss/boss_module.h"
#include "core/flag.h"
#include "core/globals.h"
#include "player/player.h"
#include "runtime/objects/instances.h"
#include "tests/battle/battle_fixture.h"
#include "text/lang.h"
#include "text/text_typer.h"

namespace hm::testing {

constexpr int kEnglish = 0;
constexpr int kRussian = 1;

class BossEnemyTest : public BattleTest {
 protected:
  void RegisterUpperLayers() override { Boss_Register(); }
  void TearDown() override {
    global::vanilla = false;
    global::border = false;
    BattleTest::TearDown();
  }

  // Loads only this pack's strings, so a key the pack lacks cannot be answered by the other.
  static void LoadPack(int language) {
    Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, language);
    Lang_ClearString();
    Lang_LoadList();
    Lang_LoadString(language);
    Lang_LoadSprite(language);
    Lang_LoadFont(language);
  }

  // The battle of that variant and language; it has run its room start (the boss is set up
  // and his opening speech is in its bubble's first frame) when this returns.
  static battle_enemy_simple* StartBoss(bool vanilla = false, int language = kEnglish) {
    global::vanilla = vanilla;
    LoadPack(language);
    Player_SetHpMax(999);
    Player_SetHp(999);
    StartBattle(-1, vanilla ? OBJ_BATTLE_ENEMY_SIMPLE_1 : OBJ_BATTLE_ENEMY_SIMPLE);
    return Boss();
  }
  static battle_enemy_simple* Boss() { return BossEnemy_Find(); }
  static battle_dialog_enemy* Bubble() {
    return rt::Instance_Cast<battle_dialog_enemy>(rt::Instance_First(OBJ_BATTLE_DIALOG_ENEMY));
  }

  static bool AnyTyperPaused() {
    for (rt::Instance* inst : rt::Instances(OBJ_TEXT_TYPER)) {
      if (static_cast<text_typer*>(inst)->_paused) return true;
    }
    return false;
  }
  // Runs frames until `done`, confirming every text that waits; whether `done` came true.
  static bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      if (AnyTyperPaused()) {
        Frame({INPUT_CONFIRM});
      } else {
        Frame();
      }
    }
    return done();
  }
  static bool InState(int state) { return Battle_GetState() == state; }
  static bool ToState(int state) {
    return RunUntil([state] { return InState(state); });
  }
  // Reads every text up to the next menu.
  static bool ToMenu() { return ToState(BATTLE_STATE_MENU); }

  // Chooses a button and opens the menu behind it, as the player's confirm would.
  static void Choose(int button, int menu) {
    ASSERT_TRUE(InState(BATTLE_STATE_MENU));
    ASSERT_TRUE(Battle_SetMenuChoiceButton(button));
    ASSERT_TRUE(Battle_SetMenu(menu));
  }
  // FIGHT with the weapon worn: confirm is pressed every few frames until the aim has ended,
  // so every cursor is struck and the FIGHT lands.
  static void FightAndLand() {
    Choose(BATTLE_BUTTON_FIGHT, BATTLE_MENU_FIGHT_AIM);
    for (int i = 0; i < 200 && Battle_GetMenu() == BATTLE_MENU_FIGHT_AIM; ++i) {
      Frame(i % 4 == 3 ? std::initializer_list<int>{INPUT_CONFIRM} : std::initializer_list<int>{});
    }
  }
  // FIGHT without a single press: the aim runs out.
  static void FightAndLetItRunOut() {
    Choose(BATTLE_BUTTON_FIGHT, BATTLE_MENU_FIGHT_AIM);
    for (int i = 0; i < 400 && Battle_GetMenu() == BATTLE_MENU_FIGHT_AIM; ++i) Frame();
  }
  // The other three buttons, each ending the menu on its first entry.
  static void ChooseAndEnd(int button) {
    static constexpr int kMenus[] = {BATTLE_MENU_FIGHT_TARGET, BATTLE_MENU_ACT_ACTION,
                                     BATTLE_MENU_ITEM, BATTLE_MENU_MERCY};
    Choose(button, kMenus[button]);
    ASSERT_TRUE(Battle_EndMenu());
  }
};

}  // namespace hm::testing
