/*
 * Changes the border picture on alarm 0, skipping one already set.
 */
#include "overworld/hint_border.h"

#include "core/border.h"

namespace hm {

void hint_border::OnAlarm(int index) {
  if (index == 0 && Border_GetSprite() != sprite) Border_SetSprite(sprite);
}

}  // namespace hm
