// The null graphics backend: nothing is drawn, but everything a game's logic can ask of the
// graphics service answers as it does when drawing.

#include <cstdio>
#include <filesystem>
#include <vector>

#include "runtime/graphics/font.h"
#include "runtime/graphics/sprite.h"
#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

// The base set-up runs first for its draw state and debug capture. Graphics_Init is then called
// again, replacing the running headless renderer with the null backend.
class NullBackendTest : public HeadlessTest {
 public:
  void SetUp() override {
    HeadlessTest::SetUp();
    GraphicsConfig config;
    config.backend = GraphicsBackend::Null;
    ASSERT_TRUE(Graphics_Init(config));
  }
};

TEST_F(NullBackendTest, KeepsSurfacesTargetsAndSizesButNoPixels) {
  EXPECT_TRUE(Graphics_IsInitialized());
  EXPECT_TRUE(Graphics_IsHeadless());
  // This is the answer that tells the null backend from the headless renderer, which also counts
  // as headless.
  EXPECT_FALSE(Graphics_IsDrawing());
  const int s = Surface_Create(20, 10);
  ASSERT_TRUE(Surface_Exists(s));
  EXPECT_EQ(Surface_GetWidth(s), 20);
  EXPECT_EQ(Surface_GetHeight(s), 10);
  EXPECT_EQ(Surface_GetWidth(Surface_GetGameFrame()), kFrameWidth);
  bool targeted = false;
  Frame([&] {
    targeted = Surface_SetTarget(s);
    Surface_Clear(kColorRed, 1);
    Draw_Rectangle(0, 0, 9, 9);
    Surface_ResetTarget();
    Draw_SurfaceExt(s, 10, 10, 2, 2, 30, kColorWhite, 1);
    Draw_Circle(100, 100, 20);
    Draw_Text(5, 5, "nothing shows");
  });
  EXPECT_TRUE(targeted);
  // The surface was cleared to red, so a backend that kept pixels would answer red here.
  EXPECT_EQ(Surface_GetPixel(s, 1, 1), Rgba{});
  EXPECT_EQ(Px(15, 15), Rgba{});
  Surface_Free(s);
  EXPECT_FALSE(Surface_Exists(s));
}

TEST_F(NullBackendTest, TextMeasuresAsWhenDrawing) {
  const std::string text = "Measured the same, and wrapped the same at 60.";
  Draw_SetFont(Font_GetFallback());
  const double w = Text_Width(text), h = Text_HeightExt(text, -1, 60);
  GraphicsConfig drawing;
  drawing.headless = true;
  ASSERT_TRUE(Graphics_Init(drawing));
  // Selected again after the second Graphics_Init, so both measurements use the fallback font.
  Draw_SetFont(Font_GetFallback());
  // Rules out two zero widths passing as equal.
  EXPECT_GT(w, 0);
  EXPECT_DOUBLE_EQ(Text_Width(text), w);
  EXPECT_DOUBLE_EQ(Text_HeightExt(text, -1, 60), h);
}

TEST_F(NullBackendTest, RefusesScreenshotsSayingWhy) {
  const std::string path = TempPath("null_shot.png");
  // Removes any earlier file, so the existence check at the end speaks for this call alone.
  std::remove(path.c_str());
  Frame({});
  EXPECT_FALSE(Graphics_SaveScreenshot(path));
  EXPECT_TRUE(Debug_CapturedContains("nothing is drawn"));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace rt
