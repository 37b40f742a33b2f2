// hollowmere-sim as a whole process, from exec to exit (libraries, assets, frames), run from
// the repository root as the other benchmarks are: one frame, as a cold start is, and 100,000
// undrawn frames of the logo room. The counter peak_kb is the largest resident size a run
// reached.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The run's exit status, or -1; `peak_kb` grows to the run's peak resident size.
int RunSim(const std::vector<std::string>& args, long* peak_kb) {
  std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                  "ALSOFT_DRIVERS=null"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> argv = {const_cast<char*>(HM_SIM_PATH)}, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, HM_SIM_PATH, &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  *peak_kb = std::max(*peak_kb, usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Sim(benchmark::State& state, const std::vector<std::string>& args) {
  long peak_kb = 0;
  for (auto _ : state) {
    if (RunSim(args, &peak_kb) != 0) state.SkipWithError("hollowmere-sim failed");
  }
  state.counters["peak_kb"] = static_cast<double>(peak_kb);
}

void BM_SimColdStartOneFrame(benchmark::State& state) { Sim(state, {"--frames", "1"}); }
BENCHMARK(BM_SimColdStartOneFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// The first drawn frame: the world draws every second frame.
void BM_SimColdStartFirstDrawnFrame(benchmark::State& state) { Sim(state, {"--frames", "2"}); }
BENCHMARK(BM_SimColdStartFirstDrawnFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SimNoDraw100000Frames(benchmark::State& state) {
  Sim(state, {"--no-draw", "--frames", "100000"});
}
BENCHMARK(BM_SimNoDraw100000Frames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
