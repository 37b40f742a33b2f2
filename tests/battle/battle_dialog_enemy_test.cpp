#include "battle/battle_dialog_enemy.h"

#include <string>

#include "battle/battle_enemy.h"
#include "battle/boss_port.h"
#include "core/input.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/graphics.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/battle/battle_fixture.h"

namespace hm::testing {
namespace {

constexpr int kQuietType = 9971;
// Answers no event, so the battle stays in its menu.
class bubble_quiet_enemy : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(bubble_quiet_enemy, battle_enemy, kQuietType, "bubble_quiet_enemy");
};

constexpr double kX = 200, kY = 120;
// Long enough to be still typing when a test presses confirm.
const std::string kLongText = "Quite a long line&that types for a while.";

class BubbleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    rt::ObjectType_Declare<bubble_quiet_enemy>();
    StartBattle(kQuietType);
  }
  static battle_dialog_enemy* Bubble(int template_number, bool fast = false,
                                     const std::string& text = kLongText) {
    return Battle_CreateDialogEnemy(kX, kY, text, template_number, fast);
  }
};

struct Layout {
  int template_number;
  double dir;
  bool show_spike, wide_spike;
  double up, down, left, right, text_offset_y;
};

class BubbleLayoutTest : public BubbleTest, public ::testing::WithParamInterface<Layout> {};

// The geometry arrives one frame after creation, so the creator's values set in between are
// replaced; a number without a layout keeps them.
TEST_P(BubbleLayoutTest, TemplateSetsTheGeometryAFrameLater) {
  const Layout& want = GetParam();
  battle_dialog_enemy* b = Bubble(want.template_number);
  b->dir = 90;
  b->show_spike = true;
  b->wide_spike = true;
  b->up = b->down = b->left = b->right = 30;
  EXPECT_FALSE(b->visible);
  Frame();
  EXPECT_TRUE(b->visible);
  EXPECT_EQ(b->dir, want.dir);
  EXPECT_EQ(b->show_spike, want.show_spike);
  EXPECT_EQ(b->wide_spike, want.wide_spike);
  EXPECT_EQ(b->up, want.up);
  EXPECT_EQ(b->down, want.down);
  EXPECT_EQ(b->left, want.left);
  EXPECT_EQ(b->right, want.right);
  EXPECT_EQ(b->text_offset_y, want.text_offset_y);
  // The text starts at the area's top-left corner plus the offsets.
  const text_typer* typer = b->_inst.get();
  ASSERT_NE(typer, nullptr);
  EXPECT_EQ(typer->x, kX - want.left);
  EXPECT_EQ(typer->y, kY - want.up + want.text_offset_y);
}

INSTANTIATE_TEST_SUITE_P(Templates, BubbleLayoutTest,
                         ::testing::Values(Layout{0, 180, true, true, 20, 65, 0, 190, 0},
                                           Layout{1, 0, true, true, 20, 65, 190, 0, 0},
                                           Layout{2, 180, true, false, 42, 42, 0, 65, 0},
                                           Layout{3, 0, true, false, 42, 42, 65, 0, 0},
                                           Layout{4, 180, false, true, 2, 2, 24, 24, -6},
                                           Layout{5, 180, true, true, 20, 55, 0, 190, 0},
                                           Layout{6, 90, true, true, 30, 30, 30, 30, 0}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           return "template_" + std::to_string(info.param.template_number);
                         });

TEST_F(BubbleTest, TextIsTypedBlackInTheBubbleFontAndWaitsForConfirm) {
  battle_dialog_enemy* b = Bubble(0, false, "Hi.");
  const int bubble = b->id();
  Frame();
  const text_typer* typer = b->_inst.get();
  ASSERT_NE(typer, nullptr);
  const int typer_id = typer->id();
  EXPECT_EQ(typer->text,
            "{shadow false}{color_text `black`}{speed 2}{font 2}{depth -710}Hi.{pause}{end}");
  Frames(30);
  EXPECT_TRUE(rt::Instance_Exists(bubble));
  // The confirm after the last page ends the typer, and the bubble follows.
  Frame({INPUT_CONFIRM});
  Frame();
  EXPECT_FALSE(rt::Instance_Exists(bubble));
  EXPECT_FALSE(rt::Instance_Exists(typer_id));
}

TEST_F(BubbleTest, FastBubbleClosesOnConfirmAndTakesItsText) {
  battle_dialog_enemy* b = Bubble(0, true);
  const int bubble = b->id();
  Frames(2);
  const int typer = b->_inst.id();
  Frame({INPUT_CONFIRM});
  EXPECT_FALSE(rt::Instance_Exists(bubble));
  EXPECT_FALSE(rt::Instance_Exists(typer));
}

// Without `fast`, confirm only reaches the typer, which is still typing and ignores it.
TEST_F(BubbleTest, SlowBubbleIgnoresConfirm) {
  battle_dialog_enemy* b = Bubble(0, false);
  Frames(2);
  Frame({INPUT_CONFIRM});
  Frame();
  EXPECT_TRUE(b->alive());
  EXPECT_TRUE(b->_inst);
}

TEST_F(BubbleTest, DrawsJustBehindTheBoss) {
  EXPECT_EQ(Bubble(0)->depth, kEnemyDepth + 1);  // no boss: behind the enemies
  rt::Instance* boss = Battle_GetEnemy(0);
  boss->depth = -250;
  BossPort_Set({.instance = [] { return static_cast<rt::Instance*>(Battle_GetEnemy(0)); }});
  EXPECT_EQ(Bubble(0)->depth, -249);
  BossPort_Set({});
}

// The bubble's white body, with the wide spike left of it for template 0 and none for
// template 4.
TEST_F(BubbleTest, DrawsItsBodyAndSpike) {
  rt::GraphicsRenderer renderer;
  rt::Renderer_Set(&renderer);
  auto drawn_at = [](int x, int y) { return rt::Graphics_ReadFramePixel(x, y).Color(); };
  struct Case {
    int template_number;
    bool spike;
  };
  for (const Case c : {Case{0, true}, Case{4, false}}) {
    SCOPED_TRACE(c.template_number);
    battle_dialog_enemy* b = Bubble(c.template_number, false, "");
    Frames(2);
    // Inside the text area, away from any letter.
    EXPECT_EQ(drawn_at(static_cast<int>(kX), static_cast<int>(kY) + 1), rt::kColorWhite);
    // The spike's middle, left of the left corner column.
    const int spike_x = static_cast<int>(kX - b->left) - 8 - 6;
    EXPECT_EQ(drawn_at(spike_x, static_cast<int>(kY) + 4) != rt::kColorBlack, c.spike);
    rt::Instance_Destroy(b);
  }
  rt::Renderer_Set(nullptr);
}

}  // namespace
}  // namespace hm::testing
