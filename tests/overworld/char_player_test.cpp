// The player character: walking by the buttons, its locks, talking to the character in front
// of it, the field menu, the save point and what the text layer drives through its port.

#include "overworld/char_player.h"

#include <gtest/gtest.h>

#include <string>

#include "core/camera.h"
#include "core/flag.h"
#include "core/object_ids.h"
#include "overworld/char_save.h"
#include "overworld/char_sign.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "runtime/rooms/view.h"
#include "tests/overworld/overworld_fixture.h"
#include "text/dialog.h"
#include "text/object_ids.h"

namespace hm::testing {
namespace {

// Every test starts with a player at (300, 300), who walks two pixels a frame, so the expected
// positions follow from the number of frames held. Callbacks in the field screen port stand in for
// the field menu and the save screen and only count their calls. The tests that talk set the
// facing first, run a frame, and then press confirm. kUp is the place of the upward direction in
// the player's move array.
constexpr size_t kUp = 1;

// Globals, because the callbacks given to the port capture nothing.
int g_menus_opened = 0;
int g_saves_opened = 0;

class CharPlayerTest : public OverworldTest {
 protected:
  void SetUp() override {
    OverworldTest::SetUp();
    // The counters outlive a test, so each one has to start them at zero.
    g_menus_opened = g_saves_opened = 0;
    FieldScreenPort_Set(
        {.open_menu = [] { ++g_menus_opened; }, .open_save = [] { ++g_saves_opened; }});
    Enter();
    player_ = AddPlayer(300, 300);
  }
  // Valid for the room entered in SetUp; a test that enters another room asks Player() instead.
  char_player* player_ = nullptr;
};

TEST_F(CharPlayerTest, UpAndDownTogetherMoveUpOnly) {
  Hold({INPUT_UP, INPUT_DOWN}, 3);
  // Three frames of two pixels: 300 - 6 = 294. Down adds nothing while up is held.
  EXPECT_NEAR(player_->y, 294, 1e-9);
  EXPECT_EQ(player_->x, 300);
  EXPECT_EQ(player_->dir, 90);
}

// Directions are walked in the order right, up, left, down, and each takes over the facing.
struct Diagonal {
  const char* name;
  int vertical, horizontal;
  // The expected shift after one frame, and the facing left at the end.
  double dx, dy, dir;
};

TEST_F(CharPlayerTest, ADiagonalMovesBothWaysAndEndsFacingUpLeftOrDown) {
  const Diagonal cases[] = {
      {"up and right", INPUT_UP, INPUT_RIGHT, 2, -2, 90},
      {"up and left", INPUT_UP, INPUT_LEFT, -2, -2, 180},
      {"down and right", INPUT_DOWN, INPUT_RIGHT, 2, 2, 270},
      {"down and left", INPUT_DOWN, INPUT_LEFT, -2, 2, 270},
  };
  for (const Diagonal& c : cases) {
    SCOPED_TRACE(c.name);
    player_->x = 300;
    player_->y = 300;
    // Drops any walking left over, so each case starts from rest.
    player_->move.fill(0);
    Hold({c.vertical, c.horizontal}, 1);
    EXPECT_NEAR(player_->x, 300 + c.dx, 1e-9);
    EXPECT_NEAR(player_->y, 300 + c.dy, 1e-9);
    // For up and left, up first turns the player to 90 and left then to 180.
    EXPECT_EQ(player_->dir, c.dir);
    // A released direction still moves the player for one frame; it has to run out before the next
    // case sets the position.
    Frame();  // the frame after release
    Frame();
  }
}

TEST_F(CharPlayerTest, ReleasingADirectionMovesThePlayerOneMoreFrame) {
  Hold({INPUT_RIGHT}, 5);
  // Five frames make 10 pixels, and the frame after the release adds the last 2.
  EXPECT_NEAR(player_->x, 310, 1e-9);
  Frame();
  EXPECT_NEAR(player_->x, 312, 1e-9);
  Frames(3);
  EXPECT_NEAR(player_->x, 312, 1e-9);
  EXPECT_EQ(player_->image_speed, 0);  // standing
}

TEST_F(CharPlayerTest, AnyLockHoldsThePlayer) {
  const PlayerLock locks[] = {PlayerLock::kDialog, PlayerLock::kMenu,      PlayerLock::kSave,
                              PlayerLock::kWarp,   PlayerLock::kEncounter, PlayerLock::kBox};
  for (PlayerLock lock : locks) {
    SCOPED_TRACE(static_cast<int>(lock));
    // false takes the lock. It is given back at the end of the round, so each lock is shown to be
    // enough by itself.
    Char_SetPlayerLock(lock, false);
    EXPECT_FALSE(player_->CanMove());
    Hold({INPUT_LEFT}, 3);
    EXPECT_EQ(player_->x, 300);
    Char_SetPlayerLock(lock, true);
  }
  // This field is separate from the locks and holds the player even when all of them are free.
  player_->moveable = false;
  Hold({INPUT_LEFT}, 3);
  EXPECT_EQ(player_->x, 300);
  // The typer's command: a number, true from 0.5 up.
  CharacterPort_Get().set_player_moveable(0.5);
  EXPECT_TRUE(player_->moveable);
  CharacterPort_Get().set_player_moveable(0);
  EXPECT_FALSE(player_->moveable);
}

TEST_F(CharPlayerTest, TheTypersMoveCommandWalksThePlayer) {
  // A walk in direction 90 for three frames: the player ends at 294 and nothing of the move is
  // left.
  CharacterPort_Get().set_move(0, 90, 3);
  Frames(3);
  EXPECT_NEAR(player_->y, 294, 1e-9);
  EXPECT_EQ(player_->move[kUp], 0);
}

TEST_F(CharPlayerTest, TheDialogBoxHoldsThePlayerWhileItIsOpen) {
  ASSERT_EQ(CharacterPort_Get().player(), player_);
  Dialog_Add("* Hello.");
  ASSERT_TRUE(Dialog_Start());
  EXPECT_FALSE(player_->_moveable_dialog);
  Hold({INPUT_LEFT}, 3);
  EXPECT_EQ(player_->x, 300);
  rt::Instance_DestroySelector(OBJ_UI_DIALOG);
  // Destroying the box gives the lock back at once, without a frame in between.
  EXPECT_TRUE(player_->_moveable_dialog);
}

TEST_F(CharPlayerTest, MenuOpensTheFieldMenuButNotWhileADialogIsOpen) {
  Dialog_Add("* Hello.");
  Dialog_Start();
  player_->_moveable_dialog = true;  // even with the lock given back, the box counts
  Frame({INPUT_MENU});
  EXPECT_EQ(g_menus_opened, 0);
  rt::Instance_DestroySelector(OBJ_UI_DIALOG);
  Frame({INPUT_MENU});
  EXPECT_EQ(g_menus_opened, 1);
  // With the menu's own lock taken, the button is ignored and the count stays at 1.
  Char_SetPlayerLock(PlayerLock::kMenu, false);
  Frame({INPUT_MENU});
  EXPECT_EQ(g_menus_opened, 1);
}

TEST_F(CharPlayerTest, ConfirmTalksToTheCharacterInFrontAndToNoOther) {
  // One character on each side of the player (300, 300), all facing a way no answer gives.
  character* above = AddChar(292, 275);
  character* below = AddChar(292, 310);
  character* right = AddChar(318, 284);
  character* left = AddChar(265, 285);
  // 45 is none of the four answering directions, so any character that turned can be told from
  // those that did not.
  for (character* c : {above, below, right, left}) c->dir = 45;
  struct Case {
    double facing;
    character* answers;
    double answer_dir;
  };
  // Whoever answers turns to face the player, so the expected angle is the opposite one: a player
  // facing 90 gets 270.
  const Case cases[] = {{90, above, 270}, {270, below, 90}, {0, right, 180}, {180, left, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    player_->dir = c.facing;
    Frame();  // the picture turns (and is mirrored facing left, so the reach flips with it)
    Frame({INPUT_CONFIRM});
    for (character* other : {above, below, right, left}) {
      EXPECT_EQ(other->dir, other == c.answers ? c.answer_dir : 45);
    }
    // Turned back, so that the next case again starts with all four at 45.
    c.answers->dir = 45;
  }
}

TEST_F(CharPlayerTest, ASignSaysItsTextAndStartsEncounterZero) {
  char_sign* sign = rt::Instance_Create<char_sign>(300, 290);
  sign->text = "* A sign.";
  player_->dir = 90;
  Frame();
  rt::Debug_ClearCaptured();
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(sign->dir, 270);  // signs never turn
  EXPECT_TRUE(rt::Instance_Exists(OBJ_UI_DIALOG));
  // Encounter 0 is not defined here, so the message is the trace of the attempt to start it.
  EXPECT_TRUE(rt::Debug_CapturedContains("Encounter ID 0 doesn't exists!"));
  EXPECT_FALSE(player_->_moveable_dialog);
}

TEST_F(CharPlayerTest, ASavePointHealsPlaysAndOpensTheSaveScreenAfterItsText) {
  char_save* save = rt::Instance_Create<char_save>(300, 290);
  EXPECT_NEAR(save->res_idle.speed[0], 1.0 / 3, 1e-12);
  Player_SetHp(10);
  Player_SetKr(4);
  player_->dir = 90;
  Frame();
  rt::Debug_ClearCaptured();
  Frame({INPUT_CONFIRM});
  // The healing leaves room for the KR of 4 set above, so HP ends at the maximum less 4.
  EXPECT_EQ(Player_GetHp(), Player_GetHpMax() - 4);
  EXPECT_EQ(g_saves_opened, 1);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_UI_DIALOG));
  // Unlike a sign, a save point starts no encounter.
  EXPECT_FALSE(rt::Debug_CapturedContains("Encounter ID"));
  // With a text it is said first; the save screen waits for it.
  save->text = "* Rest here.";
  Frame({INPUT_CONFIRM});
  // The port is called in the same frame that opens the dialog, so the count rises before the text
  // has been closed.
  EXPECT_EQ(g_saves_opened, 2);
  EXPECT_TRUE(rt::Instance_Exists(OBJ_UI_DIALOG));
  EXPECT_FALSE(rt::Debug_CapturedContains("Encounter ID"));
}

TEST_F(CharPlayerTest, EachRoomStartShowsTheFieldAtDoubleSizeFollowingThePlayer) {
  // The room has to be built before it is entered; it brings a player of its own.
  Build(kTestFieldRoom2, [] { AddPlayer(50, 60); });
  Enter(kTestFieldRoom2);
  const auto* cam = static_cast<const camera*>(rt::Instance_First(OBJ_CAMERA));
  EXPECT_EQ(cam->scale_x, 2);
  EXPECT_EQ(cam->scale_y, 2);
  // Player() finds the new room's player, while player_ still points to the one from SetUp.
  EXPECT_EQ(cam->target, Player()->id());
  Frame();
  // At scale 2 a view of 320 by 240 fills 640 by 480.
  EXPECT_EQ(rt::View_Get().width, 320);
  EXPECT_EQ(rt::View_Get().height, 240);
}

}  // namespace
}  // namespace hm::testing
