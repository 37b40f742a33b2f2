#pragma once
// The point tests and moves the two soul kinds share: the soul's size, the unit step toward
// its gravity direction, what it stands on, the lift out of platforms that moved into it,
// and the landing impact. Positions are the soul's centre; w and h its image's size.

#include "runtime/objects/instance.h"

namespace hm {

// The sub-step of every soul movement, in pixels.
constexpr double kSoulSubStep = 0.1;

struct SoulVector {
  double x = 0, y = 0;
};

// The unit vector toward `dir` degrees on screen (y downward): 270 down, 90 up, 180 left,
// 0 right, exact for those four.
SoulVector Soul_Toward(double dir);
// Whether `dir` lies along the vertical axis (nearer 90 or 270 than 0 or 180).
bool Soul_IsVertical(double dir);
// The soul image's size, scale included; 0 without an image.
double Soul_Width(const rt::Instance& soul);
double Soul_Height(const rt::Instance& soul);
// How many 0.1-pixel sub-steps `pixels` makes (rounded).
int Soul_SubSteps(double pixels);

// The point `distance` from the soul's centre toward `dir`.
SoulVector Soul_PointToward(const rt::Instance& soul, double dir, double distance);

// A block, a platform or a fallen block at the point.
bool Soul_IsStandableAt(SoulVector p);
// A platform or a fallen block at the point.
bool Soul_IsPlatformAt(SoulVector p);

// Moves the soul against `dir` in sub-steps while its foot (h/2 toward `dir`) is inside a
// fallen block, or inside a platform with no block at its head (x, y - h/2): a platform that
// moved into the soul from below lifts it on top.
void Soul_LiftOutOfPlatforms(rt::Instance& soul, double dir);
// The landing of a soul whose `impact` is set: clears it, plays the sound, shakes the camera.
void Soul_Impact(bool& impact, int sound);

}  // namespace hm
