#include "boss/battle_obj_warn.h"

#include <string>
#include <vector>

#include "boss/battle_obj_warn_tetris.h"
#include "boss/battle_platform_tetris.h"
#include "runtime/objects/instances.h"
#include "tests/boss/pieces_fixture.h"

namespace hm::testing {
namespace {

bool IsWarningColour(rt::Rgba px) {
  return px.Color() == rt::kColorRed || px.Color() == rt::kColorYellow;
}

// What a warning shows on each drawn frame: its colour while it is still there afterwards,
// whether it buzzed, and whether the frame shows a warning colour at (px, py).
struct Flashes {
  std::vector<int> colours;
  std::vector<int> buzzes;
  std::vector<bool> shown;
};

class WarnTest : public PiecesTest {
 protected:
  template <typename Warn>
  static Flashes RecordFlashes(int id, int px, int py) {
    Flashes f;
    for (int i = 0; i < 200 && rt::Instance_Exists(id); ++i) {
      rt::Game_Frame();
      if (!WasDrawn()) continue;
      if (const Warn* warn = rt::Instance_Find<Warn>(id)) f.colours.push_back(warn->colour);
      f.buzzes.push_back(TakePlays("snd_warn"));
      f.shown.push_back(IsWarningColour(FramePx(px, py)));
    }
    return f;
  }
};

const int kY = rt::kColorYellow, kR = rt::kColorRed;

TEST_F(WarnTest, BoxFlashesBuzzesAndGoes) {
  PutSoul<battle_soul_red>(500, 360);
  battle_obj_warn* warn = battle_warn(100, 280, 200, 300, 5);
  EXPECT_EQ(warn->depth, kWarnDepth);
  const Flashes f = RecordFlashes<battle_obj_warn>(warn->id(), 100, 290);
  // Drawn frames 0 to 5: it goes in the sixth and is still drawn then.
  EXPECT_EQ(f.colours, (std::vector<int>{kY, kY, kR, kR, kY}));
  EXPECT_EQ(f.buzzes, (std::vector<int>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(f.shown, std::vector<bool>(6, true));
}

TEST_F(WarnTest, BoxShowsThirtyDrawnFramesByDefault) {
  battle_obj_warn* warn = battle_warn(100, 280, 200, 300);
  const Flashes f = RecordFlashes<battle_obj_warn>(warn->id(), 100, 290);
  EXPECT_EQ(f.buzzes.size(), 31u);
}

TEST_F(WarnTest, BlockWarningDropsABlockInItsColumn) {
  PutSoul<battle_soul_red>(100, 360);
  createtetris(300, 0, 4);
  auto* warn =
      rt::Instance_Cast<battle_obj_warn_tetris>(rt::Instance_First(battle_obj_warn_tetris::kType));
  ASSERT_NE(warn, nullptr);
  // Just inside the walls of the square board about the centre (320, 320).
  EXPECT_EQ(warn->x1, 257);
  EXPECT_EQ(warn->y1, 258);
  EXPECT_EQ(warn->x2, 381);
  EXPECT_EQ(warn->y2, 381);
  const int id = warn->id();
  // The exclamation mark's bar, in the block's column at the board centre's height.
  const Flashes f = RecordFlashes<battle_obj_warn_tetris>(id, 328, 320);
  EXPECT_EQ(f.colours, (std::vector<int>{kY, kY, kR, kR}));
  EXPECT_EQ(f.buzzes, (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(f.shown, std::vector<bool>(5, true));
  const rt::Instance* block = rt::Instance_First(battle_platform_tetris::kType);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->x, 300);
  EXPECT_LE(block->y, 5);  // made at y 0, it has fallen at most one frame since
}

}  // namespace
}  // namespace hm::testing
