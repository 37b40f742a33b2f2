/*
 * Checks the battle board inside a running battle: where its four solid frame pieces stand, how
 * they turn with it, how much of its surface reaches the screen, and how its extents change. The
 * tests set fields or call the battle functions, run frames where the board has to act on them,
 * and then read back fields, solid points or pixels. The numbers follow from the starting shape:
 * centre (320, 320), 65 up and down, 283 left and right, so the inside spans x 37 to 603 and y 255
 * to 385.
 */
#include <string>

#include "battle/block.h"
#include "core/anim.h"
#include "core/input.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/surface.h"
#include "tests/battle/arena_fixture.h"

namespace hm::testing {
namespace {

using BoardTest = ArenaTest;

// The scales serve as width and height in pixels, and x, y is the top left corner when the board
// is not turned.
struct Piece {
  double x, y, xscale, yscale;
};

Piece PieceOf(const rt::InstanceRef<block>& ref) {
  const block* b = ref.get();
  return {b->x, b->y, b->image_xscale, b->image_yscale};
}

void ExpectPiece(const rt::InstanceRef<block>& ref, Piece want, const char* name) {
  SCOPED_TRACE(name);
  const Piece got = PieceOf(ref);
  EXPECT_DOUBLE_EQ(got.x, want.x);
  EXPECT_DOUBLE_EQ(got.y, want.y);
  EXPECT_DOUBLE_EQ(got.xscale, want.xscale);
  EXPECT_DOUBLE_EQ(got.yscale, want.yscale);
}

TEST_F(BoardTest, StartsInTheMenuShapeWithAGreenFrame) {
  const battle_board& b = Board();
  EXPECT_EQ(b.x, 320);
  EXPECT_EQ(b.y, 320);
  EXPECT_EQ(b.depth, -600);
  EXPECT_EQ(b.up + b.down, 130);
  EXPECT_EQ(b.left + b.right, 566);
  EXPECT_EQ(b.color_frame, rt::Color_Make(0, 128, 0));
  EXPECT_EQ(rt::Instance_Count(block::kType), 4);
}

TEST_F(BoardTest, VanillaFrameIsWhite) {
  global::vanilla = true;
  // A new board is made after the flag is set, and its colour is read without running a frame, so
  // the choice has to be made during creation. The fixture's TearDown sets the flag back.
  battle_board* b = rt::Instance_Create<battle_board>(0, 0);
  EXPECT_EQ(b->color_frame, rt::kColorWhite);
}

// The solid pieces use the collision thickness, the drawn ones the drawn thickness.
TEST_F(BoardTest, FramePiecesSurroundTheInside) {
  Board().thickness_frame = 3;
  Frame();
  const battle_board& b = Board();
  // Pieces lie outside the inner area and overlap at the corners. With a collision thickness of 5
  // the top one starts at 37 - 5 = 32 and 255 - 5 = 250 and is 566 + 2 * 5 = 576 wide.
  ExpectPiece(b._inst_frame_up, {32, 250, 576, 5}, "up");
  ExpectPiece(b._inst_frame_left, {32, 250, 5, 140}, "left");
  ExpectPiece(b._inst_frame_down, {32, 385, 576, 5}, "down");
  ExpectPiece(b._inst_frame_right, {603, 250, 5, 140}, "right");
  // The drawn frame uses thickness 3 instead: x is 37 - 3 = 34 and the width 566 + 2 * 3 = 572.
  // The outline is 8 larger than that in each direction, giving 580 across and 130 + 6 + 8 = 144
  // down.
  EXPECT_EQ(b._frame_up_x, 34);
  EXPECT_EQ(b._frame_up_width, 572);
  EXPECT_EQ(b._frame_right_width, 3);
  EXPECT_EQ(b._frame_up_width_outline, 580);
  EXPECT_EQ(b._frame_left_height_outline, 144);
  EXPECT_TRUE(Block_IsAt(320, 252));
  // The top piece covers y 250 up to 255, so 255 is already the first free row inside.
  EXPECT_FALSE(Block_IsAt(320, 255));
}

TEST_F(BoardTest, TurnedFrameHoldsTheTurnedShape) {
  Board().angle = 90;
  Frame();
  // Turned a quarter counter-clockwise, the top piece is now the left side.
  EXPECT_TRUE(Block_IsAt(252, 320));
  EXPECT_FALSE(Block_IsAt(257, 320));
  // The former left piece is now the bottom one, 283 from the centre, and 2 more pixels land
  // within its thickness of 5.
  EXPECT_TRUE(Block_IsAt(320, 320 + 283 + 2));
  // Solid before the turn, this point now lies well inside the tall shape.
  EXPECT_FALSE(Block_IsAt(320, 252));
}

TEST_F(BoardTest, DisabledBlockHoldsNothing) {
  Frame();
  ASSERT_TRUE(Block_IsAt(320, 252));
  // No frame runs between the change and the query, so the flag has to count at once.
  Board()._inst_frame_up->block_enabled = false;
  EXPECT_FALSE(Block_IsAt(320, 252));
}

struct RotationCase {
  const char* name;
  double angle;
  double want_x, want_y;
};

class BoardRotationTest : public ArenaTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(BoardRotationTest, RotatesTheWorkPointAboutTheCentre) {
  battle_board& b = Board();
  // No frame runs before the event, so both angle fields are given the value by hand.
  b.angle = b._angle = GetParam().angle;
  b._point_x = 420;
  b._point_y = 320;
  // The work point is both input and output: the event overwrites it with the turned position.
  // Since y grows downwards, a point 100 to the right of the centre ends 100 above it after 90
  // degrees, at (320, 220).
  rt::Instance_UserEvent(&b, BOARD_EVENT_ROTATE_POINT);
  // Sine and cosine of these angles are not exact in floating point, hence the small tolerance.
  EXPECT_NEAR(b._point_x, GetParam().want_x, 1e-9);
  EXPECT_NEAR(b._point_y, GetParam().want_y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Angles, BoardRotationTest,
                         ::testing::Values(RotationCase{"quarter", 90, 320, 220},
                                           RotationCase{"half", 180, 220, 320},
                                           RotationCase{"back_quarter", -90, 320, 420},
                                           RotationCase{"full_turn", 360, 420, 320},
                                           RotationCase{"two_turns_back", -720, 420, 320}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, DisabledFrameLetsTheSoulOut) {
  EnterTurn();
  PutSoul<battle_soul_red>(320, 370);
  // The soul's lower edge starts at 370 + 8 = 378, and 20 frames are enough to bring it to the
  // piece and press against it.
  Hold({INPUT_DOWN}, 20);
  EXPECT_LT(Soul().y + 8, 385.1);  // held in by the bottom piece, which starts at y 385

  Board().enable_frame = false;
  Hold({INPUT_DOWN}, 20);
  EXPECT_GT(Soul().y, 385.0);
  EXPECT_FALSE(Block_IsAt(320, 387));
}

// Fills the whole board surface red, before the board composites it.
constexpr int kSurfacePainterType = 9961;
struct arena_surface_painter : rt::Instance {
  RT_OBJECT_TYPE(arena_surface_painter, rt::Instance, kSurfacePainterType);
  // The board has depth -600, and the larger depth is drawn first, so the paint is on the surface
  // when the board uses it.
  void OnCreate() override { depth = -500; }
  void OnDraw() override {
    if (!rt::Surface_SetTarget(Battle_GetBoardSurface())) return;
    rt::Draw_SetColor(rt::kColorRed);
    rt::Draw_SetAlpha(1);
    rt::Draw_Rectangle(0, 0, 639, 479);
    // Without this, everything drawn later in the frame would go to the board's surface too.
    rt::Surface_ResetTarget();
  }
};

bool IsRed(rt::Rgba p) { return p.r == 255 && p.g == 0 && p.b == 0; }

struct ClipCase {
  const char* name;
  double angle;
  bool outside_shown;
};

class BoardClipTest : public ArenaTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(BoardClipTest, ShowsSurfaceContentOutsideOnlyWhenTurned) {
  rt::ObjectType_Declare<arena_surface_painter>();
  rt::Instance_Create(0, 0, kSurfacePainterType);
  Board().angle = GetParam().angle;
  RunToDrawnFrame();
  EXPECT_TRUE(IsRed(FramePx(320, 300)));  // the centre of the board
  // Both points are outside the board, one straight above its top edge at y 255 and one in the
  // corner of the screen. Red there means the surface was shown uncut.
  EXPECT_EQ(IsRed(FramePx(320, 150)), GetParam().outside_shown);
  EXPECT_EQ(IsRed(FramePx(20, 20)), GetParam().outside_shown);
}

// 360 has to behave like 0, so a check for a turned board cannot simply compare the angle with
// zero.
INSTANTIATE_TEST_SUITE_P(Angles, BoardClipTest,
                         ::testing::Values(ClipCase{"unturned", 0, false},
                                           ClipCase{"turned_45", 45, true},
                                           ClipCase{"full_turn", 360, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, SurfaceIsRemadeAfterItWasLost) {
  RunToDrawnFrame();
  ASSERT_TRUE(rt::Surface_Exists(Board()._surface));
  rt::Surface_LoseAll();
  ASSERT_FALSE(rt::Surface_Exists(Board()._surface));
  // Losing the surfaces leaves the board with a dead id; the frames run here must give it a new
  // one, which the getter then returns too.
  Frame();
  RunToDrawnFrame();
  EXPECT_TRUE(rt::Surface_Exists(Board()._surface));
  EXPECT_EQ(Battle_GetBoardSurface(), Board()._surface);
}

TEST_F(BoardTest, NoSurfaceWithoutABoard) {
  rt::Instance_Destroy(&Board());
  EXPECT_EQ(Battle_GetBoardSurface(), -1);
  EXPECT_FALSE(Battle_IsBoardTransforming());
  EXPECT_FALSE(Battle_SetBoardSize(10.0, 10.0, 10.0, 10.0, 0));
}

TEST_F(BoardTest, SetSizeWithTimeZeroChangesOnlyTheNumbersAtOnce) {
  // The order is up, down, left, right. A text, kKeepExtent or nullopt leaves its extent as it
  // was, while a plain number or a Value holding one replaces it.
  EXPECT_TRUE(Battle_SetBoardSize(50, "", std::string(""), rt::Value(std::string("")), 0));
  EXPECT_EQ(Board().up, 50);
  EXPECT_EQ(Board().down, 65);
  EXPECT_EQ(Board().left, 283);
  EXPECT_EQ(Board().right, 283);
  EXPECT_FALSE(Battle_IsBoardTransforming());
  EXPECT_TRUE(Battle_SetBoardSize(kKeepExtent, std::nullopt, rt::Value(40.0), 30.5, 0));
  EXPECT_EQ(Board().up, 50);
  EXPECT_EQ(Board().down, 65);
  EXPECT_EQ(Board().left, 40);
  EXPECT_EQ(Board().right, 30.5);
}

using SetSize = bool (*)(BoardExtent, BoardExtent, BoardExtent, BoardExtent, double);
// The three setters share one signature, so a single test body can run them all through a function
// pointer.
struct SizeCase {
  const char* name;
  SetSize set;
  bool obsolete;
};

class BoardSizeTest : public ArenaTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSizeTest, TweensEachExtentOverTheTime) {
  rt::Debug_ClearCaptured();
  // Up goes from 65 to 100, down from 65 to 30 and right from 283 to 150 in 20 frames. The text in
  // third place keeps left at 283.
  EXPECT_TRUE(GetParam().set(100.0, 30.0, std::string("x"), 150.0, 20));
  EXPECT_TRUE(Battle_IsBoardTransforming());
  Frames(10);
  EXPECT_NE(Board().up, 100);  // still on its way
  Frames(11);                  // the tween ends in the step after its last frame
  EXPECT_FALSE(Battle_IsBoardTransforming());
  EXPECT_DOUBLE_EQ(Board().up, 100);
  EXPECT_DOUBLE_EQ(Board().down, 30);
  EXPECT_DOUBLE_EQ(Board().left, 283);
  EXPECT_DOUBLE_EQ(Board().right, 150);
  // Checked for all three forms, so the other two must also stay free of the notice.
  EXPECT_EQ(rt::Debug_CapturedContains("Called an obsolete function: Battle_SetBoardSizeCubic."),
            GetParam().obsolete);
}

INSTANTIATE_TEST_SUITE_P(Forms, BoardSizeTest,
                         ::testing::Values(SizeCase{"linear", &Battle_SetBoardSize, false},
                                           SizeCase{"bounce", &Battle_SetBoardSizeBounce, false},
                                           SizeCase{"cubic", &Battle_SetBoardSizeCubic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, TransformingCountsPositionButNotAngle) {
  // Both checks follow creation directly, so a tween counts before it has moved anything.
  Anim_Create(Board().id(), "angle", TWEEN_LINEAR, EASE_IN, 0, 90, 10);
  EXPECT_FALSE(Battle_IsBoardTransforming());
  Anim_Create(Board().id(), "x", TWEEN_LINEAR, EASE_IN, 320, 10, 10);
  EXPECT_TRUE(Battle_IsBoardTransforming());
}

}  // namespace
}  // namespace hm::testing
