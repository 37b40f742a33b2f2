// The battle's texts in each language pack, with the longest strings that pack can put there:
// the lists inside the board (narration, targets, ACT, ITEM of both variants, MERCY), every
// page of every speech bubble of the boss and of the practice post, and every game-over
// message. Each line stays inside its panel and touches no line of another label
// (tests/overworld/screen_layout.h).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_board.h"
#include "battle/battle_dialog.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_enemy_practice.h"
#include "battle/battle_menu.h"
#include "battle/battle_state.h"
#include "battle/gameover_header.h"
#include "battle/gameover_message.h"
#include "battle/object_ids.h"
#include "boss/battle_enemy_simple.h"
#include "boss/boss_speech.h"
#include "boss/boss_variant.h"
#include "core/globals.h"
#include "frontend/logo.h"
#include "player/player.h"
#include "runtime/graphics/sprite.h"
#include "tests/overworld/screen_layout.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

class BattleLayoutTest : public ScreenLayoutTest {
 protected:
  void TearDown() override {
    global::vanilla = false;
    ScreenLayoutTest::TearDown();
  }

  bool Russian() const { return GetParam().index == 1; }
  std::string Narration() const {
    return Russian() ? kLogoNarrationRussian : kLogoNarrationEnglish;
  }

  static Rect Inside(const battle_board& board) {
    return {board.x - board.left, board.y - board.up, board.x + board.right, board.y + board.down,
            "the board"};
  }

  // Opens `menu` and checks both columns of the list it shows inside the board.
  static void ExpectListFits(int menu, const char* what) {
    SCOPED_TRACE(what);
    const battle_board* board = Battle_GetBoard();
    ASSERT_NE(board, nullptr);
    Battle_SetMenu(menu);
    Frame();
    std::vector<Rect> texts = Lines(Battle_GetDialog(false), "left column");
    Add(texts, Lines(Battle_GetDialog(true), "right column"));
    ExpectLaidOut(texts, Inside(*board));
  }

  // Reads every text until the battle's menu opens.
  static void ReadUntilMenu() {
    ASSERT_TRUE(RunReading([] { return Battle_GetState() == BATTLE_STATE_MENU; }, 3000));
  }

  // Types a text page by page (cancel skips to each pause where the text allows it), hands the
  // lines of each page to `check` and turns the page with confirm, until the typer ends. A
  // pause with nothing on screen is no page. The number of pages read.
  static int ReadPages(const rt::InstanceRef<text_typer>& typer, const std::string& what,
                       const std::function<void(const std::vector<Rect>&)>& check,
                       int limit = 4000) {
    int pages = 0;
    for (int f = 0; f < limit && typer; ++f) {
      if (!typer->_paused) {
        Frame({INPUT_CANCEL});
        continue;
      }
      const std::vector<Rect> lines = Lines(typer.get(), what + " page " + std::to_string(pages));
      if (!lines.empty()) {
        check(lines);
        ++pages;
      }
      Frame({INPUT_CONFIRM});
    }
    EXPECT_FALSE(typer) << what << " did not end";
    return pages;
  }

  // The white inside of a bubble, within its outline.
  static Rect BubbleInside(const battle_dialog_enemy& b) {
    const rt::Sprite* corner = rt::Sprite_Get(rt::Sprite_Find(
        global::vanilla ? "spr_battle_dialog_enemy_corner_1" : "spr_battle_dialog_enemy_corner"));
    const double cw = corner ? corner->width : 0, ch = corner ? corner->height : 0;
    return {b.x - b.left - cw + 1, b.y - b.up - ch + 1, b.x + b.right + cw - 1,
            b.y + b.down + ch - 1, "the bubble"};
  }

