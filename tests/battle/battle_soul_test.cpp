/*
 * Checks how the battle's soul moves, collides, jumps, reacts to a hit, dies, is drawn and is
 * replaced. A motion test opens a turn, puts a red or blue soul at a chosen spot, runs frames
 * under input overrides and compares the distance covered with worked-out numbers. The turn comes
 * first because a blue soul hangs still during the preparation. The tests share the battle's one
 * current soul, which changing its kind replaces with a new instance, so it is fetched again
 * through Soul() or Battle_GetSoul() after a change.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_dialog.h"
#include "battle/battle_platform.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/object_ids.h"
#include "core/room_ids.h"
#include "player/player.h"
#include "tests/battle/arena_fixture.h"

namespace hm::testing {
namespace {

using SoulTest = ArenaTest;

// The board's inside in its menu shape spans y 255 to 385; the heart is 16 by 16.
constexpr double kFloorY = 385;
// Half the heart's height above the floor, less a gap of 0.005: 376.995, so the lower edge rests
// at 384.995 without overlapping the floor.
constexpr double kStandingY = kFloorY - 8 - 0.005;

// Needs a camera in the room, as the looked-up pointer is dereferenced without a check.
camera& Camera() { return *static_cast<camera*>(rt::Instance_First(OBJ_CAMERA)); }

// x and y are the platform's left and top edges: one at x 400 stops a heart whose right side
// reaches 400. hspeed is in pixels per frame.
battle_platform& AddPlatform(double x, double y, double hspeed, bool sticky) {
  auto* p = rt::Instance_Create<battle_platform>(x, y);
  p->SetHspeed(hspeed);
  p->sticky = sticky;
  return *p;
}

struct MoveCase {
  const char* name;
  bool blue;
  std::vector<int> held;
  // At 2 pixels a frame ten frames give 20; holding cancel halves that to 10. A diagonal is not
  // shortened, so both axes get the full 20.
  double want_dx, want_dy;  // over ten frames
};

class SoulMoveTest : public ArenaTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SoulMoveTest, MovesAtThePlayersSpeed) {
  EnterTurn();
  const MoveCase& c = GetParam();
  if (c.blue) {
    // Starting on the floor keeps gravity out of the result, so want_dy can be 0 for the blue
    // cases.
    PutSoul<battle_soul_blue>(320, kStandingY);
  } else {
    // From the board's centre 20 pixels in any direction stay clear of the frame: going up, the
    // heart's top ends at 292, well below 255.
    PutSoul<battle_soul_red>(320, 320);
  }
  // One frame without input lets the soul settle, so that a first push-out is not counted as
  // movement.
  Frame();
  const double x0 = Soul().x, y0 = Soul().y;
  // Set once, the override holds through all ten frames until it is removed below.
  for (int input : c.held) Input_SetStateOverride(input, INPUT_STATE_HELD);
  Frames(10);
  for (int input : c.held) Input_RemoveStateOverride(input);
  EXPECT_NEAR(Soul().x - x0, c.want_dx, 1e-6);
  EXPECT_NEAR(Soul().y - y0, c.want_dy, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoulMoveTest,
    ::testing::Values(MoveCase{"red_right", false, {INPUT_RIGHT}, 20, 0},
                      MoveCase{"red_right_slowed", false, {INPUT_RIGHT, INPUT_CANCEL}, 10, 0},
                      MoveCase{"red_up_left", false, {INPUT_UP, INPUT_LEFT}, -20, -20},
                      MoveCase{"blue_left", true, {INPUT_LEFT}, -20, 0},
                      MoveCase{"blue_left_slowed", true, {INPUT_LEFT, INPUT_CANCEL}, -10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The right side starts at 598, 5 pixels short of the frame, so at 2 pixels a frame the soul
// arrives in the third frame and spends the rest pressing against it. The tolerance of 0.1 covers
// the sub-step gap.
TEST_F(SoulTest, RedSoulStopsAtTheFrameAndAtPlatforms) {
  EnterTurn();
  PutSoul<battle_soul_red>(590, 320);
  // Each frame ends within one sub-step of the obstacle; the next one's push-out starts there.
  Hold({INPUT_RIGHT}, 10);
  EXPECT_NEAR(Soul().x + 8, 603, 0.1);  // the right piece starts at x 603

  // The platform's top at 316 lies within the heart's span of 312 to 328, so it blocks sideways.
  // From x 380 the right side has 12 pixels to go, six frames of the ten.
  AddPlatform(400, 316, 0, false);
  Soul().x = 380;
  Hold({INPUT_RIGHT}, 10);
  EXPECT_NEAR(Soul().x + 8, 400, 0.1);
}

// The right side starts at 606, 3 pixels deep in the right piece. A single frame without input has
// to undo the whole overlap, yet leave the soul no more than 0.1 away from the piece.
TEST_F(SoulTest, FramePushesAnOverlappingSoulBackInside) {
  EnterTurn();
  PutSoul<battle_soul_red>(598, 320);
  Frame();
  EXPECT_LT(Soul().x + 8, 603);
  EXPECT_GT(Soul().x + 8, 602.9);
}

TEST_F(SoulTest, RedSoulIsLiftedOutOfAPlatformBelowIt) {
  EnterTurn();
  AddPlatform(300, 326, 0, false);  // its top at y 326, inside the heart's lower half
  PutSoul<battle_soul_red>(320, 320);
  // The heart's lower edge starts at 328, 2 pixels below the platform's top, and one frame must
  // lift it clear by less than 0.2.
  Frame();
  EXPECT_LT(Soul().y + 8, 326);
  EXPECT_GT(Soul().y + 8, 325.8);
}

struct FollowCase {
  const char* name;
  bool follow;
  double want_dx;
};

class SoulFollowTest : public ArenaTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(SoulFollowTest, FollowsTheBoardOnlyWhenAsked) {
  EnterTurn();
  PutSoul<battle_soul_red>(320, 320).follow_board = GetParam().follow;
  // Moves the board 10 pixels right in 10 frames. The soul stands at the centre, far from the
  // frame, so only follow_board can shift it; a push by the frame plays no part.
  Anim_Create(Board().id(), "x", TWEEN_LINEAR, EASE_IN, 320, 10, 10);
  Frames(10);
  EXPECT_NEAR(Soul().x - 320, GetParam().want_dx, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Modes, SoulFollowTest,
                         ::testing::Values(FollowCase{"following", true, 10},
                                           FollowCase{"standing", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A blue soul standing on the floor, then the jump button held for `held` frames (0: pressed
// in one frame only), and watched for 90 frames. Counts the frames in which it rose and how
// far it got. Held past the landing, the button would start a second jump.
struct Jump {
  int rising_frames = 0;
  double rise = 0;
};

// Plays one whole jump and returns its measurements, leaving the landed soul in place for further
// checks. It sets the time limit off with -1 before entering the turn, so that the turn outlasts
// the 90 frames.
Jump JumpFromTheFloor(int held) {
  Battle_SetTurnTime(-1);
  Battle_SetState(BATTLE_STATE_TURN);
  Battle_SetSoul(battle_soul_blue::kType);
  // Battle_SetSoul hands the old soul's position on to the new one, so the start has to be written
  // after it.
  Battle_GetSoul()->x = 320;
  Battle_GetSoul()->y = kStandingY;
  rt::Game_Frame();
  const double start = Battle_GetSoul()->y;
  double top = start;
  Jump jump;
  for (int frame = 0; frame < 90; ++frame) {
    const bool down = held == 0 ? frame == 0 : frame < held;
    // Only the first frame reports a fresh press, which starts the jump; the later ones report a
    // held button, which lets it go on. With `held` 45 the button is down in frames 0 to 44.
    if (down) Input_SetStateOverride(INPUT_UP, frame == 0 ? INPUT_STATE_PRESSED : INPUT_STATE_HELD);
    rt::Game_Frame();
    // Removed after each frame, so the first frame beyond the held span already sees the button
    // released.
    Input_RemoveStateOverride(INPUT_UP);
    // Rising is the jump's own motion; the frame's push-out after landing does not count.
    const auto& soul = *rt::Instance_Cast<battle_soul_blue>(Battle_GetSoul());
    // y grows downwards, so a negative move is a rise; the small margin keeps a rounded zero from
    // counting.
    if (soul.move < -1e-9) ++jump.rising_frames;
    top = std::min(top, soul.y);
  }
  jump.rise = start - top;
  return jump;
}

// The jump's first frame already moves 4 pixels up, and the release then cuts the rise off.
TEST_F(SoulTest, BlueJumpReleasedAtOnceRisesForOneFrame) {
  const Jump jump = JumpFromTheFloor(0);
  EXPECT_EQ(jump.rising_frames, 1);
  EXPECT_NEAR(jump.rise, 4, 0.01);
  EXPECT_NEAR(Soul().y, kStandingY, 0.02);  // and lands again
}

TEST_F(SoulTest, BlueJumpHeldRisesAboutFortyFramesAndEightyTwoPixels) {
  // 45 frames outlast the rise of about 40, so the button does not shorten it, but they end before
  // the landing.
  const Jump jump = JumpFromTheFloor(45);
  EXPECT_NEAR(jump.rising_frames, 40, 1);
  EXPECT_NEAR(jump.rise, 82, 0.5);
}

TEST_F(SoulTest, BlueJumpStopsWhenTheHeadTouchesTheFrame) {
  Battle_SetBoardSize(20.0, std::string(""), std::string(""), std::string(""), 0);  // top at 300
  const Jump jump = JumpFromTheFloor(45);
  EXPECT_LT(jump.rising_frames, 40);
  // With the top piece's edge at 300 the heart's centre can get no higher than 308, which leaves a
  // rise of about 69 instead of the free jump's 82.
  EXPECT_NEAR(jump.rise, kStandingY - 308, 0.2);  // the head stops at the top piece
}

TEST_F(SoulTest, BlueSoulHangsDuringTurnPreparationAndFallsInTheTurn) {
  PutSoul<battle_soul_blue>(0, 0);
  // Without this the preparation would end by itself and the soul would begin to fall before the
  // ten frames are over.
  Battle_SetTurnPreparationAutoEnd(false);
  Battle_SetState(BATTLE_STATE_TURN_PREPARATION);  // places the soul at the board centre
  Frames(10);
  EXPECT_EQ(Soul().x, 320);
  EXPECT_EQ(Soul().y, 320);
  EnterTurn();
  Frames(60);
  EXPECT_NEAR(Soul().y, kStandingY, 0.1);
}

struct RideCase {
  const char* name;
  bool sticky;
  double want_dx;
};

class SoulRideTest : public ArenaTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(SoulRideTest, StickyPlatformCarriesTheBlueSoul) {
  EnterTurn();
  PutSoul<battle_soul_blue>(320, 340 - 8 - 0.005);
  AddPlatform(300, 340, 2, GetParam().sticky);
  // In ten frames both platforms travel 20 pixels, from a left edge of 300 to 320. That still lies
  // under the heart's span of 312 to 328, so the plain one slides along below without dropping the
  // soul.
  Frames(10);
  EXPECT_NEAR(Soul().x - 320, GetParam().want_dx, 1e-9);
  EXPECT_NEAR(Soul().y, 340 - 8 - 0.005, 1e-9);  // still standing on it
}

INSTANTIATE_TEST_SUITE_P(Platforms, SoulRideTest,
                         ::testing::Values(RideCase{"sticky", true, 20},
                                           RideCase{"plain", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HurtCase {
  const char* name;
  bool vanilla;
  double want_shake;
};

class SoulHurtTest : public ArenaTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(SoulHurtTest, HurtStartsInvincibilityAndTheBlink) {
  global::vanilla = GetParam().vanilla;
  EnterTurn();
  // Raising the event by hand needs no bullet; the invincibility and the camera shake are set at
  // once, before any frame runs.
  rt::Instance_UserEvent(&Soul(), SOUL_EVENT_HURT);
  EXPECT_EQ(Soul()._inv, Player_GetInvTotal());
  EXPECT_EQ(Player_GetInvTotal(), 40);
  EXPECT_EQ(Camera().shake_x, GetParam().want_shake);
  Frame();
  EXPECT_EQ(Soul().image_speed, 0.5);
  // Together with the frame above this makes 40, which brings _inv from 40 to 0. The blink is
  // still running then and stops one frame later, on its first picture.
  Frames(39);
  EXPECT_EQ(Soul()._inv, 0);
  EXPECT_NE(Soul().image_speed, 0);
  Frame();
  EXPECT_EQ(Soul().image_speed, 0);
  EXPECT_EQ(Soul().image_index, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, SoulHurtTest,
                         ::testing::Values(HurtCase{"new", false, 2}, HurtCase{"vanilla", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoulTest, NoHealthLeftStartsTheGameOverFromTheEndStep) {
  EnterTurn();
  PutSoul<battle_soul_red>(100, 200);
  Camera().x = 10;
  Camera().y = 20;
  Flag_Set(FLAG_TEMP, TEMP_RETURN_ROOM, ROOM_AREA_0);
  Player_SetHp(0);
  Frame();
  EXPECT_EQ(rt::Room_Current(), ROOM_GAMEOVER);
  // The death position is the soul's place relative to the camera: 100 - 10 and 200 - 20. The
  // death room is the room the battle would have returned to, so the return flag must be set
  // before the frame.
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_DEATH_X), 90);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_DEATH_Y), 180);
  EXPECT_EQ(Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_DEATH_ROOM), ROOM_AREA_0);
}

// Counts the soul pictures drawn through the frame renderer.
class SoulDrawCounter : public rt::FrameRenderer {
 public:
  explicit SoulDrawCounter(int sprite) : sprite_(sprite) {}
  // Draws nothing; it counts only calls with the wanted sprite, so other pictures cannot disturb
  // the result.
  void DrawSprite(int sprite, double, double, double, double, double, double, int,
                  double) override {
    if (sprite == sprite_) ++count;
  }
  int count = 0;

 private:
  int sprite_;
};

struct DrawCase {
  const char* name;
  int state, menu;
  bool shown;
};

class SoulDrawTest : public ArenaTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(SoulDrawTest, IsDrawnInTurnsAndMenusButTheFightTiming) {
  battle* controller = Battle_Get();
  // Writing the fields directly skips the state's entry and its events, so only the drawing rule
  // is tested.
  controller->_state = GetParam().state;
  controller->_menu = GetParam().menu;
  SoulDrawCounter counter(Soul().sprite_index);
  rt::Renderer_Set(&counter);
  Soul().OnDraw();
  // The renderer is a local object, so it has to be unset before the test ends and the pointer
  // dangles.
  rt::Renderer_Set(nullptr);
  EXPECT_EQ(counter.count, GetParam().shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, SoulDrawTest,
    ::testing::Values(
        DrawCase{"turn", BATTLE_STATE_TURN, BATTLE_MENU_NONE, true},
        DrawCase{"preparation", BATTLE_STATE_TURN_PREPARATION, BATTLE_MENU_NONE, true},
        DrawCase{"menu_buttons", BATTLE_STATE_MENU, BATTLE_MENU_BUTTON, true},
        DrawCase{"menu_item", BATTLE_STATE_MENU, BATTLE_MENU_ITEM, true},
        DrawCase{"menu_fight_aim", BATTLE_STATE_MENU, BATTLE_MENU_FIGHT_AIM, false},
        DrawCase{"menu_fight_anim", BATTLE_STATE_MENU, BATTLE_MENU_FIGHT_ANIM, false},
        DrawCase{"menu_fight_damage", BATTLE_STATE_MENU, BATTLE_MENU_FIGHT_DAMAGE, false},
        DrawCase{"dialog", BATTLE_STATE_DIALOG, BATTLE_MENU_NONE, false},
        DrawCase{"board_reset", BATTLE_STATE_BOARD_RESET, BATTLE_MENU_NONE, false},
        DrawCase{"end", BATTLE_STATE_END, BATTLE_MENU_NONE, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoulTest, SetSoulKeepsThePositionButNothingElse) {
  battle_soul_red& red = PutSoul<battle_soul_red>(100, 200);
  red._inv = 5;
  // From here `red` refers to a soul that is gone. The remaining invincibility is lost with it:
  // _inv was 5 and is 0 on the new soul.
  EXPECT_TRUE(Battle_SetSoul(battle_soul_blue::kType));
  EXPECT_EQ(rt::Instance_Count(battle_soul::kType), 1);
  auto& blue = SoulAs<battle_soul_blue>();
  EXPECT_EQ(blue.x, 100);
  EXPECT_EQ(blue.y, 200);
  EXPECT_EQ(blue._inv, 0);
  EXPECT_EQ(blue.depth, -900);

  rt::Instance_Destroy(&blue);
  // With no soul left to take a position from, the new one starts at the origin.
  EXPECT_TRUE(Battle_SetSoul(battle_soul_red::kType));
  EXPECT_EQ(Soul().x, 0);
  EXPECT_EQ(Soul().y, 0);
}

TEST_F(SoulTest, SetSoulRefusesAnythingButASoulType) {
  const int soul = Soul().id();
  // A live soul's instance id is refused too, although Battle_IsSoulValid accepts it: a change
  // needs a type. Comparing ids shows that a refusal leaves the current soul untouched.
  for (int refused : {soul, Board().id(), int{OBJ_BATTLE_BOARD}, 9999, -1, 0}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(Battle_SetSoul(refused));
    EXPECT_EQ(Soul().id(), soul);
  }
}

// Accepts the base soul type, its kinds and a live soul's id, while other types, other instances
// and -1 fail.
TEST_F(SoulTest, SoulValidityByTypeOrInstance) {
  EXPECT_TRUE(Battle_IsSoulValid(battle_soul::kType));
  EXPECT_TRUE(Battle_IsSoulValid(battle_soul_red::kType));
  EXPECT_TRUE(Battle_IsSoulValid(battle_soul_blue::kType));
  EXPECT_TRUE(Battle_IsSoulValid(Soul().id()));
  EXPECT_FALSE(Battle_IsSoulValid(Board().id()));
  EXPECT_FALSE(Battle_IsSoulValid(OBJ_BLOCK));
  EXPECT_FALSE(Battle_IsSoulValid(-1));
}

}  // namespace
}  // namespace hm::testing
