#pragma once
// The boss's two battle themes. They play as plain looping sounds rather than in a music slot,
// so the battle music slot stays free and leaving the battle stops them by their sounds. The
// first theme starts at the turn ends of the talking phase and stops when the boss announces
// the real fight; the second starts at the menus of the attack phase and stops at the
// farewell. Starting a theme that is already playing does nothing.

namespace hm {

struct BossMusic {
  int phase_1 = -1;
  int phase_2 = -1;

  // The two sounds by name (once, when the boss is created); -1 for a sound that is missing.
  static BossMusic Resolve();

  void StartPhaseOne() const;
  void StopPhaseOne() const;
  void StartPhaseTwo() const;
  void StopPhaseTwo() const;
  bool IsPhaseTwoPlaying() const;
};

}  // namespace hm
