/*
 * Ends the game after the quit key is held long enough, with a bar showing progress. The caller
 * owns the count, passing QuitHold_Step's last result back in each frame and to QuitHold_Draw.
 */
#include "core/quit_hold.h"

#include <algorithm>

#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/draw_state.h"
#include "runtime/input/input.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace hm {
namespace {

// The bar: a frame in the top-left corner, filled from the left.
constexpr double kBarX = 8, kBarY = 8, kBarWidth = 72, kBarHeight = 8;

}  // namespace

// At least 1, so the division in QuitHold_Draw never meets zero.
int QuitHold_Frames() { return std::max(1, rt::Game_GetSpeed()); }

double QuitHold_Step(double held) {
  if (!rt::Keyboard_Check(kKeyQuit)) return 0;
  held += 1;
  if (held >= QuitHold_Frames()) rt::Game_End();
  return held;
}

void QuitHold_Draw(double held) {
  if (held <= 0) return;
  const double share = std::min(1.0, held / QuitHold_Frames());
  const rt::DrawStateKeeper kept;
  rt::Draw_SetAlpha(1);
  rt::Draw_SetColor(rt::kColorBlack);
  rt::Draw_Rectangle(kBarX - 2, kBarY - 2, kBarX + kBarWidth + 1, kBarY + kBarHeight + 1);
  rt::Draw_SetColor(rt::kColorWhite);
  rt::Draw_Rectangle(kBarX - 1, kBarY - 1, kBarX + kBarWidth, kBarY + kBarHeight, true);
  // At share 0.5 the fill runs from x 9 to 43.5; at 1 it ends at 78, inside the outline at 80.
  rt::Draw_Rectangle(kBarX + 1, kBarY + 1, kBarX + 1 + (kBarWidth - 3) * share,
                     kBarY + kBarHeight - 2);
}

}  // namespace hm
