// The damage display: when it shows up, its hop, its removal, the HP bar's slide, and what
// it draws (digits centred on x, the miss sign of each variant), read back from drawn frames.

#include "battle/battle_damage.h"

#include <string>

#include "core/globals.h"
#include "runtime/graphics/sprite.h"
#include "tests/battle/fight_fixture.h"

namespace hm::testing {
namespace {

constexpr double kX = 320, kY = 100;

// The columns and rows a kind of pixel covers in a drawn frame around the display.
struct Ink {
  int left = 10000, right = -1, top = 10000, bottom = -1;
  bool any() const { return right >= 0; }
  int width() const { return right - left + 1; }
};

bool IsGreen(const rt::Rgba& p) { return p.g > 128 && p.r < 64 && p.b < 64; }
// The light miss sign drawn at 0.7 over the black background: grey, never white.
bool IsGrey(const rt::Rgba& p) { return p.r >= 100 && p.r <= 200 && p.r == p.g && p.g == p.b; }

class DamageTest : public FightTest {
 protected:
  void TearDown() override {
    global::vanilla = false;
    FightTest::TearDown();
  }
  static battle_damage* Create(double damage, int color = rt::kColorRed) {
    battle_damage* d = rt::Instance_Create<battle_damage>(kX, kY);
    d->damage = damage;
    d->color = color;
    return d;
  }
  template <typename Pred>
  static Ink Scan(Pred is, int top = 40, int bottom = 140) {
    Ink ink;
    for (int y = top; y < bottom; ++y) {
      for (int x = 200; x < 440; ++x) {
        if (!is(FramePx(x, y))) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }
  // The green digits of a display of `damage`, drawn in its first drawn frame.
  static Ink DigitInk(double damage) {
    battle_damage* d = Create(damage, rt::kColorGreen);
    RunToDrawnFrame();
    const Ink ink = Scan(IsGreen);
    rt::Instance_Destroy(d);
    return ink;
  }
};

TEST_F(DamageTest, ShowsUpOneFrameLaterHopsAndLands) {
  battle_damage* d = Create(7);
  EXPECT_FALSE(d->visible);
  EXPECT_EQ(d->depth, -300);
  Frame();
  EXPECT_TRUE(d->visible);
  double top = kY;
  int landed = 0;
  for (int frame = 2; frame <= 40 && !landed; ++frame) {
    Frame();
    top = std::min(top, d->y);
    if (d->y == kY) landed = frame;
  }
  // Gravity applies before the move here, so the hop is at the low end of 13 to 16.
  EXPECT_GE(kY - top, 12.5);
  EXPECT_LE(kY - top, 16);
  EXPECT_GE(landed, 20);
  EXPECT_LE(landed, 24);
  EXPECT_EQ(d->gravity, 0);
  EXPECT_EQ(d->vspeed(), 0);
  Frames(5);
  EXPECT_EQ(d->y, kY);
}

// It stays display_time + 1 frames after it showed up, whatever the menus do.
TEST_F(DamageTest, RemovesItselfAfterItsDisplayTime) {
  battle_damage* d = Create(7);
  d->display_time = 10;
  const int id = d->id();
  Frames(1 + 10);
  EXPECT_TRUE(rt::Instance_Exists(id));
  Frame();
  EXPECT_FALSE(rt::Instance_Exists(id));
}

TEST_F(DamageTest, BarSlidesFromTheHpBeforeToTheHpAfter) {
  battle_damage* d = Create(30);
  d->bar_hp_max = 100;
  d->bar_hp_original = 100;
  d->bar_hp_target = 70;
  // The slide starts in the frame the display shows up and takes 45 frames.
  Frame();
  EXPECT_NEAR(d->_bar_hp, 100 - 30.0 / 45, 1e-9);
  Frames(22);
  EXPECT_NEAR(d->_bar_hp, 100 - 30.0 * 23 / 45, 1e-9);
  Frames(22);
  EXPECT_EQ(d->_bar_hp, 70);
  RunToDrawnFrame();
  // The bar: 100 wide, 13 high, 18 below the start; green for 70 of 100 HP, grey after.
  const int row = static_cast<int>(kY) + 18 + 6;
  int green = 0, grey = 0;
  for (int x = 250; x < 390; ++x) {
    const rt::Rgba p = FramePx(x, row);
    if (p.r == 0 && p.g == 255 && p.b == 0) ++green;
    if (p.r == 64 && p.g == 64 && p.b == 64) ++grey;
  }
  EXPECT_EQ(green, 70);
  EXPECT_EQ(grey, 30);
  EXPECT_EQ(FramePx(270, row).g, 255);  // from start x - 50
  EXPECT_EQ(FramePx(269, row).g, 0);
}

// A digit sits on x; a pair is centred on x, each digit one pixel plus a digit width from the
// other, so the ink of "77" is that of "7" moved W / 2 to the left and W / 2 + 1 to the right.
TEST_F(DamageTest, DigitsAreCentredOnX) {
  const double w = rt::Sprite_Get(rt::Sprite_Find("spr_battle_damage_digits"))->width;
  EXPECT_EQ(BattleDamage_FirstDigitX(kX, 1, w), kX);
  EXPECT_EQ(BattleDamage_FirstDigitX(kX, 2, w), kX - w / 2);
  EXPECT_EQ(BattleDamage_FirstDigitX(kX, 3, w), kX - (w + 1));
  EXPECT_EQ(BattleDamage_FirstDigitX(kX, 4, w), kX - w / 2 - (w + 1));

  const Ink seven = DigitInk(7);
  ASSERT_TRUE(seven.any());
  // The digit picture's origin is its middle column.
  const rt::Sprite* digits = rt::Sprite_Get(rt::Sprite_Find("spr_battle_damage_digits"));
  EXPECT_NEAR((seven.left + seven.right) / 2.0, kX, digits->width / 2.0);
  const Ink pair = DigitInk(77);
  EXPECT_NEAR(pair.left, seven.left - w / 2, 1);
  EXPECT_NEAR(pair.right, seven.right + w / 2 + 1, 1);

  const Ink one = DigitInk(1), two = DigitInk(2), twelve = DigitInk(12);
  EXPECT_NEAR(twelve.left, one.left - w / 2, 1);
  EXPECT_NEAR(twelve.right, two.right + w / 2 + 1, 1);
}

struct MissCase {
  const char* name;
  double damage;
  bool vanilla;
  const char* sprite;  // "" when digits are drawn
};

class MissTest : public DamageTest, public ::testing::WithParamInterface<MissCase> {};

// 0 or less shows the miss sign of the variant, white at 0.7, centred on x; a damage of 1 or
// more shows digits and no sign.
TEST_P(MissTest, ZeroOrLessShowsTheMissSign) {
  const MissCase c = GetParam();
  global::vanilla = c.vanilla;
  Create(c.damage, rt::kColorGreen);
  RunToDrawnFrame();
  const Ink grey = Scan(IsGrey);
  const Ink green = Scan(IsGreen);
  if (std::string(c.sprite).empty()) {
    EXPECT_FALSE(grey.any());
    EXPECT_TRUE(green.any());
    return;
  }
  EXPECT_FALSE(green.any());
  ASSERT_TRUE(grey.any());
  const rt::Sprite* miss = rt::Sprite_Get(rt::Sprite_Find(c.sprite));
  // The sign's light fill, inside its one-pixel dark edge, centred on x.
  EXPECT_NEAR(grey.width(), miss->bbox_right - miss->bbox_left + 1, 2);
  EXPECT_NEAR((grey.left + grey.right) / 2.0,
              kX - miss->xorigin + (miss->bbox_left + miss->bbox_right) / 2.0, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, MissTest,
    ::testing::Values(MissCase{"zero", 0, false, "spr_battle_damage_miss"},
                      MissCase{"miss", -1, false, "spr_battle_damage_miss"},
                      MissCase{"zero_vanilla", 0, true, "spr_battle_damage_miss_1"},
                      MissCase{"one", 1, false, ""}),
    [](const ::testing::TestParamInfo<MissCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
