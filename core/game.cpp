/*
 * Keeps the frame-skip setting in the temporary flag table, which is never saved.
 */
#include "core/game.h"

#include "core/flag.h"

namespace hm {

double Game_GetFrameSkip() { return Flag_GetNumber(FLAG_TEMP, TEMP_FRAME_SKIP); }

bool Game_SetFrameSkip(double amount) {
  // Negated so that NaN is refused too.
  if (!(amount >= 0)) return false;
  return Flag_Set(FLAG_TEMP, TEMP_FRAME_SKIP, amount);
}

}  // namespace hm
