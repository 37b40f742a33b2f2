// The camera: reset, shakes frame by frame, following, zoom and angle, driven through the world.

#include "core/camera.h"

#include <cmath>
#include <vector>

#include "core/room_ids.h"
#include "runtime/data/random.h"
#include "runtime/rooms/view.h"
#include "tests/core/core_fixture.h"

namespace hm {
namespace {

using CameraTest = testing::CoreTest;

constexpr int kTargetType = 9920;
constexpr int kWideRoom = 9921;
struct cam_target : rt::Instance {
  RT_OBJECT_TYPE(cam_target, rt::Instance, kTargetType);
  void OnDraw() override {}
};

camera* Camera() { return static_cast<camera*>(rt::Instance_First(OBJ_CAMERA)); }

// Launches into the logo room; the camera has had its room start there.
void LaunchToLogo() {
  ASSERT_TRUE(rt::Game_Launch(Core_FirstRoom()));
  rt::Game_Frame();
  ASSERT_NE(Camera(), nullptr);
}

// A room larger than the view, so a followed view is not pinned to the room's edge.
void EnterWideRoom() {
  if (!rt::Room_Exists(kWideRoom)) {
    rt::RoomDef def;
    def.id = kWideRoom;
    def.name = "room_camera_wide";
    def.width = 4000;
    def.height = 3000;
    rt::Room_Register(def);
  }
  rt::ObjectType_DeclareOnce<cam_target>();
  rt::Room_Goto(kWideRoom);
  rt::Game_Frame();
}

// The x and y offsets the shake adds to the view, one entry per frame.
std::vector<std::pair<double, double>> ShakeOffsets(int frames) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i < frames; ++i) {
    rt::Game_Frame();
    out.emplace_back(rt::View_Get().x - Camera()->x, rt::View_Get().y - Camera()->y);
  }
  return out;
}

TEST_F(CameraTest, AlternatingShakeFrameByFrame) {
  LaunchToLogo();
  ASSERT_TRUE(Camera_Shake(2, 2, 4, 4));
  for (int frame = 1; frame <= 17; ++frame) {
    rt::Game_Frame();
    const double expected = frame <= 5 ? 2 : frame <= 10 ? -1 : frame <= 15 ? 1 : 0;
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    EXPECT_EQ(rt::View_Get().x, expected);
    EXPECT_EQ(rt::View_Get().y, expected);
    // The amplitude is spent at frame 16; the settings fall back to rest on the frame after.
    EXPECT_EQ(Camera()->shake_speed_x, frame <= 16 ? 4 : 0);
  }
  EXPECT_EQ(Camera()->shake_x, 0);
  EXPECT_TRUE(Camera()->_shake_positive_x);
  EXPECT_EQ(Camera()->_shake_time_x, 0);
}

TEST_F(CameraTest, AxesShakeIndependentlyAndANewShakeReplacesTheOld) {
  LaunchToLogo();
  Camera()->x = 100;
  Camera()->y = 50;
  // x: amplitude 3, decrease 2: +3, -1, +1, then the amplitude overshoots to -1, which must
  // not swing to the wrong side. y: amplitude 1, each offset held one frame more.
  ASSERT_TRUE(Camera_Shake(3, 1, 0, 1, false, false, 2, 1));
  const std::vector<std::pair<double, double>> expected = {{3, 1}, {-1, 1}, {1, 0}, {0, 0}, {0, 0}};
  EXPECT_EQ(ShakeOffsets(5), expected);
  ASSERT_TRUE(Camera_Shake(5, 0));
  ShakeOffsets(1);
  ASSERT_TRUE(Camera_Shake(1, 0));  // starts again from the positive offset
  EXPECT_EQ(ShakeOffsets(2), (std::vector<std::pair<double, double>>{{1, 0}, {0, 0}}));
}

TEST_F(CameraTest, RandomShakeStaysInsideAShrinkingAmplitude) {
  LaunchToLogo();
  rt::Random_SetSeed(7);
  ASSERT_TRUE(Camera_Shake(4, 0, 0, 0, true, false, 1, 1));
  const std::vector<std::pair<double, double>> first = ShakeOffsets(6);
  for (int i = 0; i < 4; ++i) {
    const double amplitude = 4 - i;
    EXPECT_GE(first[i].first, -amplitude) << i;
    EXPECT_LT(first[i].first, amplitude) << i;
    EXPECT_EQ(first[i].second, 0) << i;
  }
  EXPECT_EQ(first[4].first, 0);  // run out: back at rest
  EXPECT_FALSE(Camera()->shake_random_x);
  // The offsets come from the game's seeded generator, so they repeat.
  rt::Random_SetSeed(7);
  ASSERT_TRUE(Camera_Shake(4, 0, 0, 0, true, false, 1, 1));
  EXPECT_EQ(ShakeOffsets(6), first);
}

