/*
 * Checks what follows when a bullet meets the soul during a turn: the HP lost, the invincibility
 * started, whether the bullet goes, and where its picture shows. Contact tests put a bullet on the
 * soul, run frames and compare the player's HP before and after. Others send an event or call the
 * collision functions directly, with no frame in between. All of them rely on the boss values that
 * the fixture's SetUp installs, which the standard hurt reads.
 */
#include "battle/battle_bullet.h"

#include <string>
#include <vector>

#include "player/player.h"
#include "tests/battle/arena_fixture.h"

namespace hm::testing {
namespace {

// A soul in the middle of the board during a turn, against a boss with attack 3.
class BulletTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // These values are static and outlive a test, so each SetUp writes them again; the karma test,
    // for one, leaves turn at 19.
    ArenaBoss::turn = 0;
    ArenaBoss::atk = 3;
    ArenaBoss::Install();
    // Needs the battle that the base SetUp has started, and has to come before any frame in which
    // the soul should move or be hit.
    EnterTurn();
    PutSoul<battle_soul_red>(320, 320);
  }
  static rt::Instance* BulletOnSoul(int type) { return rt::Instance_Create(320, 320, type); }
};

struct TouchCase {
  const char* name;
  int type;
  bool removed;
  bool extra_damage;  // the bullet's own calculated damage on top of the standard hurt
};

