#pragma once
// `battle_board`: the rectangle in the lower middle of the battle screen. It frames the
// narration and menus, and during an enemy turn it is the arena that holds the soul: four
// solid `block` pieces make its frame, and content that should be clipped to it (bullets, the
// FIGHT bar) draws into its off-screen surface, which the board composites inside its
// rectangle (or whole, while it is rotated).

#include <optional>
#include <string>

#include "battle/block.h"
#include "battle/object_ids.h"
#include "runtime/base/value.h"
#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"

namespace hm {

// The board's menu shape, which is also the default shape of every turn.
constexpr double kBoardDefaultX = 320, kBoardDefaultY = 320;
constexpr double kBoardDefaultUp = 65, kBoardDefaultDown = 65;
constexpr double kBoardDefaultLeft = 283, kBoardDefaultRight = 283;
constexpr double kBoardDepth = -600;

class battle_board : public rt::Instance {
 public:
  RT_OBJECT_TYPE(battle_board, rt::Instance, OBJ_BATTLE_BOARD);

  // x and y (the centre) are the instance's own position.
  double up = kBoardDefaultUp, down = kBoardDefaultDown;
  double left = kBoardDefaultLeft, right = kBoardDefaultRight;
  double angle = 0;
  double alpha = 1, alpha_bg = 0.8, alpha_frame = 1;
  int color = 0xFFFFFF, color_bg = 0x000000, color_frame = 0x008000;
  double thickness_frame = 5, thickness_frame_collision = 5;
  bool enable_frame = true;

  // Internal state, rebuilt by every step from the fields above (see battle_board.cpp).
  int _surface = -1;  // 640 x 480, made on demand and again whenever it was lost
  rt::InstanceRef<block> _inst_frame_up, _inst_frame_left, _inst_frame_down, _inst_frame_right;
  double _angle = 0;  // this frame's copy of `angle`, taken at the start of the step
  double _point_x = 0, _point_y = 0;  // work point of the rotation routine (board event 0)
  // Rectangles as a rotated corner and an unrotated size.
  double _bg_x = 0, _bg_y = 0, _bg_width = 0, _bg_height = 0;
  double _surface_x = 0, _surface_y = 0, _surface_width = 0, _surface_height = 0;  // never rotated
  double _frame_up_x = 0, _frame_up_y = 0, _frame_up_width = 0, _frame_up_height = 0;
  double _frame_left_x = 0, _frame_left_y = 0, _frame_left_width = 0, _frame_left_height = 0;
  double _frame_down_x = 0, _frame_down_y = 0, _frame_down_width = 0, _frame_down_height = 0;
  double _frame_right_x = 0, _frame_right_y = 0, _frame_right_width = 0, _frame_right_height = 0;
  // Lengths of the black outline bands around the drawn frame.
  double _frame_up_width_outline = 0, _frame_down_width_outline = 0;
  double _frame_left_height_outline = 0, _frame_right_height_outline = 0;

  static void DeclareFields(rt::FieldList<battle_board>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnPreDraw() override;
  void OnDraw() override;
  void OnCleanUp() override;
  void OnUserEvent(int index) override;

 private:
  // Turns (_point_x, _point_y) counter-clockwise by _angle about the centre, unless `angle` is
  // a multiple of 360.
  void RotatePoint();
  // (px, py) through the rotation routine.
  void Rotated(double px, double py, double* out_x, double* out_y);
  void PlaceFramePieces();
  void StoreDrawnFrame();
};

// The board of the running battle, or nullptr.
battle_board* Battle_GetBoard();

// One extent argument of Battle_SetBoardSize*: a number changes that extent; kKeepExtent, a
// string or any other non-number leaves it alone.
struct BoardExtent {
  BoardExtent(double v) : value(v) {}  // NOLINT: implicit by design
  BoardExtent(int v) : value(v) {}     // NOLINT
  BoardExtent(std::nullopt_t) {}       // NOLINT
  BoardExtent(const char*) {}          // NOLINT
  BoardExtent(const std::string&) {}   // NOLINT
  BoardExtent(const rt::Value& v)      // NOLINT
      : value(rt::Value_IsNumber(v) ? std::optional<double>(rt::Value_ToNumber(v)) : std::nullopt) {
  }
  std::optional<double> value;
};
inline constexpr std::nullopt_t kKeepExtent = std::nullopt;

// Changes each extent given as a number: at once when `time` is 0, else by a linear tween
// over `time` frames. True; false without a board.
bool Battle_SetBoardSize(BoardExtent up, BoardExtent down, BoardExtent left, BoardExtent right,
                         double time = 25);
// The same with TWEEN_BOUNCE / EASE_OUT.
bool Battle_SetBoardSizeBounce(BoardExtent up, BoardExtent down, BoardExtent left,
                               BoardExtent right, double time = 25);
// The same with TWEEN_CUBIC / EASE_OUT, and the debug line
// "Called an obsolete function: Battle_SetBoardSizeCubic.".
bool Battle_SetBoardSizeCubic(BoardExtent up, BoardExtent down, BoardExtent left, BoardExtent right,
                              double time = 25);
// True while a tween runs on the board's up, down, left, right, x or y.
bool Battle_IsBoardTransforming();
// The board's surface (created on demand), or -1 without a board. Objects that
// draw into it do so before the board in the frame (depth above -600).
int Battle_GetBoardSurface();
// Draws the instance's own sprite (frame, scale, angle, blend, alpha) into the board's
// surface, so the board shows it clipped to its rectangle; nothing without a board.
void Battle_DrawSelfInBoard(rt::Instance& inst);

}  // namespace hm
