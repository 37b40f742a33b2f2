#pragma once
// The touch areas of the controls, computed from the fields of `mobile_controls`: a rectangle
// (x, y, width, height, in screen space) that holds `key` while touched. The play areas hold
// the keys the game reads; the handles lie over the same rectangles and are read only by the
// settings mode, which is why they stay registered while editing when the play areas do not.
//
// The four direction strips each cover `arrowkeys_area_size` of one side of the stick's base
// and reach `arrowkeys_back_area_size` beyond it; two of them overlap at each corner, so a
// touch there holds a diagonal.

#include <array>

namespace hm {

class mobile_controls;

struct TouchArea {
  int key;
  double x, y, w, h;
  bool always;  // registered while editing too
};

constexpr int kTouchAreaCount = 19;

std::array<TouchArea, kTouchAreaCount> TouchControls_Areas(const mobile_controls& c);

}  // namespace hm
