/*
 * Keeps the battle's box: an inside that reaches four extents out from (x, y), a frame around it,
 * and a surface that other objects draw their content into. Each step derives the corners and
 * sizes from the current shape, places the four frame blocks and stores the geometry that drawing
 * uses. The surface is emptied before drawing, filled through Battle_DrawSelfInBoard and shown by
 * the board's own OnDraw, so content has to be drawn between those two. The functions at the end
 * find the board and change its extents, at once or through animations.
 */
#include "battle/battle_board.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "battle/battle_events.h"
#include "core/anim.h"
#include "core/globals.h"
#include "core/named_sprite.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/surface.h"

namespace hm {
namespace {

NamedSprite g_pixel("spr_pixel");

constexpr int kFrameColorVanilla = rt::kColorWhite;
constexpr int kFrameColor = rt::Color_Make(0, 128, 0);
constexpr double kOutlineThickness = 7;
// The extra length of the outline bands beyond the inside of the board.
constexpr double kOutlineExtra = 14;

// A rectangle as its (unrotated) top-left corner and size.
struct Rect {
  double x, y, width, height;
};

// The four frame pieces of thickness t around the inside, in the order up, left, down, right.
struct FrameRects {
  Rect up, left, down, right;
};

// The up and down pieces take the full outer width and the side pieces the full outer height, so
// they overlap at the corners and leave no gap. For a centre of (320, 300), left and right 100, up
// and down 60 and t 5, the up piece is at (215, 235), 210 wide and 5 high, and the down piece
// starts at y 360.
FrameRects FrameAround(const battle_board& b, double t) {
  const double outer_x = b.x - b.left - t, outer_y = b.y - b.up - t;
  const double outer_w = b.left + b.right + 2 * t, outer_h = b.up + b.down + 2 * t;
  return {{outer_x, outer_y, outer_w, t},
          {outer_x, outer_y, t, outer_h},
          {outer_x, b.y + b.down, outer_w, t},
          {b.x + b.right, outer_y, t, outer_h}};
}

// Whole turns count as unrotated too: 360, 720 and -360 all leave a remainder of 0.
bool IsUnrotated(double angle) { return std::fmod(angle, 360.0) == 0; }

}  // namespace

void battle_board::DeclareFields(rt::FieldList<battle_board>& fields) {
  RT_FIELDS(fields, up, down, left, right, angle, alpha, alpha_bg, alpha_frame, color, color_bg,
            color_frame, thickness_frame, thickness_frame_collision, enable_frame, _surface, _angle,
            _point_x, _point_y, _bg_x, _bg_y, _bg_width, _bg_height, _surface_x, _surface_y,
            _surface_width, _surface_height, _frame_up_x, _frame_up_y, _frame_up_width,
            _frame_up_height, _frame_left_x, _frame_left_y, _frame_left_width, _frame_left_height,
            _frame_down_x, _frame_down_y, _frame_down_width, _frame_down_height, _frame_right_x,
            _frame_right_y, _frame_right_width, _frame_right_height, _frame_up_width_outline,
            _frame_down_width_outline, _frame_left_height_outline, _frame_right_height_outline);
}

void battle_board::OnCreate() {
  // The controller makes the board at (0, 0); it starts at its menu shape, still.
  x = xstart = xprevious = kBoardDefaultX;
  y = ystart = yprevious = kBoardDefaultY;
  depth = kBoardDepth;
  // Chosen once, at creation; a later change of global::vanilla does not recolour this board.
  color_frame = global::vanilla ? kFrameColorVanilla : kFrameColor;
  // The pieces get their place, angle and size from PlaceFramePieces in the board's step.
  _inst_frame_up = rt::Instance_Create<block>(0, 0);
  _inst_frame_left = rt::Instance_Create<block>(0, 0);
  _inst_frame_down = rt::Instance_Create<block>(0, 0);
  _inst_frame_right = rt::Instance_Create<block>(0, 0);
}

void battle_board::RotatePoint() {
  if (IsUnrotated(angle)) return;
  // The sign is turned because y grows downwards on the screen. At 90 degrees the cosine is 0 and
  // the sine -1, so a point 10 to the right of the centre moves to 10 above it: counter-clockwise,
  // as seen.
  const double a = -_angle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double dx = _point_x - x, dy = _point_y - y;
  _point_x = dx * c - dy * s + x;
  _point_y = dy * c + dx * s + y;
}

// Works through the shared fields _point_x and _point_y and so overwrites what was in them.
void battle_board::Rotated(double px, double py, double* out_x, double* out_y) {
  _point_x = px;
  _point_y = py;
  RotatePoint();
  *out_x = _point_x;
  *out_y = _point_y;
}

void battle_board::OnUserEvent(int index) {
  // The event carries no coordinates: the caller puts the point into _point_x and _point_y, fires
  // the event and reads the result from the same fields. The board's next step overwrites them.
  if (index == BOARD_EVENT_ROTATE_POINT) RotatePoint();
}

void battle_board::PlaceFramePieces() {
  // The blocks use the collision thickness and the drawn frame uses thickness_frame, so the two
  // may differ while both begin at the same inner edge.
  const FrameRects rects = FrameAround(*this, thickness_frame_collision);
  const std::pair<block*, const Rect*> pieces[] = {{_inst_frame_up.get(), &rects.up},
                                                   {_inst_frame_left.get(), &rects.left},
                                                   {_inst_frame_down.get(), &rects.down},
                                                   {_inst_frame_right.get(), &rects.right}};
  for (const auto& [piece, rect] : pieces) {
    if (!piece) continue;
    if (!enable_frame) {
      // A zero scale has no shape, so the piece holds nothing in.
      piece->image_xscale = 0;
      piece->image_yscale = 0;
      continue;
    }
    // The corner is turned about the board's centre and the piece gets the same angle, so the four
    // stay joined. Width and height serve as scales. This runs every step, so a frame that is
    // enabled again gets its shape back.
    Rotated(rect->x, rect->y, &piece->x, &piece->y);
    piece->image_angle = _angle;
    piece->image_xscale = rect->width;
    piece->image_yscale = rect->height;
  }
}

void battle_board::StoreDrawnFrame() {
  const FrameRects rects = FrameAround(*this, thickness_frame);
  auto store = [this](const Rect& r, double& fx, double& fy, double& fw, double& fh) {
    Rotated(r.x, r.y, &fx, &fy);
    fw = r.width;
    fh = r.height;
  };
  store(rects.up, _frame_up_x, _frame_up_y, _frame_up_width, _frame_up_height);
  store(rects.left, _frame_left_x, _frame_left_y, _frame_left_width, _frame_left_height);
  store(rects.down, _frame_down_x, _frame_down_y, _frame_down_width, _frame_down_height);
  store(rects.right, _frame_right_x, _frame_right_y, _frame_right_width, _frame_right_height);
  // The outline's extra length is fixed, as are the band offsets in OnDraw; neither follows
  // thickness_frame.
  _frame_up_width_outline = _frame_down_width_outline = left + right + kOutlineExtra;
  _frame_left_height_outline = _frame_right_height_outline = up + down + kOutlineExtra;
}

void battle_board::OnStep() {
  // Taken first because the rotations below turn by _angle. Drawing uses the same copy, so the
  // corners and the angle of the pieces agree even if `angle` changes after this step.
  _angle = angle;
  Rotated(x - left, y - up, &_bg_x, &_bg_y);
  _bg_width = left + right;
  _bg_height = up + down;
  // The same rectangle as the background, but its corner stays unrotated: OnDraw cuts the content
  // out of the surface with it.
  _surface_x = x - left;
  _surface_y = y - up;
  _surface_width = left + right;
  _surface_height = up + down;
  PlaceFramePieces();
  StoreDrawnFrame();
}

void battle_board::OnPreDraw() {
  // Made on first use, and made again if the surface no longer exists.
  if (!rt::Surface_Exists(_surface))
    _surface = rt::Surface_Create(rt::kFrameWidth, rt::kFrameHeight);
  if (rt::Surface_SetTarget(_surface)) {
    // Cleared to alpha 0, so the background shows through wherever no content is drawn.
    rt::Surface_Clear(rt::kColorBlack, 0);
    rt::Surface_ResetTarget();
  }
}

void battle_board::OnDraw() {
  const int pixel = g_pixel.id();
  rt::Draw_SpriteExt(pixel, 0, _bg_x, _bg_y, _bg_width, _bg_height, _angle, color_bg, alpha_bg);

  if (rt::Surface_Exists(_surface)) {
    if (IsUnrotated(_angle)) {
      // The source and target positions are equal because the surface has the size of the frame:
      // content drawn at (300, 280) shows at (300, 280), and whatever lies outside the inside
      // rectangle is cut off.
      rt::Draw_SurfacePart(_surface, _surface_x, _surface_y, _surface_width, _surface_height,
                           _surface_x, _surface_y, 1, 1, color, alpha);
    } else {
      // A rotated board cannot clip its content to its rectangle, so it shows all of it.
      rt::Draw_SurfaceExt(_surface, 0, 0, 1, 1, 0, rt::kColorWhite, 1);
    }
  }

  // The offsets of the bands are screen offsets, added after the corners were rotated.
  auto band = [&](double corner_x, double corner_y, double dx, double dy, double w, double h) {
    rt::Draw_SpriteExt(pixel, 0, corner_x + dx, corner_y + dy, w, h, _angle, rt::kColorBlack, 1);
  };
  // The bands come before the pieces, which cover their inner part. Around an unrotated frame 5
  // thick, the up band reaches from -3 to 4 and the down band from 1 to 8, measured from the top
  // of their pieces, so 3 pixels of black show outside each.
  band(_frame_up_x, _frame_up_y, -3, -3, _frame_up_width_outline + 3, kOutlineThickness);
  band(_frame_left_x, _frame_left_y, -3, -2, kOutlineThickness, _frame_left_height_outline);
  band(_frame_down_x, _frame_down_y, -3, 1, _frame_down_width_outline + 3, kOutlineThickness);
  band(_frame_right_x, _frame_right_y, 2, -2, kOutlineThickness, _frame_right_height_outline);

  auto piece = [&](double fx, double fy, double fw, double fh) {
    rt::Draw_SpriteExt(pixel, 0, fx, fy, fw, fh, _angle, color_frame, alpha_frame);
  };
  piece(_frame_up_x, _frame_up_y, _frame_up_width, _frame_up_height);
  piece(_frame_left_x, _frame_left_y, _frame_left_width, _frame_left_height);
  piece(_frame_down_x, _frame_down_y, _frame_down_width, _frame_down_height);
  piece(_frame_right_x, _frame_right_y, _frame_right_width, _frame_right_height);
}

void battle_board::OnCleanUp() {
  rt::Surface_Free(_surface);
  _surface = -1;
}

// Gives nullptr when there is no board, which the functions below test for.
battle_board* Battle_GetBoard() {
  return rt::Instance_Cast<battle_board>(rt::Instance_First(battle_board::kType));
}

namespace {

// The four extents that Battle_SetBoardSize* may change, in argument order.
struct Extent {
  std::string_view name;
  double battle_board::*field;
};
// Paired by index with the `targets` arrays below, so both orders must change together. The name
// and the pointer of an entry must mean the same field: timed changes go by the name, immediate
// ones by the pointer.
constexpr Extent kExtents[] = {{"up", &battle_board::up},
                               {"down", &battle_board::down},
                               {"left", &battle_board::left},
                               {"right", &battle_board::right}};

// An extent without a value is left as it is. The result says only whether there was a board, not
// whether anything changed.
bool SetBoardSize(const BoardExtent* targets, double time, int tween, int ease) {
  battle_board* board = Battle_GetBoard();
  if (!board) return false;
  for (int i = 0; i < 4; ++i) {
    if (!targets[i].value) continue;
    const double target = *targets[i].value;
    double& field = board->*kExtents[i].field;
    // Time 0 writes the value at once and makes no animation, so Battle_IsBoardTransforming does
    // not report the change. Otherwise the animation takes a start and a difference: from 60 to a
    // target of 100 it gets 60 and 40.
    if (time == 0) {
      field = target;
    } else {
      Anim_Create(board->id(), kExtents[i].name, tween, ease, field, target - field, time);
    }
  }
  return true;
}

}  // namespace

bool Battle_SetBoardSize(BoardExtent up, BoardExtent down, BoardExtent left, BoardExtent right,
                         double time) {
  const BoardExtent targets[] = {up, down, left, right};
  return SetBoardSize(targets, time, TWEEN_LINEAR, EASE_IN);
}

bool Battle_SetBoardSizeBounce(BoardExtent up, BoardExtent down, BoardExtent left,
                               BoardExtent right, double time) {
  const BoardExtent targets[] = {up, down, left, right};
  return SetBoardSize(targets, time, TWEEN_BOUNCE, EASE_OUT);
}

bool Battle_SetBoardSizeCubic(BoardExtent up, BoardExtent down, BoardExtent left, BoardExtent right,
                              double time) {
  const BoardExtent targets[] = {up, down, left, right};
  const bool result = SetBoardSize(targets, time, TWEEN_CUBIC, EASE_OUT);
  rt::Debug_Log("Called an obsolete function: Battle_SetBoardSizeCubic.");
  return result;
}

// The controller waits for this before it ends the turn preparation or the board reset, so an
// animation on any of these six fields holds the battle there. One on the angle or the alpha does
// not.
bool Battle_IsBoardTransforming() {
  const battle_board* board = Battle_GetBoard();
  if (!board) return false;
  for (std::string_view field : {"up", "down", "left", "right", "x", "y"}) {
    if (Anim_IsExists(board->id(), field)) return true;
  }
  return false;
}

int Battle_GetBoardSurface() {
  battle_board* board = Battle_GetBoard();
  if (!board) return -1;
  // Also made here, so a caller does not depend on the board's OnPreDraw having run.
  if (!rt::Surface_Exists(board->_surface)) {
    board->_surface = rt::Surface_Create(rt::kFrameWidth, rt::kFrameHeight);
  }
  return board->_surface;
}

void Battle_DrawSelfInBoard(rt::Instance& inst) {
  // Nothing is drawn if the surface cannot become the target. After a success the target has to be
  // reset, or later drawing would land in the board.
  if (!rt::Surface_SetTarget(Battle_GetBoardSurface())) return;
  inst.DrawSelf();
  rt::Surface_ResetTarget();
}

}  // namespace hm
