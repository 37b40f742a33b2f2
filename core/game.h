#pragma once
// The frame-skip setting: how many frames the world leaves undrawn between two drawn ones.

namespace hm {

// The setting; 0 when it was never written.
double Game_GetFrameSkip();
// Stores `amount` when it is 0 or more and returns true; otherwise changes nothing, false.
bool Game_SetFrameSkip(double amount);

}  // namespace hm
