#pragma once
// An RGBA picture in memory with the few drawing operations the art code needs. Pictures are
// drawn at their logical pixel size and enlarged with Scaled() so every pixel stays crisp.

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;
};

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color Rgb(int r, int g, int b, int a = 255) {
  return Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
               static_cast<uint8_t>(a)};
}

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = kClear);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Color At(int x, int y) const { return Inside(x, y) ? pixels_[Index(x, y)] : kClear; }
  void Set(int x, int y, Color c) {
    if (Inside(x, y)) pixels_[Index(x, y)] = c;
  }
  // Source-over blending, for translucent strokes.
  void Blend(int x, int y, Color c);
  const std::vector<Color>& Pixels() const { return pixels_; }

  void FillRect(int x, int y, int w, int h, Color c);
  void OutlineRect(int x, int y, int w, int h, Color c);
  void Line(int x0, int y0, int x1, int y1, Color c);
  // A filled ellipse inside the box (x, y, w, h).
  void FillEllipse(int x, int y, int w, int h, Color c);
  // A filled polygon (even-odd rule, pixel centres).
  void FillPolygon(const std::vector<std::pair<double, double>>& points, Color c);
  // Pixels of `src` that are not clear, copied with their top-left at (x, y).
  void Blit(const Image& src, int x, int y);
  // Every clear pixel that touches an opaque one (4-neighbourhood, or 8 with `diagonal`)
  // becomes `c`: the dark rim that keeps pixel art readable on any background.
  void AddOutline(Color c, bool diagonal = false);
  // Every pixel of colour `from` becomes `to`.
  void Replace(Color from, Color to);

  Image Scaled(int factor) const;
  Image FlippedX() const;
  Image Rotated90() const;  // clockwise
  // The smallest box holding every pixel with alpha > 0: {left, top, right, bottom}, inclusive;
  // false when the picture is empty.
  bool OpaqueBox(int box[4]) const;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

// Writes a strip of equally sized frames side by side as one PNG. False on failure.
bool SavePngStrip(const std::vector<Image>& frames, const std::string& path);
// A plain picture.
bool SavePng(const Image& image, const std::string& path);

}  // namespace gen