class BulletTouchTest : public BulletTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BulletTouchTest, TouchingHurtsOnce) {
  const double hp = Player_GetHp();
  const double extra = GetParam().extra_damage ? Player_CalculateDamage(4) : 0;
  // Keeps the id and not the pointer, because the bullet may be gone after the frame.
  const int bullet = BulletOnSoul(GetParam().type)->id();
  Frame();
  // The standard hurt takes the boss's attack, 3, and the inside bullet adds its own calculated
  // damage in the same contact.
  EXPECT_EQ(Player_GetHp(), hp - extra - ArenaBoss::atk);
  EXPECT_EQ(Soul()._inv, 40);
  EXPECT_EQ(rt::Instance_Exists(bullet), !GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    Simple, BulletTouchTest,
    ::testing::Values(TouchCase{"inside", battle_bullet_simple_inside::kType, true, true},
                      TouchCase{"outside", battle_bullet_simple_outside::kType, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The frames (from 0) in which the player lost HP while a bullet sat on the soul.
std::vector<int> HurtFrames(int frames) {
  std::vector<int> hurt;
  double hp = Player_GetHp();
  for (int frame = 0; frame < frames; ++frame) {
    rt::Game_Frame();
    // Compares with the frame before, so several losses within one frame count as one entry.
    if (Player_GetHp() < hp) hurt.push_back(frame);
    hp = Player_GetHp();
  }
  return hurt;
}

TEST_F(BulletTest, ContactHurtsAgainOnceTheInvincibilityIsOver) {
  BulletOnSoul(battle_bullet_simple_outside::kType);
  // The outside bullet survives contact and can strike again. With 40 frames of invincibility, 60
  // frames hold the hits at 0 and about 40, while a third would come only near 80.
  const std::vector<int> hurt = HurtFrames(60);
  ASSERT_EQ(hurt.size(), 2u);
  EXPECT_EQ(hurt[0], 0);
  EXPECT_NEAR(hurt[1] - hurt[0], 40, 1);
}

TEST_F(BulletTest, KarmaPhaseHurtsOnEveryFrameOfContact) {
  // On this turn the boss's attack of 3 does not set the loss: each frame of contact takes 1 HP
  // and adds 1 KR, so five frames give 5 of both, with no invincibility between them.
  ArenaBoss::turn = 19;
  BulletOnSoul(battle_bullet_simple_outside::kType);
  const double hp = Player_GetHp();
  const std::vector<int> hurt = HurtFrames(5);
  EXPECT_EQ(hurt, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Player_GetHp(), hp - 5);
  EXPECT_EQ(Player_GetKr(), 5);
  EXPECT_EQ(Player_GetInv(), 0);
}

TEST_F(BulletTest, HitDuringInvincibilityDoesNothing) {
  Soul()._inv = 10;
  const double hp = Player_GetHp();
  // This kind is removed by a hit that counts, so finding it afterwards shows that the contact was
  // ignored altogether.
  const int bullet = BulletOnSoul(battle_bullet_simple_inside::kType)->id();
  Frame();
  EXPECT_EQ(Player_GetHp(), hp);
  EXPECT_EQ(Soul()._inv, 9);  // counting down, not restarted
  EXPECT_TRUE(rt::Instance_Exists(bullet));
}

TEST_F(BulletTest, BulletAwayFromTheSoulDoesNothing) {
  const double hp = Player_GetHp();
  rt::Instance_Create(100, 300, battle_bullet_simple_outside::kType);
  Frames(3);
  EXPECT_EQ(Player_GetHp(), hp);
}

TEST_F(BulletTest, TurnEndEventDestroysTheBullet) {
  rt::Instance* bullet = rt::Instance_Create(100, 300, battle_bullet_simple_outside::kType);
  // Read before the event, since the pointer must not be used once the instance is destroyed.
  const int id = bullet->id();
  rt::Instance_UserEvent(bullet, BULLET_EVENT_TURN_END);
  EXPECT_FALSE(rt::Instance_Exists(id));
}

TEST_F(BulletTest, ExchangeRefusesTheWrongParties) {
  rt::Instance* bullet = rt::Instance_Create(100, 300, battle_bullet_simple_outside::kType);
  EXPECT_FALSE(Battle_CallSoulEventBulletCollision(nullptr));
  EXPECT_FALSE(Battle_CallSoulEventBulletCollision(&Soul()));
  EXPECT_FALSE(Battle_CallBulletEventSoulCollision(&Board(), bullet));
  // The soul comes first and the bullet second; a wrong type in either place, or null, is refused
  // with false.
  EXPECT_FALSE(Battle_CallBulletEventSoulCollision(&Soul(), &Board()));
  EXPECT_FALSE(Battle_CallBulletEventSoulCollision(&Soul(), nullptr));
  const double hp = Player_GetHp();
  // The bullet is far from the soul and still hurts: the call does not test for overlap, which is
  // left to its caller.
  EXPECT_TRUE(Battle_CallSoulEventBulletCollision(bullet));
  EXPECT_EQ(Player_GetHp(), hp - ArenaBoss::atk);
}

TEST_F(BulletTest, BulletValidityByTypeOrInstance) {
  rt::Instance* bullet = rt::Instance_Create(100, 300, battle_bullet_simple_inside::kType);
  // Takes a type or an instance id. The base type counts as well as those derived from it, while
  // the soul is refused in both forms.
  EXPECT_TRUE(Battle_IsBulletValid(battle_bullet::kType));
  EXPECT_TRUE(Battle_IsBulletValid(battle_bullet_simple_outside::kType));
  EXPECT_TRUE(Battle_IsBulletValid(bullet->id()));
  EXPECT_FALSE(Battle_IsBulletValid(Soul().id()));
  EXPECT_FALSE(Battle_IsBulletValid(battle_soul::kType));
  EXPECT_FALSE(Battle_IsBulletValid(-1));
}

// A bullet drawn into the board shows only inside the board; the outside one shows anywhere.
struct ClipCase {
  const char* name;
  int type;
  bool shown_outside_board;
};

class BulletDrawTest : public BulletTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(BulletDrawTest, InsideBulletIsClippedToTheBoard) {
  // Reads the same pixel with the bullet and again after destroying it, so the test needs no
  // knowledge of the bullet's colours.
  auto pixel_with_bullet_at = [&](double x, double y) {
    rt::Instance* bullet = rt::Instance_Create(x, y, GetParam().type);
    RunToDrawnFrame();
    const rt::Rgba with = FramePx(static_cast<int>(x), static_cast<int>(y));
    rt::Instance_Destroy(bullet);
    RunToDrawnFrame();
    const rt::Rgba without = FramePx(static_cast<int>(x), static_cast<int>(y));
    return with != without;
  };
  // x 200 is inside the board but away from the soul at 320, whose own picture would otherwise
  // share the pixel.
  EXPECT_TRUE(pixel_with_bullet_at(200, 320));  // inside the board
  EXPECT_EQ(pixel_with_bullet_at(320, 150), GetParam().shown_outside_board);
}

INSTANTIATE_TEST_SUITE_P(
    Simple, BulletDrawTest,
    ::testing::Values(ClipCase{"inside", battle_bullet_simple_inside::kType, false},
                      ClipCase{"outside", battle_bullet_simple_outside::kType, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
