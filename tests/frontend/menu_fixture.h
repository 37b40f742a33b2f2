#pragma once
// Title menu tests: the whole game with the front end, a scratch working folder for the save
// files (the language packs linked into it), and the title menu entered in room_menu.

#include <filesystem>
#include <memory>
#include <string>

#include "core/flag.h"
#include "core/room_ids.h"
#include "frontend/frontend_module.h"
#include "frontend/menu.h"
#include "frontend/menu_naming.h"
#include "player/player.h"
#include "runtime/objects/instances.h"
#include "tests/battle/battle_fixture.h"
#include "text/text_single.h"

namespace hm::testing {

class MenuTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Frontend_Register();
    const std::filesystem::path packs = std::filesystem::absolute("locale");
    dir_ = std::make_unique<TempWorkingDir>();
    std::filesystem::create_directory_symlink(packs, dir_->dir() / "locale");
  }
  void TearDown() override {
    BattleTest::TearDown();
    dir_.reset();
  }

  // Enters room_menu; the menu has built its title screen when this returns.
  static void EnterMenu() {
    rt::Room_Goto(ROOM_MENU);
    rt::Game_Frame();
    ASSERT_NE(Menu(), nullptr);
  }
  static menu* Menu() { return rt::Instance_Cast<menu>(rt::Instance_First(OBJ_MENU)); }

  // A save of slot 0 as the save point makes it: the state, then its summary.
  static void WriteSave(const std::string& name, double lv, double time, double room) {
    Player_SetName(name);
    Player_SetLv(lv);
    Flag_Set(FLAG_STATIC, STATIC_TIME, time);
    Flag_Set(FLAG_STATIC, STATIC_ROOM, room);
    ASSERT_TRUE(Player_Save(0));
  }

  // From the title screen without a save into the grid.
  static void BeginGame() {
    Frame({INPUT_CONFIRM});
    ASSERT_EQ(Menu()->_menu, MENU_SCREEN_NAMING);
  }
  // Enters `name` letter by letter through the grid, pressing confirm on each.
  static void Type(const std::string& name) {
    for (char c : name) {
      const int index = c >= 'a' ? 26 + (c - 'a') : c - 'A';
      Menu()->_choice_naming = 0;
      Menu()->_choice_naming_letter = index;
      Frame({INPUT_CONFIRM});
    }
  }
  // Moves to Done and presses it.
  static void PressDone() {
    Menu()->_choice_naming = 1;
    Menu()->_choice_naming_command = MENU_COMMAND_DONE;
    Frame({INPUT_CONFIRM});
  }

  // The colour of one letter of a label (its top-left corner), -1 when there is none.
  static int LetterColor(const menu::Label& label, size_t index) {
    const text_typer* typer = label.get();
    const text_single* letter = typer ? Typer_GetLetter(*typer, index) : nullptr;
    return letter ? letter->color_text[0] : -1;
  }
  static int LabelColor(const menu::Label& label) { return LetterColor(label, 0); }

 private:
  std::unique_ptr<TempWorkingDir> dir_;
};

}  // namespace hm::testing
