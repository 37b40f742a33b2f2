#pragma once
// The on-screen sign of a running demo, shared by the recorder and the player: the icon at
// (320, 80), drawn twice its size, blinks (shown for ticks 0 to 45 of every 62) while the demo
// runs and shows steadily while it is paused or finished; below it, and wherever the owner
// puts them, red counters in the language pack's font "dotumche". Until a pack with that font
// is loaded (the logo screen), the counters use the fallback font.
//
// Demo_SetIndicatorShown(false) hides the sign for the whole run, so screenshots of a
// recording and of its replay show only the game; it is shown by default.

#include <span>
#include <string_view>

#include "core/named_sprite.h"
#include "runtime/graphics/text.h"

namespace hm {

constexpr double kDemoDepth = -500;

// The tick after `tick`: 0 to 61 and round again while `running`, else 0.
int DemoIndicator_NextTick(int tick, bool running);
// Whether the icon shows at this tick.
bool DemoIndicator_IconShown(int tick);

struct DemoLabel {
  double x, y;
  rt::HAlign align;
  std::string_view text;
};
// The icon when its tick allows, then the labels; nothing while the sign is hidden.
void DemoIndicator_Draw(const NamedSprite& icon, int tick, std::span<const DemoLabel> labels);

void Demo_SetIndicatorShown(bool shown);
bool Demo_IsIndicatorShown();

}  // namespace hm
