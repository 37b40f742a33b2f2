#pragma once
// The CPU time of the calling thread as a std::chrono clock: what a frame cost the game,
// whatever else the machine is running (a wall clock also counts the time the thread waited
// for a core). For measuring only; the game never reads a clock.

#include <time.h>

#include <chrono>

namespace hm {

struct ThreadClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadClock>;
  static constexpr bool is_steady = true;

  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
  }
};

}  // namespace hm
