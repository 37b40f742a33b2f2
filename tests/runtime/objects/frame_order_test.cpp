// The frame loop runs the handlers in a fixed order; these tests pin it down.

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/graphics/sprite.h"
#include "tests/runtime/objects/test_world.h"

namespace rt::testing {
namespace {

// Records the handlers that the frame loop calls and compares the record with the expected order.
// The probe instances and the renderer append to this one shared log, so their lines interleave
// exactly as the calls happen. Tests clear it after launching a room when only the frame itself
// matters. The alarm chain keeps its own list instead, because its test needs frame numbers as
// well as order.
std::vector<std::string> g_log;

class Recorder : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Recorder, Instance, 1, "recorder");
  void OnCreate() override { g_log.push_back("create"); }
  void OnGameStart() override { g_log.push_back("game_start"); }
  void OnRoomStart() override { g_log.push_back("room_start"); }
  void OnBeginStep() override { g_log.push_back("begin_step"); }
  void OnAlarm(int i) override { g_log.push_back("alarm" + std::to_string(i)); }
  // Logging x here and in the end step shows that movement happens between the two.
  void OnStep() override { g_log.push_back("step x=" + std::to_string(static_cast<int>(x))); }
  void OnEndStep() override {
    g_log.push_back("end_step x=" + std::to_string(static_cast<int>(x)));
  }
  void OnAnimationEnd() override { g_log.push_back("animation_end"); }
  void OnPreDraw() override { g_log.push_back("pre_draw"); }
  void OnDraw() override { g_log.push_back("draw"); }
  void OnPostDraw() override { g_log.push_back("post_draw"); }
  void OnDrawGui() override { g_log.push_back("gui"); }
};

// Brackets the drawing lines in the log, which shows the handlers that run before the frame is
// opened and those that run inside it.
class StageRenderer : public FrameRenderer {
 public:
  void BeginFrameDraw(const ViewRect&) override { g_log.push_back("[frame]"); }
  void EndDraw() override { g_log.push_back("[end]"); }
};

class DepthProbe : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(DepthProbe, Instance, 2, "depth_probe");
  void OnDraw() override { g_log.push_back("d" + std::to_string(static_cast<int>(depth))); }
};

// Alarm 0 starts alarm 1 and alarm 2 starts alarm 0 again: a chain of timers, each of which
// must wait its full count whatever its index.
class AlarmChain : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(AlarmChain, Instance, 3, "alarm_chain");
  std::vector<std::pair<int, int>> fired;  // (alarm, frame)
  // Raised in the begin step, which runs before the alarms, so an alarm in the first frame is
  // recorded with frame 1.
  int frame = 0;
  void OnBeginStep() override { ++frame; }
  void OnAlarm(int i) override {
    fired.emplace_back(i, frame);
    if (i == 0) alarm[1] = 2;
    if (i == 1) alarm[2] = 3;
    // The frame limit ends the chain: alarm 2 restarts alarm 0 when it fires in frame 6, but not
    // in frame 12.
    if (i == 2 && frame < 10) alarm[0] = 1;
  }
};

class FrameOrderTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_log.clear();
    ObjectType_Declare<Recorder>();
    ObjectType_Declare<DepthProbe>();
    ObjectType_Declare<AlarmChain>();
  }
};

TEST_F(FrameOrderTest, LaunchThenOneFrameRunsEveryPhaseInOrder) {
  Sprite_Add("spr_two_frames", Sprite_MakeBox("spr_two_frames", 4, 4, 2));
  LaunchRoom({{1, 10, 0}});
  EXPECT_EQ(g_log, (std::vector<std::string>{"create", "game_start", "room_start"}));
  g_log.clear();

  StageRenderer renderer;
  Renderer_Set(&renderer);
  Instance* r = Instance_First(1);
  // A count of 1 runs out in the very next frame.
  r->alarm[3] = 1;
  // Carries x from 10 to 15 after the step, while xprevious keeps the 10 from before the move.
  r->SetHspeed(5);
  r->sprite_index = Sprite_Find("spr_two_frames");
  r->image_index = 1;  // one step from the end of the strip
  Game_Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"begin_step", "alarm3", "step x=10", "end_step x=15",
                                             "animation_end", "pre_draw", "[frame]", "draw",
                                             "post_draw", "gui", "[end]"}));
  EXPECT_EQ(r->xprevious, 10);
}

