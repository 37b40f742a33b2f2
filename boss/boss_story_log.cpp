/*
 * Keeps one record for the whole process, created on first use and shared by the functions below.
 */
#include "boss/boss_story_log.h"

namespace hm {
namespace {

struct StoryLog {
  std::vector<int> steps;
  int phase_2_step = -1;
};

StoryLog& Log() {
  static StoryLog log;
  return log;
}

}  // namespace

void BossStoryLog_Observe(int step, bool phase_2) {
  StoryLog& log = Log();
  // Only neighbouring repeats are dropped: 3, 3, 4, 3 is stored as 3, 4, 3.
  if (log.steps.empty() || log.steps.back() != step) log.steps.push_back(step);
  if (phase_2 && log.phase_2_step < 0) log.phase_2_step = step;
}

const std::vector<int>& BossStoryLog_Steps() { return Log().steps; }

int BossStoryLog_PhaseTwoStep() { return Log().phase_2_step; }

void BossStoryLog_Clear() { Log() = StoryLog{}; }

}  // namespace hm
