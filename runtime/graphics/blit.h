#pragma once
// Drawing images into 32-bit pixels on the CPU: the software renderer's own blitter. Pixels
// are 0xAARRGGBB words (images may also be 0xAABBGGRR). A draw tints the image by a colour and an
// opacity and lays it over the destination ("source over"), with the integer rounding of SDL's
// software blitters, so where both sample the same texels the result matches SDL's to the bit:
//   s = texel * tint / 255 (each channel, alpha by the opacity), then, below full alpha,
//   s = s * s.alpha / 255, and d = s + d * (255 - s.alpha) / 255, every division rounding down.
// A draw without blending writes the tinted texel as it is.

#include <cstdint>

namespace rt {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// A block of pixels: `pitch` is the distance between rows, in pixels.
struct Pixels {
  uint32_t* data = nullptr;
  int w = 0, h = 0, pitch = 0;
};
struct ConstPixels {
  const uint32_t* data = nullptr;
  int w = 0, h = 0, pitch = 0;
  // The words are 0xAABBGGRR (SDL's ABGR8888: bytes R, G, B, A on little-endian machines, as
  // images load) rather than 0xAARRGGBB.
  bool abgr = false;
};

// Colour and opacity a draw multiplies its texels by; white and 255 change nothing.
struct Tint {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool IsWhite() const { return r == 255 && g == 255 && b == 255; }
  bool IsNone() const { return IsWhite() && a == 255; }
};

// The `src` block of `from` onto `to` with its top-left at (dx, dy), one texel per pixel,
// clipped to `to`. Untinted, half-transparent texels are rounded as SDL's plain copy rounds
// them, which is not the formula above (blit.cpp has it), so a plain copy matches SDL's too.
void Blit_Copy(const ConstPixels& from, PixelRect src, Pixels to, int dx, int dy, Tint tint,
               bool blend);

// The `src` block stretched over the `dst` rectangle as SDL's software renderer stretches a
// copy: with step = src.w * 65536 / dst.w, pixel i of a row of `dst` samples texel
// (step / 2 + i * step) / 65536 of the block (all rounded down), and rows likewise; then
// what lies outside `to` is left out, so a clipped picture keeps its proportions. A flip
// mirrors the stretched picture within `dst`.
struct Flip {
  bool x = false, y = false;
};
void Blit_Scaled(const ConstPixels& from, PixelRect src, Pixels to, PixelRect dst, Tint tint,
                 bool blend, Flip flip = {});

// An image on an affine map, for anything turned, mirrored or sheared. Every destination
// pixel whose centre maps into the texel rectangle [u0, u1) x [v0, v1) of `from` (texel units,
// the nearest texel sampled) is drawn; (x + 0.5, y + 0.5) maps to
//   u = u_origin + u_dx * (x + 0.5) + u_dy * (y + 0.5), and v likewise.
// Only pixels within `clip` (inside `to`) are touched.
struct AffineMap {
  double u_origin = 0, u_dx = 1, u_dy = 0;
  double v_origin = 0, v_dx = 0, v_dy = 1;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};
void Blit_Affine(const ConstPixels& from, const AffineMap& map, Pixels to, PixelRect clip,
                 Tint tint, bool blend);
// The same with a tint per corner of the texel rectangle (top-left, top-right, bottom-right,
// bottom-left), blended across it as two triangles split from top-left to bottom-right.
void Blit_AffineGradient(const ConstPixels& from, const AffineMap& map, Pixels to, PixelRect clip,
                         const Tint corners[4], bool blend);

}  // namespace rt
