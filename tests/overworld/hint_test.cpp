// The room hints (music, border picture, zoom) one frame after creation, and the tween
// demonstration.

#include <gtest/gtest.h>

#include "core/anim.h"
#include "core/bgm.h"
#include "core/border.h"
#include "core/camera.h"
#include "core/object_ids.h"
#include "overworld/example.h"
#include "overworld/hint_bgm.h"
#include "overworld/hint_border.h"
#include "overworld/hint_half_size.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/graphics/sprite.h"
#include "tests/overworld/overworld_fixture.h"

namespace hm::testing {
namespace {

// Checks that room hints take effect in the frame after their creation, and follows a tweened
// example object over several hundred frames. Each test creates its instance in the empty test
// room, runs frames and reads the result from the music slot, the border, the camera or the object
// itself.
class HintTest : public OverworldTest {
 protected:
  void SetUp() override {
    OverworldTest::SetUp();
    Enter();
  }
};

TEST_F(HintTest, AMusicHintStartsItsPieceOneFrameLaterUnlessTheSlotPlaysIt) {
  const int piece = rt::Sound_Find("bgm_gameover");
  auto* hint = rt::Instance_Create<hint_bgm>(0, 0);
  hint->bgm_slot = 2;
  hint->bgm = piece;
  hint->pitch = 1.5;
  // Nothing may play yet: slot, piece and pitch are assigned only after Instance_Create has
  // returned, so the hint has to wait a frame to see them.
  EXPECT_FALSE(BGM_IsPlaying(2));
  Frame();
  ASSERT_TRUE(BGM_IsPlaying(2));
  EXPECT_EQ(BGM_GetAudio(2), piece);
  EXPECT_EQ(rt::Audio_GetPitch(BGM_GetID(2)), 1.5);
  // The id belongs to this one playback. A restart of the same piece would give a different id, so
  // comparing ids shows that the music was not interrupted.
  const int playback = BGM_GetID(2);
  // A second room with the same piece: the music goes on.
  auto* again = rt::Instance_Create<hint_bgm>(0, 0);
  again->bgm_slot = 2;
  again->bgm = piece;
  again->pitch = 0.5;
  Frame();
  EXPECT_EQ(BGM_GetID(2), playback);
  // The second hint asked for 0.5; the running music keeps 1.5 because the hint leaves a slot
  // alone that already plays its piece.
  EXPECT_EQ(rt::Audio_GetPitch(playback), 1.5);
  // A piece that does not exist starts nothing.
  auto* missing = rt::Instance_Create<hint_bgm>(0, 0);
  missing->bgm_slot = 3;
  missing->bgm = 99999;
  Frame();
  EXPECT_FALSE(BGM_IsPlaying(3));
}

TEST_F(HintTest, ABorderHintChangesTheBorderPictureOneFrameLater) {
  const int picture = rt::Sprite_Find("spr_border_simple");
  auto* hint = rt::Instance_Create<hint_border>(0, 0);
  hint->sprite = picture;
  // If the picture were already set, the check after the frame would prove nothing.
  EXPECT_NE(Border_GetSprite(), picture);
  Frame();
  EXPECT_EQ(Border_GetSprite(), picture);
}

TEST_F(HintTest, AHalfSizeHintZoomsTheCameraOneFrameLater) {
  const auto* cam = static_cast<const camera*>(rt::Instance_First(OBJ_CAMERA));
  rt::Instance_Create<hint_half_size>(0, 0);
  EXPECT_EQ(cam->scale_x, 1);
  Frame();
  EXPECT_EQ(cam->scale_x, 2);
  EXPECT_EQ(cam->scale_y, 2);
}

TEST_F(HintTest, TheExampleGlidesDropsAndFadesInWhileItsDropSpeedsUp) {
  auto* e = rt::Instance_Create<example>(100, 50);
  Frame();
  // The fade adds 1/60 each frame, so it is complete after 60 frames, the one here and the 59
  // below.
  EXPECT_NEAR(e->image_alpha, 1.0 / 60, 1e-9);
  Frames(59);
  EXPECT_NEAR(e->x, 300, 1e-9);  // at the far end of its back-and-forth
  EXPECT_NEAR(e->image_alpha, 1, 1e-9);
  EXPECT_NEAR(Anim_GetSpeed(e->id(), "y"), 1, 1e-12);
  Frames(60);
  EXPECT_NEAR(e->x, 100, 1e-9);  // and back
  Frames(300);
  EXPECT_EQ(e->_frame, kExampleMaxFrames);
  // After 1 + 59 + 60 + 300 = 420 frames the drop speed has risen from 1 to 5. The changing speed
  // makes an exact y awkward to state, so only its range of 200 pixels from the start is checked.
  EXPECT_NEAR(Anim_GetSpeed(e->id(), "y"), 5, 1e-12);
  EXPECT_GE(e->y, 50);
  EXPECT_LE(e->y, 250);
}

}  // namespace
}  // namespace hm::testing
