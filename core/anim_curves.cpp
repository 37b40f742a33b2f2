// The eleven easing curves of value animation, each in three eases.

#include <cmath>
#include <numbers>

#include "core/anim.h"

namespace hm {

namespace {

constexpr double kPi = std::numbers::pi;
// With this factor the in-curve dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr double kBackDefault = 1.70158;

double Bounce(double x) {
  if (x < 1 / 2.75) return 7.5625 * x * x;
  if (x < 2 / 2.75) {
    const double y = x - 1.5 / 2.75;
    return 7.5625 * y * y + 0.75;
  }
  if (x < 2.5 / 2.75) {
    const double y = x - 2.25 / 2.75;
    return 7.5625 * y * y + 0.9375;
  }
  const double y = x - 2.625 / 2.75;
  return 7.5625 * y * y + 0.984375;
}

// Power curves share one shape: in t^n, out 1 - (1 - t)^n, in-out both halves.
double Power(int ease, double t, int n) {
  const double u = 2 * t;
  switch (ease) {
    case EASE_IN:
      return std::pow(t, n);
    case EASE_OUT:
      // An odd power of the negative t - 1 stays negative and an even one turns positive, hence
      // the two signs. At t = 0.5, n = 3 gives -0.125 + 1 = 0.875 and n = 4 gives -(0.0625 - 1) =
      // 0.9375.
      return n % 2 ? std::pow(t - 1, n) + 1 : -(std::pow(t - 1, n) - 1);
    case EASE_INOUT:
      if (u < 1) return std::pow(u, n) / 2;
      return n % 2 ? (std::pow(u - 2, n) + 2) / 2 : -(std::pow(u - 2, n) - 2) / 2;
  }
  return 0;
}

double Quad(int ease, double t) {
  const double u = 2 * t;
  switch (ease) {
    case EASE_IN:
      return t * t;
    case EASE_OUT:
      return -t * (t - 2);
    case EASE_INOUT: {
      if (u < 1) return u * u / 2;
      const double v = u - 1;
      return -(v * (v - 2) - 1) / 2;
    }
  }
  return 0;
}

double Expo(int ease, double t) {
  const double u = 2 * t;
  switch (ease) {
    case EASE_IN:
      // The power alone would give 2^-10, about 0.001, at t = 0, so the end point is set exactly.
      return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case EASE_OUT:
      return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case EASE_INOUT:
      if (t == 0) return 0;
      if (t == 1) return 1;
      if (u < 1) return std::pow(2, 10 * (u - 1)) / 2;
      return (2 - std::pow(2, -10 * (u - 1))) / 2;
  }
  return 0;
}

// Needs t from 0 to 1; beyond 1 the in-curve takes the root of a negative number and yields NaN.
double Circ(int ease, double t) {
  const double u = 2 * t;
  switch (ease) {
    case EASE_IN:
      return -(std::sqrt(1 - t * t) - 1);
    case EASE_OUT:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case EASE_INOUT:
      if (u < 1) return -(std::sqrt(1 - u * u) - 1) / 2;
      return (std::sqrt(1 - (u - 2) * (u - 2)) + 1) / 2;
  }
  return 0;
}

double Back(int ease, double t, double arg0) {
  double s = arg0 > 0 ? arg0 : kBackDefault;
  const double u = 2 * t;
  switch (ease) {
    case EASE_IN:
      return t * t * ((s + 1) * t - s);
    case EASE_OUT: {
      const double v = t - 1;
      return v * v * ((s + 1) * v + s) + 1;
    }
    case EASE_INOUT: {
      // Each half is drawn at half height, which would halve the overshoot; the larger s (1.70158
      // becomes about 2.595) brings it back to about 0.1.
      s *= 1.525;
      if (u < 1) return u * u * ((s + 1) * u - s) / 2;
      const double v = u - 2;
      return (v * v * ((s + 1) * v + s) + 2) / 2;
    }
  }
  return 0;
}

double Elastic(int ease, double t, double amplitude, double period) {
  // Tested first, because the end point shortcut below would return 1 for an unknown ease and the
  // last switch treats whatever is left as in-out.
  if (ease < EASE_IN || ease > EASE_INOUT) return 0;
  const bool inout = ease == EASE_INOUT;
  const double u = 2 * t;
  if (t == 0) return 0;
  if (inout ? u == 2 : t == 1) return 1;
  double p = period;
  if (p == 0) p = inout ? 0.3 * 1.5 : 0.3;
  double a = amplitude;
  double s;
  // asin(1 / a) has no value for an amplitude between 0 and 1, so smaller ones count as 1. The
  // shift s makes the wave meet the end points: a = 1 gives p / 4, a = 2 gives p / 12.
  if (a == 0 || a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / (2 * kPi) * std::asin(1 / a);
  }
  switch (ease) {
    case EASE_IN: {
      const double v = t - 1;
      return -(a * std::pow(2, 10 * v) * std::sin((v - s) * 2 * kPi / p));
    }
    case EASE_OUT:
      return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
    default: {
      const double v = u - 1;
      if (u < 1) return -0.5 * a * std::pow(2, 10 * v) * std::sin((v - s) * 2 * kPi / p);
      return 0.5 * a * std::pow(2, -10 * v) * std::sin((v - s) * 2 * kPi / p) + 1;
    }
  }
}

double BounceEase(int ease, double t) {
  switch (ease) {
    case EASE_IN:
      // The out-curve turned around in both time and value, so the small bounces come first.
      return 1 - Bounce(1 - t);
    case EASE_OUT:
      return Bounce(t);
    case EASE_INOUT:
      return t < 0.5 ? Bounce(2 * t) / 2 : Bounce(2 * t - 1) / 2 + 0.5;
  }
  return 0;
}

double Sine(int ease, double t) {
  switch (ease) {
    case EASE_IN:
      return 1 - std::cos(t * kPi / 2);
    case EASE_OUT:
      return std::sin(t * kPi / 2);
    case EASE_INOUT:
      return -(std::cos(kPi * t) - 1) / 2;
  }
  return 0;
}

}  // namespace

// Passes t on unclamped. Back reads arg0 as its overshoot, Elastic reads arg0 as amplitude and
// arg1 as period, and the other curves ignore both.
double Anim_GetValue(int tween, int ease, double t, double arg0, double arg1) {
  switch (tween) {
    case TWEEN_LINEAR:
      return t;
    case TWEEN_SINE:
      return Sine(ease, t);
    case TWEEN_QUAD:
      return Quad(ease, t);
    case TWEEN_CUBIC:
      return Power(ease, t, 3);
    case TWEEN_QUART:
      return Power(ease, t, 4);
    case TWEEN_QUINT:
      return Power(ease, t, 5);
    case TWEEN_EXPO:
      return Expo(ease, t);
    case TWEEN_CIRC:
      return Circ(ease, t);
    case TWEEN_BACK:
      return Back(ease, t, arg0);
    case TWEEN_ELASTIC:
      return Elastic(ease, t, arg0, arg1);
    case TWEEN_BOUNCE:
      return BounceEase(ease, t);
    default:
      return 0;
  }
}

}  // namespace hm
