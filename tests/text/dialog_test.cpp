// The dialog queue and the field dialog box: where the box goes, what its typer shows, how it
// ends, and how it meets a second start and a running battle. The screenshot test draws a
// two-line page for people to look at and checks the frame, the text and its shadow.

#include "text/dialog.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/battle_port.h"
#include "core/input.h"
#include "runtime/graphics/sprite.h"
#include "tests/text/text_screen_fixture.h"
#include "text/character_port.h"
#include "text/lang.h"
#include "text/object_ids.h"
#include "text/text_module.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"

namespace hm::testing {
namespace {

// Stand-ins for the overworld's player character and the battle controller, handed over
// through the character and battle ports as those layers do when they register.
constexpr int kTestPlayerType = 9930;
constexpr int kTestBattleType = 9931;
struct test_player : rt::Instance {
  RT_OBJECT_TYPE(test_player, rt::Instance, kTestPlayerType);
  bool _moveable_dialog = true;
  void OnDraw() override {}
};
struct test_battle : rt::Instance {
  RT_OBJECT_TYPE(test_battle, rt::Instance, kTestBattleType);
};

CharacterPort TestPlayerPort() {
  CharacterPort port;
  port.player = []() -> rt::Instance* { return rt::Instance_First(kTestPlayerType); };
  port.set_player_dialog_lock = [](bool moveable) {
    if (auto* p = rt::Instance_Cast<test_player>(rt::Instance_First(kTestPlayerType))) {
      p->_moveable_dialog = moveable;
    }
  };
  return port;
}

constexpr int kPlayerHeight = 30;

class DialogTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Text_Register();
    Typer_Register();
    Dialog_Register();
    CharacterPort_Set(TestPlayerPort());
    Launch();
    rt::Game_Frame();  // into the logo room, so nothing made now is swept away
  }
  void TearDown() override {
    CharacterPort_Set({});
    Battle_SetPort({});
    CoreTest::TearDown();
  }

  static ui_dialog* Box() { return static_cast<ui_dialog*>(rt::Instance_First(OBJ_UI_DIALOG)); }
  static text_typer* BoxTyper() {
    return Box() ? rt::Instance_Find<text_typer>(Box()->_inst) : nullptr;
  }
  static test_player* AddPlayer(double y) {
    rt::ObjectType_DeclareOnce<test_player>();
    auto* p = rt::Instance_Create<test_player>(100, y, kTestPlayerType);
    p->sprite_index = rt::Sprite_Add("spr_test_player", rt::Sprite_MakeBox("", 20, kPlayerHeight));
    return p;
  }
  // Confirm pressed for one frame, released in the next.
  static void PressConfirm() {
    Input_SetStateOverride(INPUT_CONFIRM, INPUT_STATE_PRESSED);
    rt::Game_Frame();
    Input_RemoveStateOverride(INPUT_CONFIRM);
  }
  // Runs frames (pressing confirm whenever the typer waits) until the box's typer is gone.
  static void ConfirmUntilTyperGone(int max_frames = 600) {
    const int typer = Box() ? Box()->_inst : rt::kNoInstance;
    for (int i = 0; i < max_frames && rt::Instance_Exists(typer); ++i) {
      const auto* t = rt::Instance_Find<text_typer>(typer);
      if (t->_paused) {
        PressConfirm();
      } else {
        rt::Game_Frame();
      }
    }
  }
};

TEST_F(DialogTest, QueueIsFirstInFirstOutAndEmptyGivesEmptyString) {
  EXPECT_TRUE(Dialog_IsEmpty());
  EXPECT_EQ(Dialog_Get(), "");
  EXPECT_TRUE(Dialog_Add("* One."));
  EXPECT_TRUE(Dialog_Add(""));
  EXPECT_TRUE(Dialog_Add("* Three."));
  EXPECT_FALSE(Dialog_IsEmpty());
  EXPECT_EQ(Dialog_Get(), "* One.");
  EXPECT_EQ(Dialog_Get(), "");  // an empty string is still an entry
  EXPECT_FALSE(Dialog_IsEmpty());
  EXPECT_EQ(Dialog_Get(), "* Three.");
  EXPECT_TRUE(Dialog_IsEmpty());

  Dialog_Add("* Left over.");
  EXPECT_TRUE(Dialog_Clear());
  EXPECT_TRUE(Dialog_IsEmpty());
  EXPECT_EQ(Dialog_Get(), "");
}

