// hollowmere-sim: runs the game headless for a number of frames, with scripted input and
// screenshots, and optionally dumps the final state as JSON. `hollowmere-sim --help` lists the
// options (app/sim_options.h).

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/sim_options.h"
#include "app/start_options.h"
#include "app/thread_clock.h"
#include "demo/demo_indicator.h"
#include "demo/demo_launch.h"
#include "player/player.h"
#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "runtime/objects/renderer.h"
#include "runtime/platform/runner.h"

namespace {

// --god, after every frame (so a frame's hits still count and show in it): HP as full as a heal
// would make it, with HP and karma together at the maximum, so the status line reads as in
// play. Karma that would leave no HP is cleared. No frame's hits reach 0 from there.
void HoldHpFull() {
  const double hp_max = hm::Player_GetHpMax();
  if (hp_max - hm::Player_GetKr() < 1) hm::Player_SetKr(0);
  hm::Player_SetHp(hp_max - hm::Player_GetKr());
}

// --frame-times: how long each frame's logic and its drawing took, in the CPU time of the
// game's thread (app/thread_clock.h), so other work on the machine does not inflate it. The
// game never sees it: the frame loop draws through this, which passes every call on and times the
// draw phases, and the figures go to their own file after the run.
class FrameTimes final : public rt::FrameRenderer {
 public:
  using Clock = hm::ThreadClock;

  explicit FrameTimes(std::string path) : path_(std::move(path)), last_(Clock::now()) {}

  // After every frame. The runner installs its renderer when it starts, so this takes its
  // place after the first frame, which therefore also holds the start-up, its drawing counted
  // with its logic.
  void FrameDone(int64_t frame) {
    const Clock::time_point now = Clock::now();
    const double total = Ms(now - last_);
    text_ += std::to_string(frame) + " " + Fixed(total - drawing_) + " " + Fixed(drawing_) + "\n";
    drawing_ = 0;
    if (!inner_) {
      inner_ = &rt::Renderer_Get();
      rt::Renderer_Set(this);
    }
    last_ = Clock::now();  // the bookkeeping above is not the next frame's
  }

  bool Write() {
    if (inner_) rt::Renderer_Set(inner_);
    return rt::File_WriteText(path_, text_);
  }

  void BeginPreDraw() override {
    draw_start_ = Clock::now();
    inner_->BeginPreDraw();
  }
  void BeginFrameDraw(const rt::ViewRect& view) override { inner_->BeginFrameDraw(view); }
  void BeginPostDraw() override { inner_->BeginPostDraw(); }
  void BeginGuiDraw() override { inner_->BeginGuiDraw(); }
  void EndDraw() override {
    inner_->EndDraw();
    drawing_ += Ms(Clock::now() - draw_start_);
  }
  void DrawSprite(int sprite, double frame, double x, double y, double xscale, double yscale,
                  double angle, int color, double alpha) override {
    inner_->DrawSprite(sprite, frame, x, y, xscale, yscale, angle, color, alpha);
  }

 private:
  static double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }
  static std::string Fixed(double ms) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", ms);
    return buffer;
  }

  std::string path_;
  std::string text_ = "# frame logic_ms draw_ms\n";
  rt::FrameRenderer* inner_ = nullptr;
  Clock::time_point last_, draw_start_;
  double drawing_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string program = "hollowmere-sim";
  std::string error;
  std::optional<hm::SimOptions> options = hm::SimOptions_Parse(argc, argv, &error);
  if (!options) return hm::CommandLine_Fail(program, error);
  if (const int answered = hm::CommandLine_Answer(program, *options, hm::kSimUsage); answered >= 0)
    return answered;
  rt::HeadlessRun run;
  run.frames = options->frames;
  run.seed = options->seed;
  run.screenshots = options->screenshots;
  run.draw = !options->no_draw;
  if (!hm::Game_LoadInput(program, options->input_path, &run.input)) return hm::kExitUsage;
  if (!hm::Game_FindData(argv[0], options->data_folder, &error)) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return hm::kExitUsage;
  }
  // Scripted runs keep their files in the working folder, wherever the data came from.
  hm::Game_ChooseSaveFolder(options->save_dir, /*per_user_when_installed=*/false);
  hm::Game_Setup();
  if (const int refused = hm::Game_ApplyStartOptions(program, *options)) return refused;
  hm::Demo_SetIndicatorShown(!options->hide_demo_indicator);
  std::optional<FrameTimes> times;
  if (!options->frame_times_path.empty()) times.emplace(options->frame_times_path);
  const bool god = options->god;
  run.after_frame = [&times, god](int64_t frame) {
    if (god) HoldHpFull();
    if (times) times->FrameDone(frame);
  };
  bool ok = rt::Runner_RunHeadless(hm::Game_FirstRoom(), run);
  if (times && !times->Write()) {
    std::fprintf(stderr, "the frame times could not be written to %s\n",
                 options->frame_times_path.c_str());
    ok = false;
  }
  // The run's end is the game's exit: a recording is saved, a playback stopped, before the dump.
  hm::DemoLaunch_Finish();
  if (options->dump) std::cout << hm::Game_DumpJson().dump(2) << std::endl;
  rt::Runner_Shutdown();
  return ok ? 0 : 1;
}