TEST_F(CameraTest, FollowedTargetStaysCentredAndHidesTheShake) {
  LaunchToLogo();
  EnterWideRoom();
  rt::Instance* target = rt::Instance_Create(1000, 700, kTargetType);
  Camera()->target = target->id();
  Camera_Shake(10, 10, 1, 1);
  for (int frame = 1; frame <= 6; ++frame) {
    rt::Game_Frame();
    EXPECT_EQ(rt::View_Get().x, 1000 - 320) << frame;
    EXPECT_EQ(rt::View_Get().y, 700 - 240) << frame;
  }
  EXPECT_EQ(rt::View_Get().follow, target->id());
  // The camera's position follows the view.
  EXPECT_EQ(Camera()->x, 680);
  EXPECT_EQ(Camera()->y, 460);
  // Zoomed in twice: half the room pixels, still centred on the target.
  Camera()->scale_x = 2;
  Camera()->scale_y = 2;
  target->x = 1200;
  rt::Game_Frame();
  rt::Game_Frame();
  EXPECT_EQ(rt::View_Get().width, 320);
  EXPECT_EQ(rt::View_Get().height, 240);
  EXPECT_EQ(rt::View_Get().x, 1200 - 160);
  EXPECT_EQ(rt::View_Get().y, 700 - 120);
  // Once the target is gone the view stays where it was and shakes again.
  rt::Instance_Destroy(target);
  Camera_Shake(3, 0);
  rt::Game_Frame();
  EXPECT_EQ(rt::View_Get().follow, rt::kNoInstance);
  EXPECT_EQ(rt::View_Get().x, Camera()->x + 3);
}

TEST_F(CameraTest, ZoomAndAngleShapeTheView) {
  LaunchToLogo();
  Camera()->x = 40;
  Camera()->y = 30;
  Camera()->scale_x = 2;
  Camera()->scale_y = 4;
  Camera()->angle = 30;
  rt::Game_Frame();
  const rt::View& v = rt::View_Get();
  EXPECT_TRUE(v.enabled);
  EXPECT_EQ(v.x, 40);
  EXPECT_EQ(v.y, 30);
  EXPECT_EQ(v.width, 320);
  EXPECT_EQ(v.height, 120);
  EXPECT_EQ(v.angle, 30);
  EXPECT_EQ(v.border_x, 160);
  EXPECT_EQ(v.border_y, 60);
}

TEST_F(CameraTest, RoomStartAndUserEventZeroReset) {
  LaunchToLogo();
  EnterWideRoom();
  auto disturb = [] {
    camera* c = Camera();
    c->x = 12;
    c->scale_x = 3;
    c->angle = 45;
    c->target = rt::Instance_Create(500, 500, kTargetType)->id();
    Camera_Shake(6, 6, 2, 2, true, true, 3, 3);
    rt::Game_Frame();
  };
  auto expect_reset = [](const char* when) {
    SCOPED_TRACE(when);
    const camera* c = Camera();
    EXPECT_EQ(c->x, 0);
    EXPECT_EQ(c->y, 0);
    EXPECT_EQ(c->width, 640);
    EXPECT_EQ(c->height, 480);
    EXPECT_EQ(c->scale_x, 1);
    EXPECT_EQ(c->scale_y, 1);
    EXPECT_EQ(c->angle, 0);
    EXPECT_EQ(c->target, rt::kNoInstance);
    EXPECT_EQ(c->shake_x, 0);
    EXPECT_EQ(c->shake_speed_y, 0);
    EXPECT_FALSE(c->shake_random_x);
    EXPECT_EQ(c->shake_decrease_y, 1);
    EXPECT_EQ(c->_shake_pos_x, 0);
    EXPECT_EQ(c->_shake_time_y, 0);
    EXPECT_TRUE(c->_shake_positive_x);
  };
  disturb();
  rt::Instance_UserEvent(Camera(), CAMERA_EVENT_RESET);
  expect_reset("user event 0");
  disturb();
  rt::Room_Goto(ROOM_LOGO);
  rt::Game_Frame();
  expect_reset("room start");
  EXPECT_TRUE(rt::View_Get().enabled);
  EXPECT_EQ(rt::View_Get().follow, rt::kNoInstance);
  EXPECT_EQ(rt::View_Get().x, 0);
  EXPECT_EQ(rt::View_Get().width, 640);
  // One camera serves the whole run.
  EXPECT_EQ(rt::Instance_Count(OBJ_CAMERA), 1);
}

TEST_F(CameraTest, ShakeNeedsACameraAndGameEndDropsTheView) {
  EXPECT_FALSE(Camera_Shake(2, 2));
  LaunchToLogo();
  EXPECT_TRUE(rt::View_Get().enabled);
  rt::Game_Shutdown();
  EXPECT_FALSE(rt::View_Get().enabled);
}

}  // namespace
}  // namespace hm