// A fractional speed keeps what it runs past the end (or the start) of the strip, so a
// speed of 0.4 over three frames loops every 7.5 steps, both ways, not every 8.
TEST_F(FrameOrderTest, AnimationWrapKeepsTheRemainder) {
  Sprite_Add("spr_three_frames", Sprite_MakeBox("spr_three_frames", 4, 4, 3));
  struct Case {
    double speed, start;
    int steps;
    double index;
    int ends;
  };
  const Case cases[] = {
      {0.4, 0, 8, 0.2, 1},     // 3.2 wraps to 0.2
      {0.75, 0, 9, 0.75, 2},   // 6.75: two loops and a remainder
      {0.4, 2.9, 1, 0.3, 1},   // 3.3 wraps to 0.3
      {-0.4, 0, 1, 2.6, 1},    // -0.4 wraps to 2.6
      {-0.4, 0.2, 3, 2.0, 1},  // -1.0 wraps to 2.0
      {2.5, 0, 3, 1.5, 2},     // 7.5: more than a loop in one step
  };
  for (const Case& c : cases) {
    LaunchRoom({{1, 0, 0}});
    Instance* r = Instance_First(1);
    r->sprite_index = Sprite_Find("spr_three_frames");
    r->image_speed = c.speed;
    r->image_index = c.start;
    g_log.clear();
    for (int i = 0; i < c.steps; ++i) Game_Frame();
    EXPECT_NEAR(r->image_index, c.index, 1e-9) << c.speed << " from " << c.start;
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "animation_end"), c.ends)
        << c.speed << " from " << c.start;
  }
}

TEST_F(FrameOrderTest, DrawIsByDepthHighestFirstThenCreationOrder) {
  LaunchRoom();
  // Created out of depth order, with a tie at 10, so neither plain creation order nor its reverse
  // would pass.
  for (double depth : {0.0, 10.0, -5.0, 10.0}) Instance_CreateDepth(0, 0, depth, 2);
  g_log.clear();
  Game_Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"d10", "d10", "d0", "d-5"}));
  // The two depth-10 probes are drawn in creation order.
  EXPECT_LT(Instance_Nth(2, 1)->serial(), Instance_Nth(2, 3)->serial());
}

TEST_F(FrameOrderTest, DrawingSwitchedOffForOneFrameOnly) {
  LaunchRoom({{2, 0, 0}});
  g_log.clear();
  Game_SetDrawEnabled(false);
  Game_Frame();
  // The probe logs nothing but its draw, so an empty log means that drawing was skipped. The next
  // frame draws without being switched on again.
  EXPECT_TRUE(g_log.empty());
  Game_Frame();
  EXPECT_EQ(g_log, std::vector<std::string>{"d0"});
}

TEST_F(FrameOrderTest, AlarmCountsDownAndFiresOnce) {
  LaunchRoom({{1, 0, 0}});
  Instance_First(1)->alarm[0] = 3;
  g_log.clear();
  int fired_at = -1;
  for (int frame = 1; frame <= 5; ++frame) {
    Game_Frame();
    for (const std::string& line : g_log) {
      if (line == "alarm0") {
        EXPECT_EQ(fired_at, -1) << "fired twice";
        fired_at = frame;
      }
    }
    // Cleared after each frame so that a line found above belongs to the current frame.
    g_log.clear();
  }
  EXPECT_EQ(fired_at, 3);
  // A fired alarm rests at -1, which is why it does not fire again in frames 4 and 5.
  EXPECT_EQ(Instance_First(1)->alarm[0], -1);
}

// Alarm 0 fires in frame 1 and sets alarm 1 to 2, which is due in frame 3; alarm 2 then waits 3
// frames, until 6. If an alarm set during the pass over the alarms were also counted down in that
// pass, alarm 1 would fire in frame 2. Alarm 2 setting alarm 0 covers the opposite direction, from
// a higher index to a lower one.
TEST_F(FrameOrderTest, AnAlarmSetByAnotherWaitsItsWholeCount) {
  LaunchRoom({{3, 0, 0}});
  auto* chain = Instance_Find<AlarmChain>(Instance_First(3)->id());
  chain->alarm[0] = 1;
  RunFrames(12);
  EXPECT_EQ(chain->fired,
            (std::vector<std::pair<int, int>>{{0, 1}, {1, 3}, {2, 6}, {0, 7}, {1, 9}, {2, 12}}));
}

}  // namespace
}  // namespace rt::testing
