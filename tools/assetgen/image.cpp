/*
 * A small software canvas: it draws shapes into an array of colours, makes transformed copies and
 * writes PNG files through SDL_image. Shapes are tested at pixel centres and have hard edges with
 * no smoothing. Blending happens only when Blit meets a partly clear source pixel. Scaled,
 * FlippedX and Rotated90 return new images, while the drawing methods change the image in place.
 */
#include "assetgen/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gen {

Image::Image(int width, int height, Color fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

void Image::Blend(int x, int y, Color c) {
  if (!Inside(x, y)) return;
  Color& d = pixels_[Index(x, y)];
  const int sa = c.a;
  // Source-over blending with colours not premultiplied by alpha. White at alpha 128 over opaque
  // black gives da = 127, oa = 255 and a grey of 128. Two clear pixels give oa = 0, which must
  // leave before the division in mix.
  const int da = d.a * (255 - sa) / 255;
  const int oa = sa + da;
  if (oa == 0) {
    d = kClear;
    return;
  }
  auto mix = [&](int s, int dc) { return static_cast<uint8_t>((s * sa + dc * da) / oa); };
  d = Color{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(oa)};
}

void Image::FillRect(int x, int y, int w, int h, Color c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Image::OutlineRect(int x, int y, int w, int h, Color c) {
  FillRect(x, y, w, 1, c);
  FillRect(x, y + h - 1, w, 1, c);
  FillRect(x, y, 1, h, c);
  FillRect(x + w - 1, y, 1, h, c);
}

void Image::Line(int x0, int y0, int x1, int y1, Color c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (true) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Both tests use the value from before either step, so one pass can move diagonally. From (0,
    // 0) to (2, 1) the pixels are (0, 0), (1, 1) and (2, 1), both ends included.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Image::FillEllipse(int x, int y, int w, int h, Color c) {
  const double rx = w / 2.0, ry = h / 2.0;
  const double cx = x + rx, cy = y + ry;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      // The pixel centre is scaled to a unit circle. In an 8 x 8 box, pixel (0, 0) gives 0.875
      // twice, a sum of 1.53, and stays out; (1, 1) gives 0.78 and is filled.
      const double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Set(i, j, c);
    }
  }
}

void Image::FillPolygon(const std::vector<std::pair<double, double>>& points, Color c) {
  if (points.size() < 3) return;
  for (int j = 0; j < height_; ++j) {
    const double py = j + 0.5;
    std::vector<double> xs;
    for (size_t k = 0; k < points.size(); ++k) {
      const auto [ax, ay] = points[k];
      const auto [bx, by] = points[(k + 1) % points.size()];
      // An edge owns its upper end but not its lower one, so a vertex shared by two edges is not
      // counted twice on the way through. Horizontal edges never pass, which keeps by - ay away
      // from zero.
      if ((ay <= py && by > py) || (by <= py && ay > py)) {
        xs.push_back(ax + (py - ay) / (by - ay) * (bx - ax));
      }
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit, so overlapping parts follow the even-odd rule.
    // Crossings at 0.5 and 7.17 fill pixels 0 to 6.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      for (int i = 0; i < width_; ++i) {
        const double px = i + 0.5;
        if (px >= xs[k] && px < xs[k + 1]) Set(i, j, c);
      }
    }
  }
}

void Image::Blit(const Image& src, int x, int y) {
  for (int j = 0; j < src.height_; ++j)
    for (int i = 0; i < src.width_; ++i) {
      const Color c = src.At(i, j);
      if (c.a == 255) {
        Set(x + i, y + j, c);
      } else if (c.a > 0) {
        Blend(x + i, y + j, c);
      }
    }
}

void Image::AddOutline(Color c, bool diagonal) {
  // Neighbours are read from this copy; otherwise fresh outline pixels would count as opaque and
  // the outline would spread.
  const Image before = *this;
  for (int j = 0; j < height_; ++j) {
    for (int i = 0; i < width_; ++i) {
      if (before.At(i, j).a != 0) continue;
      bool touches = false;
      for (int dj = -1; dj <= 1 && !touches; ++dj)
        for (int di = -1; di <= 1 && !touches; ++di) {
          if (di == 0 && dj == 0) continue;
          if (!diagonal && di != 0 && dj != 0) continue;
          // Partly clear neighbours do not attract an outline, only fully opaque ones.
          if (before.At(i + di, j + dj).a == 255) touches = true;
        }
      if (touches) Set(i, j, c);
    }
  }
}

void Image::Replace(Color from, Color to) {
  for (Color& p : pixels_)
    if (p == from) p = to;
}

Image Image::Scaled(int factor) const {
  Image out(width_ * factor, height_ * factor);
  // Integer division repeats source pixels: with factor 2, columns 6 and 7 both read column 3.
  for (int j = 0; j < out.height_; ++j)
    for (int i = 0; i < out.width_; ++i) out.pixels_[out.Index(i, j)] = At(i / factor, j / factor);
  return out;
}

Image Image::FlippedX() const {
  Image out(width_, height_);
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i) out.Set(width_ - 1 - i, j, At(i, j));
  return out;
}

Image Image::Rotated90() const {
  Image out(height_, width_);
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i) out.Set(height_ - 1 - j, i, At(i, j));
  return out;
}

bool Image::OpaqueBox(int box[4]) const {
  int l = width_, t = height_, r = -1, b = -1;
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i)
      if (At(i, j).a > 0) {
        l = std::min(l, i);
        t = std::min(t, j);
        r = std::max(r, i);
        b = std::max(b, j);
      }
  // With no visible pixel the caller's box is left untouched, so the result must be checked before
  // using it.
  if (r < 0) return false;
  box[0] = l;
  box[1] = t;
  box[2] = r;
  box[3] = b;
  return true;
}

bool SavePngStrip(const std::vector<Image>& frames, const std::string& path) {
  if (frames.empty()) return false;
  // The first frame sets the cell size for the whole strip, so the others are expected to match
  // it.
  const int fw = frames[0].Width(), fh = frames[0].Height();
  const int count = static_cast<int>(frames.size());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, fw * count, fh, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  auto* base = static_cast<uint8_t*>(surface->pixels);
  for (int f = 0; f < count; ++f) {
    for (int j = 0; j < fh; ++j) {
      for (int i = 0; i < fw; ++i) {
        Color c = frames[static_cast<size_t>(f)].At(i, j);
        // Fully clear pixels are stored as clear black, so the file depends only on what shows.
        if (c.a == 0) c = kClear;
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond 4 bytes per pixel.
        // RGBA32 means the bytes lie in R, G, B, A order on any platform.
        uint8_t* p = base + j * surface->pitch + (f * fw + i) * 4;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
      }
    }
  }
  // The outcome is kept so that the surface is freed whether or not the save worked.
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool SavePng(const Image& image, const std::string& path) { return SavePngStrip({image}, path); }

}  // namespace gen