TEST_F(DialogTest, GameRestartEmptiesTheQueue) {
  Dialog_Add("* Before the restart.");
  rt::Game_Restart();
  rt::Game_Frame();
  EXPECT_TRUE(Dialog_IsEmpty());
}

struct PlacementCase {
  const char* name;
  bool player;
  double player_y;
  double camera_y;
  bool top;
};
// Named in test output instead of as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class DialogPlacementTest : public DialogTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

// The box goes to the top when the player stands more than 130 + its height below the view's
// top edge, so the box never covers the player.
TEST_P(DialogPlacementTest, BoxSideFollowsThePlayersPlaceOnScreen) {
  const PlacementCase& c = GetParam();
  test_player* player = c.player ? AddPlayer(c.player_y) : nullptr;
  rt::Instance_First(OBJ_CAMERA)->y = c.camera_y;
  Dialog_Add("* Hello.");
  ASSERT_TRUE(Dialog_Start());
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->_top, c.top);
  if (player) {
    EXPECT_FALSE(player->_moveable_dialog);
  }

  rt::Game_Frame();
  const text_typer* typer = BoxTyper();
  ASSERT_NE(typer, nullptr);
  EXPECT_EQ(typer->x, 60);
  EXPECT_EQ(typer->y, c.top ? 30 : 340);
  EXPECT_EQ(typer->text,
            "{scale 2}{voice 0}{speed 2}{space_y 2}{shadow true}{gui true}{depth -200}"
            "* Hello.{pause}{end}");
  EXPECT_TRUE(Dialog_IsEmpty());

  // Closing the box lets the player walk again.
  rt::Instance_Destroy(Box());
  if (player) {
    EXPECT_TRUE(player->_moveable_dialog);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogPlacementTest,
    ::testing::Values(PlacementCase{"NoPlayer", false, 0, 0, false},
                      PlacementCase{"PlayerHigh", true, 100, 0, false},
                      PlacementCase{"PlayerJustAtTheLimit", true, 130 + kPlayerHeight, 0, false},
                      PlacementCase{"PlayerLow", true, 130 + kPlayerHeight + 1, 0, true},
                      PlacementCase{"LowInTheRoomButHighInTheView", true, 400, 300, false},
                      PlacementCase{"LowInTheView", true, 700, 300, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, EmptyQueueBoxDestroysItselfInItsFirstStep) {
  test_player* player = AddPlayer(100);
  ASSERT_TRUE(Dialog_Start());
  EXPECT_TRUE(rt::Instance_Exists(OBJ_UI_DIALOG));
  EXPECT_FALSE(player->_moveable_dialog);
  rt::Game_Frame();
  EXPECT_FALSE(rt::Instance_Exists(OBJ_UI_DIALOG));
  EXPECT_FALSE(rt::Instance_Exists(OBJ_TEXT_TYPER));
  EXPECT_TRUE(player->_moveable_dialog);
  EXPECT_TRUE(Dialog_Start());  // and a new one may open
}

TEST_F(DialogTest, NoBoxInBattle) {
  rt::ObjectType_Declare<test_battle>();
  Battle_SetPort({kTestBattleType, nullptr});
  rt::Instance_Create(0, 0, kTestBattleType);
  Dialog_Add("* Read by the battle.");
  EXPECT_FALSE(Dialog_Start());
  EXPECT_FALSE(rt::Instance_Exists(OBJ_UI_DIALOG));
  EXPECT_EQ(Dialog_Get(), "* Read by the battle.");
}

// Needs the typer: each string ends at its pause and the typer removes itself.
TEST_F(DialogTest, StartWhileOpenIsRefusedAndTheOpenBoxShowsEveryString) {
  Dialog_Add("* First.");
  ASSERT_TRUE(Dialog_Start());
  Dialog_Add("* Second.");
  EXPECT_FALSE(Dialog_Start());
  EXPECT_EQ(rt::Instance_Count(OBJ_UI_DIALOG), 1);
  const int box = Box()->id();

  rt::Game_Frame();
  ASSERT_NE(BoxTyper(), nullptr);
  EXPECT_NE(BoxTyper()->text.find("* First.{pause}{end}"), std::string::npos);
  ConfirmUntilTyperGone();
  ASSERT_NE(Box(), nullptr);
  ASSERT_FALSE(rt::Instance_Exists(Box()->_inst)) << "the first string never ended";

  rt::Game_Frame();  // the next string starts in the next frame, in the same box
  ASSERT_NE(BoxTyper(), nullptr);
  EXPECT_EQ(Box()->id(), box);
  EXPECT_NE(BoxTyper()->text.find("* Second.{pause}{end}"), std::string::npos);
  ConfirmUntilTyperGone();
  rt::Game_Frame();
  EXPECT_FALSE(rt::Instance_Exists(OBJ_UI_DIALOG));
}

class DialogScreenTest : public TextScreenTest {};

// The frame and its inside at the top and at the bottom, on a grey room so the black inside
// shows against the background: corners on, the pixel beyond each corner off.
TEST_F(DialogScreenTest, BoxFrameAtTheTopAndAtTheBottom) {
  constexpr int kGrey = rt::Color_Make(128, 128, 128);
  AddPainter(kGrey);
  const rt::Rgba white = Opaque(rt::kColorWhite), black = Opaque(rt::kColorBlack),
                 grey = Opaque(kGrey);
  struct Case {
    bool top;
    int frame_y, inner_y;
  };
  for (const Case& c : {Case{true, 10, 16}, Case{false, 320, 326}}) {
    SCOPED_TRACE(c.top ? "top" : "bottom");
    Dialog_Add("* Hi.");
    ASSERT_TRUE(Dialog_Start());
    auto* box = static_cast<ui_dialog*>(rt::Instance_First(OBJ_UI_DIALOG));
    box->_top = c.top;
    RunToDrawnFrame();
    EXPECT_EQ(Px(32, c.frame_y), white);
    EXPECT_EQ(Px(32 + 577, c.frame_y + 151), white);
    EXPECT_EQ(Px(31, c.frame_y), grey);
    EXPECT_EQ(Px(32, c.frame_y - 1), grey);
    EXPECT_EQ(Px(32 + 578, c.frame_y + 151), grey);
    EXPECT_EQ(Px(32 + 577, c.frame_y + 152), grey);
    EXPECT_EQ(Px(38, c.inner_y), black);
    EXPECT_EQ(Px(38 + 565, c.inner_y + 139), black);
    EXPECT_EQ(Px(37, c.inner_y), white);
    EXPECT_EQ(Px(38 + 566, c.inner_y + 139), white);
    rt::Instance_Destroy(box);
    rt::Instance_DestroySelector(OBJ_TEXT_TYPER);
  }
}

// Needs the typer. Cancel skips to the page's pause, so the whole page is on screen at once.
TEST_F(DialogScreenTest, TwoLinePageInTheDialogFontWithShadows) {
  Dialog_Add("* The lake lies still tonight.&* Something waits below.");
  ASSERT_TRUE(Dialog_Start());
  rt::Game_Frame();
  Input_SetStateOverride(INPUT_CANCEL, INPUT_STATE_PRESSED);
  rt::Game_Frame();
  Input_RemoveStateOverride(INPUT_CANCEL);
  RunToDrawnFrame();

  const auto dir = std::filesystem::temp_directory_path() / "hm_text_tests";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(rt::Graphics_SaveScreenshot((dir / "dialog_box_bottom.png").string()));

  const rt::Rgba white = Opaque(rt::kColorWhite), black = Opaque(rt::kColorBlack);
  // The frame: white border 6 pixels wide around the black inside.
  EXPECT_EQ(Px(32, 320), white);
  EXPECT_EQ(Px(609, 471), white);
  EXPECT_EQ(Px(37, 400), white);
  EXPECT_EQ(Px(38, 326), black);
  EXPECT_EQ(Px(603, 465), black);
  EXPECT_EQ(Px(32, 319), black);
  EXPECT_EQ(Px(610, 471), black);
  // Text, in two bands of rows, and shadow pixels (neither black nor white) beside it.
  int text_pixels = 0, shadow_pixels = 0;
  std::vector<int> lit_rows;
  for (int y = 326; y < 466; ++y) {
    int lit = 0;
    for (int x = 38; x < 604; ++x) {
      const rt::Rgba p = Px(x, y);
      if (p == white) {
        ++lit;
      } else if (p != black && p.b > p.r) {
        ++shadow_pixels;
      }
    }
    text_pixels += lit;
    if (lit > 0) lit_rows.push_back(y);
  }
  EXPECT_GT(text_pixels, 500);
  EXPECT_GT(shadow_pixels, 100);
  ASSERT_FALSE(lit_rows.empty());
  int bands = 1;
  for (size_t i = 1; i < lit_rows.size(); ++i) bands += lit_rows[i] > lit_rows[i - 1] + 1;
  EXPECT_EQ(bands, 2);
  EXPECT_GE(lit_rows.front(), 340);
}

}  // namespace
}  // namespace hm::testing
