#pragma once
// Field-screen tests: room_area_0 as the game builds it (the player, the sign, the save point
// and the storage box), entered through the frame loop, with a scratch working folder for the
// save files (the language packs linked into it). The player can be put in front of a figure
// and talk to it; the screens it opens are read through their label typers.

#include <filesystem>
#include <memory>
#include <string>

#include "core/room_ids.h"
#include "overworld/char_box.h"
#include "overworld/char_save.h"
#include "overworld/char_sign.h"
#include "player/ui_box.h"
#include "player/ui_menu.h"
#include "player/ui_save.h"
#include "tests/overworld/overworld_fixture.h"
#include "text/lang.h"
#include "text/object_ids.h"
#include "text/text_single.h"

namespace hm::testing {

class FieldTest : public OverworldTest {
 protected:
  void SetUp() override {
    OverworldTest::SetUp();
    const std::filesystem::path packs = std::filesystem::absolute("locale");
    dir_ = std::make_unique<TempWorkingDir>();
    std::filesystem::create_directory_symlink(packs, dir_->dir() / "locale");
    Enter(ROOM_AREA_0);
    Frame();  // the player's first step
  }
  void TearDown() override {
    OverworldTest::TearDown();
    dir_.reset();
  }

  template <typename T>
  static T* First() {
    return rt::Instance_Cast<T>(rt::Instance_First(T::kType));
  }
  static ui_menu* Menu() { return First<ui_menu>(); }
  static ui_box* BoxScreen() { return First<ui_box>(); }
  static ui_save* SaveScreen() { return First<ui_save>(); }
  static bool DialogOpen() { return rt::Instance_Exists(OBJ_UI_DIALOG); }

  // Puts the player just below the figure, where walking up at it stops, facing it, and lets
  // one frame pass.
  static void StandBelow(const character& figure) {
    char_player* p = Player();
    p->x = figure.x;
    p->y = figure.y + 13;
    p->dir = 90;
    Frame();
  }
  // Talks to the figure from below.
  static void Talk(const character& figure) {
    StandBelow(figure);
    Frame({INPUT_CONFIRM});
  }
  // Presses confirm every few frames until no dialog box is open (at most `limit` frames).
  static void ReadDialog(int limit = 600) {
    for (int f = 0; f < limit && DialogOpen(); ++f) {
      if (f % 4 == 0) {
        Frame({INPUT_CONFIRM});
      } else {
        Frame();
      }
    }
    ASSERT_FALSE(DialogOpen());
  }
  // Waits until the box question offers its choice.
  static void WaitForChoice(int limit = 300) {
    for (int f = 0; f < limit; ++f) {
      for (rt::Instance* inst : rt::Instances(OBJ_TEXT_TYPER)) {
        if (static_cast<text_typer*>(inst)->_choice == 0) return;
      }
      Frame();
    }
    FAIL() << "the question offered no choice";
  }

  // Replaces the loaded strings with those of pack 0 (English) or 1 (Russian).
  static void LoadStrings(int pack) {
    Lang_Init();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString(pack));
  }

  // The letters a label shows, in order; "" when it does not exist.
  static std::string Shown(const FieldLabel& label) {
    const text_typer* typer = label.get();
    if (!typer) return "";
    std::string out;
    for (size_t i = 0; i < typer->_list_inst.size(); ++i) {
      if (const text_single* letter = Typer_GetLetter(*typer, i)) out += letter->text;
    }
    return out;
  }
  // The colour of a label's first letter (its top-left corner), -1 when there is none.
  static int LabelColor(const FieldLabel& label, size_t index = 0) {
    const text_typer* typer = label.get();
    const text_single* letter = typer ? Typer_GetLetter(*typer, index) : nullptr;
    return letter ? letter->color_text[0] : -1;
  }

 private:
  std::unique_ptr<TempWorkingDir> dir_;
};

}  // namespace hm::testing
