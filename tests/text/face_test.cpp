// Faces: which animation each emotion and talking state picks, that a running animation is
// not restarted while nothing changes, and where (room or screen) and whether a face draws.

#include "text/face.h"

#include <ostream>
#include <string>
#include <vector>

#include "runtime/graphics/color.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/platform/graphics_renderer.h"
#include "tests/runtime/objects/test_world.h"
#include "text/dialog.h"
#include "text/object_ids.h"

namespace hm::testing {
namespace {

constexpr int kTestFaceType = 9940;
constexpr int kFaceFrames = 8;

// Two emotions, each with its own idle and talking picture.
struct test_face : face {
  RT_OBJECT_TYPE(test_face, face, kTestFaceType);
  void OnCreate() override {
    face::OnCreate();
    idle_sprite = {rt::Sprite_Find("spr_face_idle_0"), rt::Sprite_Find("spr_face_idle_1")};
    idle_image = {0, 2};
    idle_speed = {0, 0.25};
    talk_sprite = {rt::Sprite_Find("spr_face_talk_0"), rt::Sprite_Find("spr_face_talk_1")};
    talk_image = {1, 3};
    talk_speed = {0.5, 1};
  }
};

class FaceTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Dialog_Register();
    for (const char* name :
         {"spr_face_idle_0", "spr_face_idle_1", "spr_face_talk_0", "spr_face_talk_1"}) {
      rt::Sprite_Add(name, rt::Sprite_MakeBox(name, 16, 16, kFaceFrames));
    }
    rt::ObjectType_DeclareOnce<test_face>();
    LaunchRoom();
  }
};

struct StateCase {
  const char* name;
  int emotion;
  bool talking;
  const char* sprite;
  double image;
  double speed;
};
// Named in test output instead of as raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class FaceStateTest : public FaceTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(FaceStateTest, EmotionAndTalkingPickTheAnimation) {
  const StateCase& c = GetParam();
  auto* f = rt::Instance_Create<test_face>(0, 0, kTestFaceType);
  f->emotion = c.emotion;
  f->talking = c.talking;
  rt::Game_Frame();
  EXPECT_EQ(rt::Sprite_GetName(f->sprite_index), c.sprite);
  EXPECT_EQ(f->image_speed, c.speed);
  // The runtime animates after the end step that applied the state.
  EXPECT_DOUBLE_EQ(f->image_index, c.image + c.speed);
  EXPECT_EQ(f->_emotion_previous, c.emotion);
  EXPECT_EQ(f->_talking_previous, c.talking);
}

INSTANTIATE_TEST_SUITE_P(
    Face, FaceStateTest,
    ::testing::Values(StateCase{"IdleFirst", 0, false, "spr_face_idle_0", 0, 0},
                      StateCase{"IdleSecond", 1, false, "spr_face_idle_1", 2, 0.25},
                      StateCase{"TalkingFirst", 0, true, "spr_face_talk_0", 1, 0.5},
                      StateCase{"TalkingSecond", 1, true, "spr_face_talk_1", 3, 1},
                      StateCase{"EmotionPastTheArrays", 2, false, "spr_default", 0, 0},
                      StateCase{"NegativeEmotionTalking", -1, true, "spr_default", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceTest, AnimationRunsOnUntilTheStateChanges) {
  auto* f = rt::Instance_Create<test_face>(0, 0, kTestFaceType);
  f->talking = true;
  for (int i = 0; i < 5; ++i) rt::Game_Frame();
  EXPECT_DOUBLE_EQ(f->image_index, 1 + 5 * 0.5);  // not put back to its first frame

  f->talking = false;  // the typer went silent
  rt::Game_Frame();
  EXPECT_EQ(rt::Sprite_GetName(f->sprite_index), "spr_face_idle_0");
  EXPECT_DOUBLE_EQ(f->image_index, 0);

  f->emotion = 1;
  f->talking = true;
  rt::Game_Frame();
  EXPECT_EQ(rt::Sprite_GetName(f->sprite_index), "spr_face_talk_1");
  EXPECT_DOUBLE_EQ(f->image_index, 3 + 1);
}

TEST_F(FaceTest, BaseFaceHasNoPictureForItsOneEmotion) {
  auto* f = rt::Instance_Create<face>(0, 0, OBJ_FACE);
  rt::Game_Frame();
  EXPECT_EQ(f->sprite_index, -1);
  EXPECT_EQ(f->image_xscale, 2);
  EXPECT_EQ(f->image_yscale, 2);
  f->talking = true;
  rt::Game_Frame();
  EXPECT_EQ(f->sprite_index, -1);
  EXPECT_EQ(f->image_speed, 0.5);
}

struct DrawCase {
  const char* name;
  bool derived;  // a face with a picture, or the bare base type
  bool gui;
  int left;  // first column expected to be red, -1 for nothing drawn
};
// Named in test output instead of as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class FaceDrawTest : public FaceTest, public ::testing::WithParamInterface<DrawCase> {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    rt::GraphicsConfig config;
    config.headless = true;
    ASSERT_TRUE(rt::Graphics_Init(config));
    // A world launched by an earlier test handed presentation to its border.
    rt::Graphics_SetAutoPresent(true);
    rt::Renderer_Set(&renderer_);
  }
  void TearDown() override {
    FaceTest::TearDown();
    rt::Graphics_Quit();
  }
  rt::GraphicsRenderer renderer_;
};

// The room view is moved 50 pixels right: a face in the room shows 50 pixels left of its x,
// a face in screen space at its x. Pictures are drawn at twice their size.
TEST_P(FaceDrawTest, DrawsItsPictureInTheRoomOrOnScreen) {
  const DrawCase& c = GetParam();
  std::vector<unsigned char> pixels(4 * 4 * 4, 0);
  for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
  const int sprite =
      rt::Sprite_CreateFromPixels("spr_face_red", 4, 4, 1, pixels.data(), pixels.size());
  rt::View& view = rt::View_Get();
  view.enabled = true;
  view.x = 50;
  face* f = c.derived ? rt::Instance_Create<face>(100, 100, kTestFaceType)
                      : rt::Instance_Create<face>(100, 100, OBJ_FACE);
  if (c.derived) f->idle_sprite = {sprite};
  f->gui = c.gui;
  rt::Game_Frame();

  const rt::Rgba on{255, 0, 0, 255};
  int count = 0, first = -1;
  for (int y = 0; y < rt::kFrameHeight; ++y) {
    for (int x = 0; x < rt::kFrameWidth; ++x) {
      if (rt::Graphics_ReadPixel(x, y) == on) {
        ++count;
        if (first < 0 || x < first) first = x;
      }
    }
  }
  if (c.left < 0) {
    EXPECT_EQ(count, 0);
  } else {
    EXPECT_EQ(count, 8 * 8);
    EXPECT_EQ(first, c.left);
  }
}

INSTANTIATE_TEST_SUITE_P(Face, FaceDrawTest,
                         ::testing::Values(DrawCase{"InTheRoom", true, false, 50},
                                           DrawCase{"OnScreen", true, true, 100},
                                           DrawCase{"BaseFaceInTheRoom", false, false, -1},
                                           DrawCase{"BaseFaceOnScreen", false, true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
