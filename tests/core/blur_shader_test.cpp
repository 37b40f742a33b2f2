// The blur effect: both passes soften the frame on screen, the strength fades along the
// circular in-out curve, and the effect removes itself.

#include "core/blur_shader.h"

#include "core/anim.h"
#include "runtime/graphics/surface.h"
#include "tests/core/screen_fixture.h"

namespace hm {
namespace {

using BlurShaderTest = testing::ScreenTest;

// A white square at the bottom right of a black frame: a vertical edge at x = 320 and a
// horizontal one at y = 240.
constexpr int kSquareType = 9930;
struct white_square : rt::Instance {
  RT_OBJECT_TYPE(white_square, rt::Instance, kSquareType);
  void OnDraw() override {
    rt::Draw_SetColor(rt::kColorWhite);
    rt::Draw_SetAlpha(1);
    rt::Draw_Rectangle(320, 240, 639, 479);
  }
};

class BlurScreenTest : public BlurShaderTest {
 protected:
  void SetUp() override {
    BlurShaderTest::SetUp();
    rt::ObjectType_DeclareOnce<white_square>();
  }
};

TEST_F(BlurScreenTest, SoftensBothEdgesOnScreen) {
  LaunchToLogo();
  rt::Instance_Create(0, 0, kSquareType);
  RunToDrawnFrame();
  // Sharp without the effect.
  EXPECT_EQ(Px(318, 400).r, 0);
  EXPECT_EQ(Px(321, 400).r, 255);
  EXPECT_EQ(Px(500, 238).r, 0);
  EXPECT_EQ(Px(500, 241).r, 255);
  auto* blur = rt::Instance_Create<blur_shader>(0, 0, OBJ_BLUR_SHADER);
  blur->var_blur_amount = 2;
  blur->duration = 60;
  RunToDrawnFrame();
  ASSERT_GT(blur->var_blur_amount, 1.9);
  // Across the vertical edge (the horizontal pass) and the horizontal edge (the vertical one).
  for (auto [x, y] : {std::pair{318, 400}, {321, 400}, {500, 238}, {500, 241}}) {
    const int r = Px(x, y).r;
    EXPECT_GT(r, 0) << x << "," << y;
    EXPECT_LT(r, 255) << x << "," << y;
  }
  // Far from the edges nothing changes, and the result stays opaque.
  EXPECT_EQ(Px(100, 100), Opaque(rt::kColorBlack));
  EXPECT_EQ(Px(600, 450), Opaque(rt::kColorWhite));
}

TEST_F(BlurShaderTest, StrengthFadesAndTheEffectRemovesItself) {
  LaunchToLogo();
  auto* blur = rt::Instance_Create<blur_shader>(0, 0, OBJ_BLUR_SHADER);
  EXPECT_EQ(blur->depth, -10000);
  EXPECT_EQ(blur->var_blur_amount, 2);
  EXPECT_EQ(blur->duration, 30);
  // As the beam skull does, right after creation.
  blur->var_blur_amount = 4;
  blur->duration = 10;
  const int id = blur->id();
  for (int frame = 1; frame <= 10; ++frame) {
    rt::Game_Frame();
    ASSERT_TRUE(rt::Instance_Exists(id)) << frame;
    const double expected = 4 - 4 * Anim_GetValue(TWEEN_CIRC, EASE_INOUT, frame / 10.0);
    EXPECT_NEAR(blur->var_blur_amount, expected, 1e-12) << frame;
  }
  EXPECT_NEAR(blur->var_blur_amount, 0, 1e-12);
  const int surf = blur->surf;
  EXPECT_TRUE(rt::Surface_Exists(surf));  // made by the drawn frames
  rt::Game_Frame();
  EXPECT_FALSE(rt::Instance_Exists(id));
  EXPECT_FALSE(rt::Surface_Exists(surf));
}

TEST_F(BlurShaderTest, ZeroDurationEndsOnTheNextFrame) {
  LaunchToLogo();
  auto* blur = rt::Instance_Create<blur_shader>(0, 0, OBJ_BLUR_SHADER);
  blur->duration = 0;
  const int id = blur->id();
  rt::Game_Frame();
  EXPECT_FALSE(rt::Instance_Exists(id));
}

}  // namespace
}  // namespace hm
