#pragma once
// The things the boss's attacks put on the board for the blue soul to stand on: moving
// platforms (battle/battle_platform.h; a sticky one carries the soul sideways) and falling
// blocks that land as solid steps (boss/battle_platform_tetris.h, announced by the block
// warning of boss/battle_obj_warn_tetris.h). Platforms have no end of their own: the attack
// that made them removes them, or they drift off the screen.

#include "battle/battle_platform.h"
#include "boss/battle_obj_warn_tetris.h"
#include "boss/battle_platform_tetris.h"

namespace hm {

// Creates a platform at (x, y), depth -800, moving by (hspeed, vspeed), its picture stretched
// by the scales, and returns it.
battle_platform* createplatform(double x, double y, double hspeed, double vspeed, double xscale,
                                double yscale, bool sticky);

}  // namespace hm
