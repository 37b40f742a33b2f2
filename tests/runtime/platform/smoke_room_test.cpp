// The smoke room driven headless: keys in, positions and pixels out.

#include "runtime/platform/smoke_room.h"

#include <filesystem>

#include "runtime/audio/audio.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/keys.h"
#include "runtime/platform/runner.h"
#include "tests/runtime/objects/test_world.h"

namespace rt::testing {
namespace {

class SmokeRoomTest : public RuntimeTest {};

TEST_F(SmokeRoomTest, ArrowKeysMoveTheSprite) {
  LaunchRoom({}, 1);  // any room first; the smoke room is entered like any other
  SmokeRoom_Register();
  Room_Goto(kSmokeRoom);
  Game_Frame();
  Instance* mover = Instance_First(kSmokeMoverType);
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->x, 320);
  Input_InjectKey(kKeyRight, true);
  Input_InjectKey(kKeyUp, true);
  RunFrames(3);
  EXPECT_EQ(mover->x, 320 + 3 * kSmokeMoverSpeed);
  EXPECT_EQ(mover->y, 240 - 3 * kSmokeMoverSpeed);
  Input_InjectKey(kKeyRight, false);
  Input_InjectKey(kKeyUp, false);
  RunFrames(2);
  EXPECT_EQ(mover->x, 320 + 3 * kSmokeMoverSpeed);
}

TEST_F(SmokeRoomTest, HeadlessRunDrawsTheSpriteWhereItMoved) {
  const int room = SmokeRoom_Register();
  HeadlessRun run;
  run.frames = 12;
  run.input.events = {{1, kKeyLeft, true}, {11, kKeyLeft, false}};
  const std::string shot = (std::filesystem::temp_directory_path() / "hm_smoke.png").string();
  run.screenshots = {{12, shot}};
  ASSERT_TRUE(Runner_RunHeadless(room, run));
  const Instance* mover = Instance_First(kSmokeMoverType);
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->x, 320 - 10 * kSmokeMoverSpeed);
  // The middle of the diamond is orange, where it started is black again.
  const Rgba centre = Graphics_ReadPixel(280, 240);
  EXPECT_EQ(centre.r, 0xFF);
  EXPECT_EQ(centre.g, 0xA0);
  EXPECT_EQ(Graphics_ReadPixel(320, 240).r, 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  // Space plays the room's blip.
  Input_InjectKey(kKeySpace, true);
  Game_Frame();
  EXPECT_TRUE(Audio_IsPlaying(Sound_Find("snd_runtime_smoke")));
  Runner_Shutdown();
}

}  // namespace
}  // namespace rt::testing
