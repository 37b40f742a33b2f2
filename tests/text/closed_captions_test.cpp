// Closed captions: how long a caption stays and fades, that captions leave strictly in order,
// how they stack, how the panel follows its content, and a screenshot of the panel for people
// to look at. The world makes the captions object, as at every start.

#include "text/closed_captions.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "runtime/graphics/sprite.h"
#include "tests/text/text_screen_fixture.h"
#include "text/dialog.h"
#include "text/lang.h"
#include "text/object_ids.h"
#include "text/text_module.h"
#include "text/text_typer.h"

namespace hm::testing {
namespace {

class CaptionsTest : public TextScreenTest {
 protected:
  void SetUp() override {
    TextScreenTest::SetUp();
    ASSERT_NE(CC(), nullptr);
    // The panel starts 20 high and shrinks to its empty content first.
    rt::testing::RuntimeTest::RunFrames(30);
    ASSERT_EQ(CC()->_up, 0);
  }

  static closed_captions* CC() {
    return static_cast<closed_captions*>(rt::Instance_First(OBJ_CLOSED_CAPTIONS));
  }
  static text_typer* Typer(int id) { return rt::Instance_Find<text_typer>(id); }
  static bool Shown(int id) {
    for (int i : CC()->_list_inst) {
      if (i == id) return true;
    }
    return false;
  }
  static bool Fading(int id) {
    for (int i : CC()->_list_destroy_inst) {
      if (i == id) return true;
    }
    return false;
  }
  // Adds the caption and runs the frame that places it; the newest typer's id.
  static int AddAndPlace(const std::string& text, double time = kCaptionDefaultTime) {
    CC_Add(text, time);
    rt::Game_Frame();
    return CC()->_list_inst.empty() ? rt::kNoInstance : CC()->_list_inst.back();
  }
  // Runs frames until `frame` frames have passed since the placing frame (frame 1).
  static void RunToFrame(int* now, int frame) {
    while (*now < frame) {
      rt::Game_Frame();
      ++*now;
    }
  }
};

TEST_F(CaptionsTest, TheWorldMakesOnePersistentCaptionsObject) {
  EXPECT_EQ(rt::Instance_Count(OBJ_CLOSED_CAPTIONS), 1);
  EXPECT_TRUE(CC()->persistent);
}

struct TimingPoint {
  int frame;  // frames since the placing frame, which is frame 1
  enum { kShown, kFading, kGone } state;
  double alpha;  // the letters' forced opacity
};

// Invisible for the delay, 10 frames of fade-in, full until frame 60, 10 frames of fade-out,
// then gone.
TEST_F(CaptionsTest, DefaultCaptionShowsSixtyFramesThenFadesOverTen) {
  const int id = AddAndPlace("[Water drips]");
  ASSERT_NE(Typer(id), nullptr);
  EXPECT_TRUE(Typer(id)->override_alpha_enabled);
  EXPECT_FALSE(Typer(id)->_list_inst.empty()) << "the caption is placed whole at once";
  const TimingPoint points[] = {
      {1, TimingPoint::kShown, 0},     {6, TimingPoint::kShown, 0},
      {7, TimingPoint::kShown, 0.1},   {16, TimingPoint::kShown, 1},
      {59, TimingPoint::kShown, 1},    {60, TimingPoint::kFading, 1},
      {61, TimingPoint::kFading, 0.9}, {69, TimingPoint::kFading, 0.1},
      {70, TimingPoint::kGone, 0},
  };
  int now = 1;
  for (const TimingPoint& p : points) {
    RunToFrame(&now, p.frame);
    SCOPED_TRACE("frame " + std::to_string(p.frame));
    if (p.state == TimingPoint::kGone) {
      EXPECT_EQ(Typer(id), nullptr);
      EXPECT_FALSE(Shown(id) || Fading(id));
      continue;
    }
    ASSERT_NE(Typer(id), nullptr);
    EXPECT_EQ(Shown(id), p.state == TimingPoint::kShown);
    EXPECT_EQ(Fading(id), p.state == TimingPoint::kFading);
    EXPECT_NEAR(Typer(id)->override_alpha, p.alpha, 1e-9);
  }
}

TEST_F(CaptionsTest, ALongCaptionHoldsBackTheShortOnesAfterIt) {
  CC_Add("[Long hum]", 100);
  CC_Add("[Short click]", 20);
  rt::Game_Frame();
  ASSERT_EQ(CC()->_list_inst.size(), 2u);
  const int long_id = CC()->_list_inst[0], short_id = CC()->_list_inst[1];
  int now = 1;
  RunToFrame(&now, 40);
  EXPECT_TRUE(Shown(long_id));
  EXPECT_TRUE(Shown(short_id));
  EXPECT_EQ(CC()->_list_time[1], 0);
  RunToFrame(&now, 99);
  EXPECT_TRUE(Shown(long_id));
  EXPECT_TRUE(Shown(short_id));
  RunToFrame(&now, 100);
  EXPECT_TRUE(Fading(long_id));
  EXPECT_TRUE(Fading(short_id));
  EXPECT_TRUE(CC()->_list_inst.empty());
}

TEST_F(CaptionsTest, CaptionWhoseTyperIsGoneLeavesAtOnce) {
  CC_Add("[First]", 200);
  CC_Add("[Second]", 200);
  rt::Game_Frame();
  const int first = CC()->_list_inst[0], second = CC()->_list_inst[1];
  rt::Instance_Destroy(Typer(first));
  rt::Game_Frame();
  EXPECT_FALSE(Shown(first));
  EXPECT_FALSE(Fading(first));
  EXPECT_TRUE(Shown(second));
}

// Captions placed together stack in queue order; the newest sits on the bottom edge while the
// panel grows, and the older ones slide up with it.
TEST_F(CaptionsTest, CaptionsStackInQueueOrderAndSlideUpAsThePanelGrows) {
  CC_Add("[One line]");
  CC_Add("[Two&lines]");
  rt::Game_Frame();
  ASSERT_EQ(CC()->_list_inst.size(), 2u);
  const text_typer* older = Typer(CC()->_list_inst[0]);
  const text_typer* newer = Typer(CC()->_list_inst[1]);
  ASSERT_TRUE(older && newer);
  ASSERT_GT(older->height, 0);
  EXPECT_DOUBLE_EQ(newer->height, 2 * older->height) << "a line break inside takes its height";
  const double total = older->height + newer->height;
  EXPECT_EQ(older->x, 320 - 250);
  EXPECT_EQ(newer->x, 320 - 250);
  EXPECT_EQ(newer->y, 400 - newer->height);
  EXPECT_EQ(older->y, 400);  // the panel has not grown yet

  rt::Game_Frame();
  EXPECT_GT(CC()->_up, 0);
  EXPECT_LT(CC()->_up, total);
  EXPECT_DOUBLE_EQ(older->y, 400 - CC()->_up);
  EXPECT_EQ(newer->y, 400 - newer->height);

  rt::testing::RuntimeTest::RunFrames(10);
  EXPECT_DOUBLE_EQ(CC()->_up, total);
  EXPECT_DOUBLE_EQ(older->y, 400 - total);
  EXPECT_DOUBLE_EQ(newer->y, 400 - newer->height);
  EXPECT_DOUBLE_EQ(CC()->_alpha, 1);
}

// When the last caption leaves in frame L, the panel keeps its height up to L + 10 and is
// flat at L + 20; it keeps its opacity up to L + 5 and is invisible at L + 15.
TEST_F(CaptionsTest, PanelShrinksTenFramesAndFadesFiveFramesAfterTheLastCaption) {
  AddAndPlace("[Wind]", 30);
  int now = 1;
  RunToFrame(&now, 29);
  const double full = CC()->_up;
  ASSERT_GT(full, 0);
  ASSERT_EQ(CC()->_alpha, 1);
  RunToFrame(&now, 30);  // L: the caption leaves
  ASSERT_TRUE(CC()->_list_inst.empty());
  const int leave = now;
  struct Point {
    int after;
    bool full_height, zero_height, opaque, invisible;
  };
  const Point points[] = {
      {5, true, false, true, false},   {6, true, false, false, false},
      {10, true, false, false, false}, {11, false, false, false, false},
      {15, false, false, false, true}, {20, false, true, false, true},
  };
  for (const Point& p : points) {
    RunToFrame(&now, leave + p.after);
    SCOPED_TRACE("L + " + std::to_string(p.after));
    EXPECT_EQ(CC()->_up == full, p.full_height);
    EXPECT_EQ(CC()->_up == 0, p.zero_height);
    EXPECT_EQ(CC()->_alpha == 1, p.opaque);
    EXPECT_EQ(CC()->_alpha == 0, p.invisible);
  }
  EXPECT_FALSE(CC()->_showed);
}

// A caption that arrives while the panel is fading out brings it back for good: the fade-out
// still running must not take the panel away under the new caption.
TEST_F(CaptionsTest, CaptionArrivingDuringThePanelFadeOutKeepsThePanel) {
  AddAndPlace("[Wind]", 10);
  rt::testing::RuntimeTest::RunFrames(12);  // left two frames ago; the fade-out is queued
  ASSERT_FALSE(CC()->_showed);
  AddAndPlace("[Rain]", 100);
  rt::testing::RuntimeTest::RunFrames(30);
  EXPECT_TRUE(CC()->_showed);
  EXPECT_DOUBLE_EQ(CC()->_alpha, 1);
}

TEST_F(CaptionsTest, TwoCaptionsOnTheRoundedPanel) {
  constexpr int kGrey = rt::Color_Make(128, 128, 128);
  AddPainter(kGrey);
  CC_Add("[Distant bells]");
  CC_Add("[Footsteps on&wet stone]");
  rt::testing::RuntimeTest::RunFrames(20);
  RunToDrawnFrame();

  const auto dir = std::filesystem::temp_directory_path() / "hm_text_tests";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(rt::Graphics_SaveScreenshot((dir / "closed_captions_panel.png").string()));

  const closed_captions* cc = CC();
  const int corner = rt::Sprite_Find(kCaptionCornerSprite);
  ASSERT_GE(corner, 0);
  const int w = rt::Sprite_Get(corner)->width, h = rt::Sprite_Get(corner)->height;
  const int left = 70 - w, right = 570 + w - 1;  // outermost columns of the panel
  const int top = 400 - static_cast<int>(cc->_up) - h, bottom = 400 + h - 1;
  const rt::Rgba grey = Opaque(kGrey);
  const rt::Rgba panel = Opaque(rt::Color_Make(51, 51, 51));  // black at 0.6 over grey
  auto near = [](rt::Rgba a, rt::Rgba b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  // Outside the panel, and its four rounded-off outer corner pixels, show the background.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{left - 1, 390},
                                                             {right + 1, 390},
                                                             {320, top - 1},
                                                             {320, bottom + 1},
                                                             {left, top},
                                                             {right, top},
                                                             {left, bottom},
                                                             {right, bottom}}) {
    EXPECT_TRUE(near(Px(x, y), grey)) << x << "," << y;
  }
  // The edge strips and the middle of the panel are dark, each drawn once.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{left, 395},
                                                             {right, 395},
                                                             {300, top},
                                                             {300, bottom},
                                                             {560, 405},
                                                             {69, 400},
                                                             {70, 399}}) {
    EXPECT_TRUE(near(Px(x, y), panel)) << x << "," << y;
  }
  // White letters on the panel, in three lines of text.
  std::vector<int> lit_rows;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (Px(x, y) == Opaque(rt::kColorWhite)) {
        lit_rows.push_back(y);
        break;
      }
    }
  }
  ASSERT_FALSE(lit_rows.empty());
  int bands = 1;
  for (size_t i = 1; i < lit_rows.size(); ++i) bands += lit_rows[i] > lit_rows[i - 1] + 1;
  EXPECT_EQ(bands, 3);
}

}  // namespace
}  // namespace hm::testing
