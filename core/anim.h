#pragma once
// Value animation: moves a named numeric field of an instance, of every instance of a type, or
// of a global variable from a start value by a change over a number of frames along one of
// eleven curves. The world advances every tween once per frame (Anim_Step).
//
// A target selector is a tween id (-10 and below), an instance id, an object type, or
// rt::kGlobalScope, tested in that order.

#include <string_view>
#include <vector>

namespace hm {

enum Tween {
  TWEEN_LINEAR = 0,
  TWEEN_SINE = 1,
  TWEEN_QUAD = 2,
  TWEEN_CUBIC = 3,
  TWEEN_QUART = 4,
  TWEEN_QUINT = 5,
  TWEEN_EXPO = 6,
  TWEEN_CIRC = 7,
  TWEEN_BACK = 8,
  TWEEN_ELASTIC = 9,
  TWEEN_BOUNCE = 10,
};

enum Ease { EASE_IN = 0, EASE_OUT = 1, EASE_INOUT = 2 };

enum AnimMode { ANIM_MODE_ONCE = 0, ANIM_MODE_LOOP = 1, ANIM_MODE_PINGPONG = 2 };

// The first id handed out; later ones count down from it.
constexpr int kAnimFirstId = -10;

bool Anim_Init();
bool Anim_Uninit();

// The ids created, in enumeration order; empty when none was created (a negative duration, a
// target that does not exist, or no instance with that field).
std::vector<int> Anim_Create(int target, std::string_view var_name, int tween, int ease,
                             double start, double change, double duration, double delay = 0,
                             double arg0 = 0, double arg1 = 0, int mode = ANIM_MODE_ONCE);
bool Anim_Destroy(int target, std::string_view var_name = "", bool skip = false);
bool Anim_IsExists(int target, std::string_view var_name = "");
bool Anim_SetPause(int target, std::string_view var_name, bool paused);
bool Anim_SetSpeed(int target, std::string_view var_name, double speed, bool fix_sign = true);
// The speed of the first record with exactly this field; 0 when none matches.
double Anim_GetSpeed(int target, std::string_view var_name);
// The eased fraction f(t): 0 at t = 0, 1 at t = 1; 0 for an unknown tween or ease.
double Anim_GetValue(int tween, int ease, double t, double arg0 = 0, double arg1 = 0);
bool Anim_Step();

// Live records (for tests and the debug dump).
int Anim_Count();

}  // namespace hm
