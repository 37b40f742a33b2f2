#pragma once
// Directions of the attack pieces: degrees counter-clockwise on screen, y growing downward
// (0 right, 90 up, 180 left, 270 down). The four axis directions come out exact, so a bone
// or a stab row placed along them lands on whole pixels.

namespace hm {

struct BossVector {
  double x = 0, y = 0;
};

// The vector of `length` toward `degrees`.
BossVector Boss_LengthDir(double length, double degrees);
// The direction from (x1, y1) to (x2, y2), in [0, 360); 0 when the points are the same.
double Boss_PointDirection(double x1, double y1, double x2, double y2);

}  // namespace hm
