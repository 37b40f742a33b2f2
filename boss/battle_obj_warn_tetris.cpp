#include "boss/battle_obj_warn_tetris.h"

#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "boss/battle_obj_warn.h"
#include "boss/battle_platform_tetris.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/draw.h"
#include "runtime/objects/instances.h"

namespace hm {
namespace {

// The outline about the board centre: just inside the walls of the square board.
constexpr double kBoxLeft = -63, kBoxTop = -62, kBoxRight = 61, kBoxBottom = 61;
// The exclamation mark: a bar and a dot in the middle of the block's column, about the
// board centre's height.
constexpr double kMarkLeft = 26, kMarkRight = 31;
constexpr double kBarTop = -5, kBarBottom = 15, kDotTop = 20, kDotBottom = 25;

}  // namespace

void battle_obj_warn_tetris::DeclareFields(rt::FieldList<battle_obj_warn_tetris>& fields) {
  RT_FIELDS(fields, tetris_x, tetris_y, w_time, wtimer, colour, x1, y1, x2, y2);
}

void battle_obj_warn_tetris::OnCreate() {
  depth = kWarnDepth;
  sound_warn_ = rt::Sound_Find("snd_warn");
  x1 = x + kBoxLeft;
  y1 = y + kBoxTop;
  x2 = x + kBoxRight;
  y2 = y + kBoxBottom;
}

void battle_obj_warn_tetris::OnDraw() {
  if (wtimer >= w_time) {
    rt::Instance_CreateDepth<battle_platform_tetris>(tetris_x, tetris_y, kBulletDepth);
    // Seen once more in the frame it goes.
    rt::Instance_Destroy(this);
  }
  colour = Warn_Flash(wtimer, sound_warn_);
  const battle_board* board = Battle_GetBoard();
  const double by = board ? board->y : y;
  rt::Draw_SetColor(colour);
  rt::Draw_SetAlpha(1);
  rt::Draw_Rectangle(tetris_x + kMarkLeft, by + kBarTop, tetris_x + kMarkRight, by + kBarBottom);
  rt::Draw_Rectangle(tetris_x + kMarkLeft, by + kDotTop, tetris_x + kMarkRight, by + kDotBottom);
  rt::Draw_Rectangle(x1, y1, x2, y2, true);
  wtimer += 1;
}

void createtetris(double x, double y, double w_time) {
  const battle_board* board = Battle_GetBoard();
  const double bx = board ? board->x : kBoardDefaultX, by = board ? board->y : kBoardDefaultY;
  auto* warn = rt::Instance_Create<battle_obj_warn_tetris>(bx, by);
  if (!warn) return;
  warn->tetris_x = x;
  warn->tetris_y = y;
  warn->w_time = w_time;
}

}  // namespace hm
