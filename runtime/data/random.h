#pragma once
// The game's one random number generator. Every random draw goes through it, so a recorded
// seed replays a play-through exactly. It is a 32-bit Mersenne Twister seeded directly with
// the 32-bit seed (the standard fixes both the seeding and the output sequence), and every
// range below is derived from its raw output here rather than by the standard library's
// distributions, whose results differ between library vendors.

#include <cstddef>
#include <cstdint>
#include <span>

namespace rt {

// Restarts the sequence; the same seed always gives the same draws. The seed at start is 0.
void Random_SetSeed(uint32_t seed);
uint32_t Random_GetSeed();
// Seeds from the system's entropy source and returns the seed chosen.
uint32_t Random_Randomize();

// The next raw 32-bit output; every other draw is built from these.
uint32_t Random_Next();

// A real in [0, n) (in (n, 0] for a negative n; 0 for n = 0), from 53 random bits.
double Random_Real(double n);
// A whole number from 0 to n inclusive (n to 0 for a negative n), without modulo bias.
int Random_Int(int n);
// A real in [a, b) (b may be below a).
double Random_RangeReal(double a, double b);
// A whole number from a to b inclusive (the order of a and b does not matter).
int Random_RangeInt(int a, int b);
// A place in a list of `count` items, 0 to count - 1; 0 when the list is empty.
size_t Random_Index(size_t count);

// One item of the list, or nullptr when it is empty.
template <typename T>
const T* Random_Choose(std::span<const T> items) {
  if (items.empty()) return nullptr;
  return &items[Random_Index(items.size())];
}

}  // namespace rt