  // Says `text` in a bubble at (x, y) with that template, as an enemy does, and checks every
  // page inside the bubble and the bubble on the screen.
  static void ExpectBubbleFits(double x, double y, int template_number, const std::string& text,
                               const std::string& what) {
    SCOPED_TRACE(what);
    rt::InstanceRef<battle_dialog_enemy> bubble =
        Battle_CreateDialogEnemy(x, y, text, template_number, false);
    ASSERT_TRUE(bubble);
    Frame();  // the template's geometry is applied and the text starts
    ASSERT_TRUE(bubble);
    const Rect inside = BubbleInside(*bubble.get());
    ExpectLaidOut({inside}, {0, 0, 640, 480, "the screen"});
    const int pages = ReadPages(
        bubble->_inst, what, [&](const std::vector<Rect>& lines) { ExpectLaidOut(lines, inside); });
    EXPECT_GT(pages, 0) << what << " showed nothing";
  }
};

// The battle's lists inside the board: the narration, the ITEM list of both variants with the
// pack's longest names, and MERCY.
TEST_P(BattleLayoutTest, NarrationItemAndMercyInsideTheBoard) {
  for (bool vanilla : {false, true}) {
    SCOPED_TRACE(vanilla ? "vanilla" : "new");
    global::vanilla = vanilla;
    Fill(Longest(AllItems(), kItemSlotCount));
    StartBattle(-1, OBJ_BATTLE_ENEMY_PRACTICE, -1, Narration());
    const battle_board* board = Battle_GetBoard();
    ASSERT_NE(board, nullptr);
    Battle_SetMenu(BATTLE_MENU_BUTTON);
    Frames(200);  // the narration typed out
    ExpectLaidOut(Lines(Battle_GetDialog(false), "narration"), Inside(*board));
    ExpectListFits(BATTLE_MENU_ITEM, "item");
    ExpectListFits(BATTLE_MENU_MERCY, "mercy");
  }
}

// The target list with three practice posts (the longest enemy name, in every slot) and with
// the boss of either variant, and each one's ACT list.
TEST_P(BattleLayoutTest, TargetAndActListsInsideTheBoard) {
  StartBattle(OBJ_BATTLE_ENEMY_PRACTICE, OBJ_BATTLE_ENEMY_PRACTICE, OBJ_BATTLE_ENEMY_PRACTICE,
              Narration());
  ASSERT_EQ(Battle_GetEnemyNumber(), 3);
  ExpectListFits(BATTLE_MENU_FIGHT_TARGET, "three posts, FIGHT");
  ExpectListFits(BATTLE_MENU_ACT_TARGET, "three posts, ACT");
  ExpectListFits(BATTLE_MENU_ACT_ACTION, "a post's ACT entries");
  for (bool vanilla : {false, true}) {
    SCOPED_TRACE(vanilla ? "vanilla boss" : "boss");
    global::vanilla = vanilla;
    Player_SetHpMax(999);
    Player_SetHp(999);
    StartBattle(-1, vanilla ? OBJ_BATTLE_ENEMY_SIMPLE_1 : OBJ_BATTLE_ENEMY_SIMPLE, -1, Narration());
    ReadUntilMenu();
    ExpectListFits(BATTLE_MENU_FIGHT_TARGET, "the boss, FIGHT");
    ExpectListFits(BATTLE_MENU_ACT_ACTION, "the boss's ACT entries");
  }
}

