// Triggers and warps: enter and leave once each, the character they listen to, and a warp's
// fades, music, landmark and facing in the next room.

#include "overworld/trigger.h"

#include <gtest/gtest.h>

#include "core/bgm.h"
#include "core/fader.h"
#include "core/flag.h"
#include "core/object_ids.h"
#include "overworld/hint_landmark.h"
#include "overworld/trigger_warp.h"
#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/sprite.h"
#include "tests/overworld/overworld_fixture.h"

namespace hm::testing {
namespace {

// Drives rooms frame by frame and reads the outcome from the instances, the fader, the flags and
// the current room. TriggerTest adds a trigger that counts its events; WarpTest builds on it with
// a second room, a player and a warp placed so that the next frame sets it off. Frame counts are
// exact: a character walks 2 pixels a frame and a fade takes 20 frames, so changing either shifts
// the expected values.
constexpr size_t kRight = 0, kLeft = 2;
constexpr int kCountingTriggerType = 9985;

class counting_trigger : public trigger {
 public:
  RT_OBJECT_TYPE_NAMED(counting_trigger, trigger, kCountingTriggerType, "counting_trigger");
  int enters = 0, leaves = 0;
  void OnUserEvent(int index) override {
    // The base handler runs first, so the counting adds to the trigger's own handling and does not
    // replace it.
    trigger::OnUserEvent(index);
    if (index == TRIGGER_EVENT_ENTER) ++enters;
    if (index == TRIGGER_EVENT_LEAVE) ++leaves;
  }
};

fader* Fader() { return static_cast<fader*>(rt::Instance_First(OBJ_FADER)); }

template <typename T>
T* AddArea(double x, double y, double w, double h) {
  T* area = rt::Instance_Create<T>(x, y);
  // The size goes in as a scale, so it counts in pixels only for a sprite one pixel wide and high.
  area->image_xscale = w;
  area->image_yscale = h;
  return area;
}

class TriggerTest : public OverworldTest {
 protected:
  void SetUp() override {
    OverworldTest::SetUp();
    rt::ObjectType_Declare<counting_trigger>();
    Enter();
  }
};

TEST_F(TriggerTest, ATriggerEnteredLeftAndEnteredAgainFiresEnterOnceAndLeaveOnce) {
  auto* t = AddArea<counting_trigger>(100, 100, 20, 20);
  character* c = AddChar(60, 100);  // 16 x 16 from its top-left corner
  // The value counts frames of walking: 40 at 2 pixels each take x from 60 to 140. The right edge
  // is x + 16, so 96 at x 80 misses the area starting at 100, and 106 at x 90 overlaps it.
  c->move[kRight] = 40;
  Frames(10);  // x 80: not yet in
  EXPECT_EQ(t->enters, 0);
  Frames(5);  // x 90: in
  EXPECT_EQ(t->enters, 1);
  EXPECT_TRUE(t->_triggered);
  Frames(25);  // x 140: out
  EXPECT_EQ(t->leaves, 1);
  // 25 frames to the left bring x from 140 back to 90, and the 40 to the right end at 170. Neither
  // counter moves during this second visit.
  c->move[kLeft] = 25;
  Frames(25);  // back in at x 90
  Frames(20);
  c->move[kRight] = 40;
  Frames(40);  // and out again
  EXPECT_EQ(t->enters, 1);
  EXPECT_EQ(t->leaves, 1);
}

TEST_F(TriggerTest, ATriggerListensOnlyToItsCharacter) {
  auto* t = AddArea<counting_trigger>(100, 100, 20, 20);
  t->user_char = 5;
  character* c = AddChar(100, 100);
  Frames(2);
  EXPECT_EQ(t->enters, 0);
  // The character already stands in the area, so the id is compared while it stands there and not
  // only on first contact.
  c->char_id = 5;
  Frame();
  EXPECT_EQ(t->enters, 1);
  // A warp listens to the player only.
  auto* warp = AddArea<trigger_warp>(300, 300, 20, 20);
  EXPECT_EQ(warp->user_char, 0);
}

TEST_F(TriggerTest, AWarpToARoomThatDoesNotExistSaysSoAndLeavesThePlayerFree) {
  char_player* p = AddPlayer(310, 320);
  auto* warp = AddArea<trigger_warp>(300, 300, 20, 20);
  warp->target_room = 77;
  // Taken before the warp runs: 30 frames later, longer than a fade of 20, an equal alpha shows
  // that no fade began.
  const double alpha = Fader()->alpha;
  rt::Debug_ClearCaptured();
  Frame();
  EXPECT_TRUE(rt::Debug_CapturedContains("Attempt to warp to non-existing room 77!"));
  EXPECT_TRUE(p->CanMove());
  Frames(30);
  EXPECT_EQ(rt::Room_Current(), kTestFieldRoom);
  EXPECT_EQ(Fader()->alpha, alpha);
  Hold({INPUT_LEFT}, 1);
  EXPECT_NEAR(p->x, 308, 1e-9);
}

// A warp into the second test field, which has its player at (200, 200) and landmarks 3
// (twice) and 4.
class WarpTest : public TriggerTest {
 protected:
  void SetUp() override {
    TriggerTest::SetUp();
    Build(kTestFieldRoom2, [] {
      AddPlayer(200, 200);
      struct Mark {
        int id;
        double x, y;
      };
      // The order matters: both landmarks numbered 3 match, and the later one at (60, 70) is where
      // the player has to appear.
      for (const Mark& m : {Mark{3, 40, 50}, Mark{4, 400, 50}, Mark{3, 60, 70}}) {
        rt::Instance_Create<hint_landmark>(m.x, m.y)->landmark_id = m.id;
      }
    });
    player_ = AddPlayer(310, 320);
    warp_ = AddArea<trigger_warp>(300, 300, 20, 20);
    warp_->target_room = kTestFieldRoom2;
    warp_->target_landmark = 3;
    warp_->fade_in_color = rt::kColorWhite;
    warp_->fade_out_color = rt::kColorRed;
  }
  // The frame the player steps in, then the fade (20 frames) and one more.
  void RunWarp() {
    Frame();
    EXPECT_FALSE(player_->_moveable_warp);
    Frames(20);
    EXPECT_EQ(rt::Room_Current(), kTestFieldRoom);
    Frame();
    // A failed ASSERT ends only this helper; the test that called it goes on with its own checks.
    ASSERT_EQ(rt::Room_Current(), kTestFieldRoom2);
  }
  char_player* player_ = nullptr;
  trigger_warp* warp_ = nullptr;
};

TEST_F(WarpTest, AWarpFadesOutHoldsThePlayerAndRevealsTheNextRoomAtTheLastMatchingLandmark) {
  player_->dir = 180;
  Frame();
  // fade_in_color covers the room being left; fade_out_color, red here, is seen after arrival.
  EXPECT_EQ(Fader()->color, rt::kColorWhite);
  EXPECT_FALSE(player_->CanMove());
  Frames(20);
  EXPECT_NEAR(Fader()->alpha, 1, 1e-9);
  Frame();
  ASSERT_EQ(rt::Room_Current(), kTestFieldRoom2);
  EXPECT_EQ(Fader()->color, rt::kColorRed);
  const char_player* arrived = Player();
  EXPECT_EQ(arrived->x, 60);
  EXPECT_EQ(arrived->y, 70);
  EXPECT_EQ(arrived->dir, 180);  // player_dir -1 keeps the facing
  EXPECT_TRUE(arrived->CanMove());
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_WARP_LANDMARK), -1);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_WARP_DIR), -1);
  Frames(20);
  EXPECT_NEAR(Fader()->alpha, 0, 1e-9);
}

