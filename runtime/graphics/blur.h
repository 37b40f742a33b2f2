#pragma once
// A one-axis Gaussian blur over packed 8-bit four-channel pixels (any channel order). Two
// passes, one per axis, make the full blur; they are what the blur shaders run.

#include <cstdint>

namespace rt {

// Blurs `src` (w x h, rows of w pixels) into `dst` along x or y. `amount` is the distance in
// pixels between the kernel's nine taps (0 copies); edges repeat the border pixel.
void Blur_Pass(const uint32_t* src, uint32_t* dst, int w, int h, bool vertical, double amount);
// Row y of the same pass into `out` (w pixels), for laying each row down while it is fresh.
void Blur_PassRow(const uint32_t* src, int w, int h, bool vertical, double amount, int y,
                  uint32_t* out);

}  // namespace rt