// Every page of every speech of the boss, of either variant, where he puts its bubble.
TEST_P(BattleLayoutTest, EveryPageOfTheBossSpeechesInsideItsBubble) {
  for (bool vanilla : {false, true}) {
    SCOPED_TRACE(vanilla ? "vanilla" : "new");
    global::vanilla = vanilla;
    StartBattle(-1, vanilla ? OBJ_BATTLE_ENEMY_SIMPLE_1 : OBJ_BATTLE_ENEMY_SIMPLE, -1, Narration());
    // The opening speech's bubble gives the point right of the boss and the template.
    const battle_enemy_simple* boss = BossEnemy_Find();
    Frame();
    const auto* opening =
        rt::Instance_Cast<battle_dialog_enemy>(rt::Instance_First(OBJ_BATTLE_DIALOG_ENEMY));
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(opening, nullptr);
    const double boss_x = boss->x, boss_y = boss->y, dx = opening->x - boss->x;
    const int template_number = opening->template_;
    // The bubbles are said in an empty room, away from the battle's flow.
    Enter(kTestFieldRoom);
    std::vector<std::pair<int, std::string>> speeches;
    for (int step = 0; step < kBossSpeechSteps; ++step) {
      if (step != kBossStepWeapon) speeches.emplace_back(step, BossSpeech_Text(step));
    }
    for (std::string_view key : {kLangBossSpeechWeapon.knife, kLangBossSpeechWeapon.shoes,
                                 kLangBossSpeechWeapon.glove, kLangBossSpeechWeapon.notebook}) {
      speeches.emplace_back(kBossStepWeapon, Lang_GetString(key));
    }
    for (const auto& [step, text] : speeches) {
      ASSERT_FALSE(text.empty()) << "step " << step;
      ExpectBubbleFits(boss_x + dx,
                       boss_y + BossSpeech_BubbleDy(BossVariant_Current(), step, Russian()),
                       template_number, text, "speech " + std::to_string(step));
    }
  }
}

// Every line of the practice post, where it puts its bubble before a turn.
TEST_P(BattleLayoutTest, EveryLineOfThePracticePostInsideItsBubble) {
  StartBattle(-1, OBJ_BATTLE_ENEMY_PRACTICE, -1, Narration());
  const rt::Instance* post = rt::Instance_First(OBJ_BATTLE_ENEMY_PRACTICE);
  ASSERT_NE(post, nullptr);
  ASSERT_TRUE(Battle_SetMenuChoiceButton(BATTLE_BUTTON_ACT));
  ASSERT_TRUE(Battle_SetMenu(BATTLE_MENU_ACT_ACTION));
  ASSERT_TRUE(Battle_EndMenu());
  for (int f = 0; f < 600 && !rt::Instance_Exists(OBJ_BATTLE_DIALOG_ENEMY); ++f) {
    Frame({INPUT_CONFIRM});  // the check text
  }
  Frame();
  const auto* said =
      rt::Instance_Cast<battle_dialog_enemy>(rt::Instance_First(OBJ_BATTLE_DIALOG_ENEMY));
  ASSERT_NE(said, nullptr) << "the post said nothing before its turn";
  const double x = said->x, y = said->y;
  const int template_number = said->template_;
  Enter(kTestFieldRoom);
  const std::vector<std::string> lines = PracticePost_Speeches(Russian());
  for (size_t i = 0; i < lines.size(); ++i) {
    ExpectBubbleFits(x, y, template_number, lines[i], "line " + std::to_string(i));
  }
}

// Every game-over message with the longest name, both pages, on the screen and clear of the
// title.
TEST_P(BattleLayoutTest, EveryGameOverMessageOnTheScreenBelowTheTitle) {
  Player_SetName("WWWWWW");
  Enter(kTestFieldRoom);
  const rt::Sprite* title = rt::Sprite_Get(rt::Sprite_Find("spr_gameover_header"));
  ASSERT_NE(title, nullptr);
  const double title_left = kGameoverHeaderX - title->xorigin;
  const double title_top = kGameoverHeaderY - title->yorigin;
  const Rect title_rect{title_left, title_top, title_left + title->width, title_top + title->height,
                        "the title"};
  for (int pick = 0; pick < kGameoverMessageCount; ++pick) {
    rt::InstanceRef<text_typer> typer = Typer_Create(kGameoverMessageX, kGameoverMessageY,
                                                     kGameoverMessageDepth, Gameover_Message(pick));
    const std::string what = "message " + std::to_string(pick);
    const int pages = ReadPages(typer, what, [&](std::vector<Rect> lines) {
      lines.push_back(title_rect);
      ExpectLaidOut(lines, {0, 0, 640, 480, "the screen"});
    });
    EXPECT_EQ(pages, 2) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, BattleLayoutTest,
                         ::testing::Values(Pack{"English", 0}, Pack{"Russian", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