TEST_F(WarpTest, AWarpWithADirectionTurnsThePlayerThatWay) {
  warp_->player_dir = 90;
  RunWarp();
  EXPECT_EQ(Player()->dir, 90);
  Frame();
  EXPECT_EQ(Player()->sprite_index, rt::Sprite_Find("spr_player_up"));
}

TEST_F(WarpTest, ALandmarkNoneCarriesLeavesThePlayerWhereTheRoomPutsIt) {
  warp_->target_landmark = 9;
  RunWarp();
  EXPECT_EQ(Player()->x, 200);
  EXPECT_EQ(Player()->y, 200);
}

TEST_F(WarpTest, WaitAndMusicFadeDelayTheDepartureAndStopTheRoomMusic) {
  const int piece = rt::Sound_Find("bgm_gameover");
  ASSERT_TRUE(BGM_Play(0, piece));
  warp_->bgm_fade = true;
  warp_->warp_wait = 5;
  Frame();
  // The first frame starts the warp, then 20 frames of fade and 5 of waiting pass with the room
  // and its music still there; frame 27 ends both.
  Frames(25);
  EXPECT_EQ(rt::Room_Current(), kTestFieldRoom);
  EXPECT_TRUE(BGM_IsPlaying(0));
  Frame();
  EXPECT_EQ(rt::Room_Current(), kTestFieldRoom2);
  EXPECT_FALSE(BGM_IsPlaying(0));
}

}  // namespace
}  // namespace hm::testing
