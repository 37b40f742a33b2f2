/*
 * Follows a frame from drawing to the window: the room is drawn into a 640 x 480 game frame, that
 * frame is scaled and centred into the window, and the GUI goes on top under its own transform.
 * The fixture's Frame runs the whole sequence, while tests that must act between stages call the
 * Begin and End steps by hand in the same order. Px reads the window image,
 * Graphics_ReadFramePixel the game frame before scaling. The last test initialises and quits
 * graphics itself, because it checks how the backend is chosen.
 */
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "tests/runtime/graphics/headless_fixture.h"

namespace rt {
namespace {

class FrameTest : public HeadlessTest {};

// Rectangles include both corners, so the far corner is the size minus 1. The draw colour stays
// changed afterwards.
void FillFrame(int color) {
  Draw_SetColor(color);
  Draw_Rectangle(0, 0, kFrameWidth - 1, kFrameHeight - 1);
}

TEST_F(FrameTest, PresentationLetterboxesIntoTheWindow) {
  // The scale is the smaller of w / 640 and h / 480, and the space left over is split evenly. For
  // 1280 x 720 that is min(2, 1.5) = 1.5, so the frame is 960 wide and x = (1280 - 960) / 2 = 160.
  const struct {
    int w, h;
    double x, y, scale;
  } cases[] = {
      {640, 480, 0, 0, 1},
      {1280, 720, 160, 0, 1.5},
      {960, 540, 120, 0, 1.125},
      {640, 960, 0, 240, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Window_SetSize(c.w, c.h);
    EXPECT_EQ(Window_GetWidth(), c.w);
    EXPECT_EQ(Window_GetHeight(), c.h);
    const PresentRect r = Graphics_GetPresentRect();
    EXPECT_DOUBLE_EQ(r.x, c.x);
    EXPECT_DOUBLE_EQ(r.y, c.y);
    EXPECT_DOUBLE_EQ(r.scale, c.scale);
    Frame([] { FillFrame(kColorRed); });
    // One past the last covered pixel: 160 + 640 * 1.5 = 1120, so column 1119 is red and 1120 is
    // not.
    const int right = static_cast<int>(c.x + 640 * c.scale);
    const int bottom = static_cast<int>(c.y + 480 * c.scale);
    // Each edge is probed at the middle of the other axis, so a miss points to that one edge.
    const int my = c.h / 2, mx = c.w / 2;
    EXPECT_EQ(Px(static_cast<int>(c.x), my), Opaque(kColorRed));
    EXPECT_EQ(Px(right - 1, my), Opaque(kColorRed));
    EXPECT_EQ(Px(mx, static_cast<int>(c.y)), Opaque(kColorRed));
    EXPECT_EQ(Px(mx, bottom - 1), Opaque(kColorRed));
    // Outside the frame the window stays black (Px answers transparent outside the image).
    EXPECT_NE(Px(static_cast<int>(c.x) - 1, my), Opaque(kColorRed));
    EXPECT_NE(Px(right, my), Opaque(kColorRed));
    EXPECT_NE(Px(mx, static_cast<int>(c.y) - 1), Opaque(kColorRed));
  }
}

TEST_F(FrameTest, GuiFollowsThePresentationUntilSetByTheGame) {
  Window_SetSize(1280, 720);
  auto gui_box = [] {
    Draw_SetColor(kColorGreen);
    Draw_Rectangle(0, 0, 9, 9);
  };
  Frame({}, gui_box);
  // Ten GUI pixels at scale 1.5 from (160, 0).
  EXPECT_EQ(Px(160, 0), Opaque(kColorGreen));
  // Ten units become 15 pixels, so the box ends at column 160 + 15 - 1 = 174 and row 14.
  EXPECT_EQ(Px(174, 14), Opaque(kColorGreen));
  EXPECT_EQ(Px(175, 14), Opaque(kColorBlack));
  EXPECT_EQ(Px(159, 5), Opaque(kColorBlack));
  double gx, gy;
  // The inverse mapping: (175 - 160) / 1.5 = 10 and 15 / 1.5 = 10.
  Graphics_WindowToGui(175, 15, &gx, &gy);
  EXPECT_DOUBLE_EQ(gx, 10);
  EXPECT_DOUBLE_EQ(gy, 10);

  // Scale first, then offset: the box covers columns 100 to 100 + 10 * 2 - 1 = 119 and rows 50 to
  // 69.
  Graphics_SetGuiTransform(2, 2, 100, 50);
  Frame({}, gui_box);
  EXPECT_EQ(Px(100, 50), Opaque(kColorGreen));
  EXPECT_EQ(Px(119, 69), Opaque(kColorGreen));
  EXPECT_EQ(Px(120, 69), Opaque(kColorBlack));
  Graphics_ResetGuiTransform();
  Frame({}, gui_box);
  EXPECT_EQ(Px(160, 0), Opaque(kColorGreen));
}

TEST_F(FrameTest, GamePresentsTheFrameItselfWhenAutoPresentIsOff) {
  Window_SetSize(960, 540);
  Graphics_SetAutoPresent(false);
  Graphics_BeginPreDraw();
  Graphics_BeginFrameDraw();
  FillFrame(kColorBlue);
  Graphics_BeginPostDraw();
  // Nothing presented yet: post-draw starts from the cleared window.
  Draw_SetColor(kColorYellow);
  // Post-draw coordinates are window pixels, so this covers all of the 960 x 540 window.
  Draw_Rectangle(0, 0, 959, 539);
  // Unscaled at (160, 30), the frame covers columns 160 to 799 and rows 30 to 509, leaving yellow
  // on every side.
  Draw_GameFrame(160, 30, 1, 1);
  // The remaining steps run even with no GUI to draw, because Px sees the new image only after
  // Graphics_EndDraw.
  Graphics_BeginGuiDraw();
  Graphics_EndDraw();
  EXPECT_EQ(Px(159, 100), Opaque(kColorYellow));
  EXPECT_EQ(Px(160, 30), Opaque(kColorBlue));
  EXPECT_EQ(Px(799, 509), Opaque(kColorBlue));
  EXPECT_EQ(Px(800, 509), Opaque(kColorYellow));
  EXPECT_EQ(Px(500, 29), Opaque(kColorYellow));
}

TEST_F(FrameTest, ViewChoosesAndTurnsTheRoomRectangle) {
  auto mark = [] {
    Draw_SetColor(kColorRed);
    Draw_Rectangle(1000, 500, 1000, 500);
  };
  // The view's top-left corner in the room lands on frame pixel (0, 0).
  Graphics_SetView(1000, 500, 640, 480, 0);
  Frame(mark);
  EXPECT_EQ(Graphics_ReadFramePixel(0, 0), Opaque(kColorRed));
  // A view twice as large shrinks the room by half.
  Graphics_SetView(0, 0, 1280, 960, 0);
  Frame([] {
    Draw_SetColor(kColorRed);
    Draw_Rectangle(200, 100, 203, 103);
  });
  EXPECT_EQ(Graphics_ReadFramePixel(100, 50), Opaque(kColorRed));
  EXPECT_EQ(Graphics_ReadFramePixel(101, 51), Opaque(kColorRed));
  EXPECT_EQ(Graphics_ReadFramePixel(102, 52), Opaque(kColorBlack));
  // Turned a quarter counter-clockwise about the centre, a mark right of the centre shows
  // above it.
  Graphics_SetView(0, 0, 640, 480, 90);
  // The mark's centre (422, 240) is 102 right of the frame's centre (320, 240). The turn puts it
  // 102 above, at (320, 138), covering columns 318 to 321 and rows 136 to 139.
  Frame([] {
    Draw_SetColor(kColorRed);
    Draw_Rectangle(420, 238, 423, 241);
  });
  EXPECT_EQ(Graphics_ReadFramePixel(320, 140 - 2), Opaque(kColorRed));
  EXPECT_EQ(Graphics_ReadFramePixel(420, 240), Opaque(kColorBlack));
}

TEST_F(FrameTest, TheShownImageChangesOnlyAtEndDraw) {
  // A finished green frame comes first, so that the read in the middle of the next one has an
  // older image to find.
  Frame([] { FillFrame(kColorGreen); });
  Graphics_BeginPreDraw();
  Graphics_BeginFrameDraw();
  FillFrame(kColorRed);
  Graphics_BeginPostDraw();
  EXPECT_EQ(Px(10, 10), Opaque(kColorGreen));
  Graphics_BeginGuiDraw();
  Graphics_EndDraw();
  EXPECT_EQ(Px(10, 10), Opaque(kColorRed));
}

TEST_F(FrameTest, FullScreenHeadlessUsesTheDisplaySize) {
  EXPECT_EQ(Display_GetWidth(), 1920);
  EXPECT_EQ(Display_GetHeight(), 1080);
  Window_SetFullscreen(true);
  EXPECT_TRUE(Window_IsFullscreen());
  EXPECT_EQ(Window_GetWidth(), 1920);
  EXPECT_EQ(Window_GetHeight(), 1080);
  Window_SetFullscreen(false);
  // Leaving full screen brings back the window's earlier size.
  EXPECT_EQ(Window_GetWidth(), 640);
}

TEST_F(FrameTest, ScreenshotWritesTheWindowImage) {
  Window_SetSize(320, 200);
  Frame({}, [] {
    Draw_SetColor(kColorBlue);
    Draw_Rectangle(0, 0, 639, 479);
  });
  const std::string path = TempPath("shot.png");
  // A file left by an earlier run would otherwise let the load below succeed without a new
  // screenshot.
  std::remove(path.c_str());
  ASSERT_TRUE(Graphics_SaveScreenshot(path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 320);
  EXPECT_EQ(s->h, 200);
  // Converting to RGBA32 fixes the byte order as R, G, B, A whatever format the PNG loaded as.
  // Rows are then stepped by pitch, since they may be padded.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 100 * rgba->pitch + 160 * 4;
  EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), Opaque(kColorBlue));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);

  // TempPath creates its base directory but not the ones inside the name, so this write has
  // nowhere to go.
  EXPECT_FALSE(Graphics_SaveScreenshot(TempPath("no/such/dir/shot.png")));
  EXPECT_TRUE(Debug_CapturedContains("screenshot could not be saved"));
}

TEST(GraphicsInitTest, DummyVideoDriverChoosesHeadless) {
  Debug_SetEcho(false);
  Debug_ClearCaptured();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // The config is left at its defaults, so headless is not asked for here and must follow from the
  // driver variable.
  ASSERT_TRUE(Graphics_Init({}));
  EXPECT_TRUE(Graphics_IsHeadless());
  EXPECT_TRUE(Debug_CapturedContains("headless"));
  EXPECT_EQ(Debug_Captured().size(), 1u);
  EXPECT_EQ(Window_GetWidth(), 640);
  Graphics_Quit();
  EXPECT_FALSE(Graphics_IsInitialized());
  Debug_SetEcho(true);
}

}  // namespace
}  // namespace rt
