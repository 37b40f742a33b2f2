// The target HP bar of the FIGHT list: where it sits, what it draws and when it goes.

#include "battle/battle_menu_fight_hp_bar.h"

#include "battle/battle_dialog.h"
#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

class HpBarTest : public FightTest {
 protected:
  static battle_menu_fight_hp_bar* Create(int slot, double hp, double hp_max) {
    auto* bar = rt::Instance_Create<battle_menu_fight_hp_bar>(0, 0);
    bar->enemy_slot = slot;
    bar->hp = hp;
    bar->hp_max = hp_max;
    return bar;
  }
};

// Beside the list's box, on the slot's row: red for the whole width, green for the HP held.
TEST_F(HpBarTest, DrawsOnTheTargetsRowBesideTheList) {
  Battle_SetMenu(BATTLE_MENU_FIGHT_TARGET);
  battle_menu_fight_hp_bar* bar = Create(0, 30, 100);
  EXPECT_EQ(bar->depth, -700);
  EXPECT_EQ(bar->width, 101);
  RunToDrawnFrame();
  const text_typer* box = Battle_GetDialog();
  ASSERT_NE(box, nullptr);
  double x = 0, y = 0;
  ASSERT_TRUE(BattleMenuFightHpBar_Position(0, &x, &y));
  EXPECT_EQ(x, box->x + box->width + 32);
  EXPECT_EQ(y, 320 - 65 + 25);
  const int row = static_cast<int>(y) + 8;
  int red = 0, green = 0;
  for (int px = static_cast<int>(x) - 5; px < x + 110; ++px) {
    const rt::Rgba p = FramePx(px, row);
    if (p.r == 255 && p.g == 0 && p.b == 0) ++red;
    if (p.r == 0 && p.g == 255 && p.b == 0) ++green;
  }
  EXPECT_NEAR(green, 30.3, 1);
  EXPECT_NEAR(red, 101 - 30.3, 1);
}

TEST_F(HpBarTest, NoPlaceForAnEmptySlot) {
  Battle_SetMenu(BATTLE_MENU_FIGHT_TARGET);
  double x = 0, y = 0;
  EXPECT_FALSE(BattleMenuFightHpBar_Position(2, &x, &y));
}

TEST_F(HpBarTest, GoesOnceTheTargetListCloses) {
  Battle_SetMenu(BATTLE_MENU_FIGHT_TARGET);
  const int id = Create(0, 30, 100)->id();
  Frame();
  EXPECT_TRUE(rt::Instance_Exists(id));
  Battle_SetMenu(BATTLE_MENU_BUTTON);
  Frame();
  EXPECT_FALSE(rt::Instance_Exists(id));
}

}  // namespace
}  // namespace hm::testing
