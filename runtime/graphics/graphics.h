#pragma once
// The graphics service: the window (or, headless, images in memory drawn on the CPU), the
// 640x480 game frame, and the order of drawing within a frame. The null backend draws nothing
// at all, for runs that only need the game's logic: every call keeps its bookkeeping (targets,
// surfaces and their sizes, sprites, fonts and text measures, the view), so a run takes the
// same path as a drawn one, but no pixel is touched, pixels read back are transparent and
// screenshots are refused.
//
// A drawn frame goes through these phases, each setting the drawing target and transform:
//   Graphics_BeginPreDraw()    window image, window pixels, cleared black
//   Graphics_BeginFrameDraw()  the 640x480 game frame, cleared black, the view applied
//   Graphics_BeginPostDraw()   window image, window pixels; the game frame is presented first
//                              (scaled to fit, centred) while automatic presentation is on
//   Graphics_BeginGuiDraw()    window image, the 640x480 screen-space system of the GUI transform
//   Graphics_EndDraw()         shows the window image (headless: keeps it for read-back)
// A frame that is not drawn calls none of them and the window keeps its last image.
//
// Window sizes are in pixels of the drawable (twice the requested size on a HiDPI display
// at 200%), so post-draw and presentation arithmetic works on real pixels.

#include <string>

#include "runtime/graphics/color.h"

namespace rt {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

enum class GraphicsBackend { Auto, Null };

struct GraphicsConfig {
  std::string title = "Hollowmere";
  // A picture file (PNG) the window shows as its icon; none when empty or unreadable.
  std::string icon_path;
  // Auto: the window, or headless drawing in memory (below); Null: nothing is drawn.
  GraphicsBackend backend = GraphicsBackend::Auto;
  // Draw into memory instead of a window. Also chosen when the video driver is "dummy" or
  // "offscreen", or when no window or renderer can be created.
  bool headless = false;
  int window_width = kFrameWidth;
  int window_height = kFrameHeight;
  // What Display_GetWidth/Height report when headless.
  int headless_display_width = 1920;
  int headless_display_height = 1080;
  bool vsync = true;
  // Linear filtering when the game frame is scaled into the window (off keeps pixels square).
  bool smooth_frame = false;
};

// Opens the window and renderer (or headless drawing, or the null backend). Calling it again
// reopens with the new configuration. Returns true: headless drawing needs nothing that can be
// missing.
bool Graphics_Init(const GraphicsConfig& config = {});
void Graphics_Quit();
// True when a window can be shown: a video driver other than the headless ones starts. Also
// true when the user named a headless driver (SDL_VIDEODRIVER=offscreen or dummy), who then
// gets the headless drawing asked for.
bool Graphics_HasDisplay();
bool Graphics_IsInitialized();
// True for headless drawing and for the null backend.
bool Graphics_IsHeadless();
// True while pixels are drawn (a window or headless drawing, not the null backend).
bool Graphics_IsDrawing();

void Graphics_BeginPreDraw();
void Graphics_BeginFrameDraw();
void Graphics_BeginPostDraw();
void Graphics_BeginGuiDraw();
void Graphics_EndDraw();

// The room rectangle (x, y, w, h) that the game frame shows. The picture turns counter-clockwise
// by `angle` degrees about the centre of the rectangle. Default: (0, 0, 640, 480, 0).
void Graphics_SetView(double x, double y, double w, double h, double angle = 0);

// Whether post-draw starts by drawing the game frame letterboxed into the window (default on).
void Graphics_SetAutoPresent(bool on);
bool Graphics_IsAutoPresent();

// The letterbox rectangle of automatic presentation for the current window size.
struct PresentRect {
  double x = 0, y = 0, scale = 1;
};
PresentRect Graphics_GetPresentRect();
// A content_w x content_h picture scaled to fit a screen_w x screen_h area and centred in it.
// With integer scaling on, a picture that fits at least once is scaled by the largest whole
// number that fits, so every pixel of it covers the same square of screen pixels.
PresentRect Graphics_FitInto(double content_w, double content_h, double screen_w, double screen_h);
// Off at start.
void Graphics_SetIntegerScaling(bool on);
bool Graphics_IsIntegerScaling();

// Maps the GUI's 640x480 system onto the window: window = gui * scale + offset. Until it is
// set (and again after Graphics_ResetGuiTransform) it follows the presentation rectangle.
void Graphics_SetGuiTransform(double scale_x, double scale_y, double offset_x, double offset_y);
void Graphics_ResetGuiTransform();
// A position in window units, as pointer and touch events give it, in GUI coordinates.
void Graphics_WindowToGui(double wx, double wy, double* gx, double* gy);

// Draws the game frame at (x, y) in the current target, scaled; used in post-draw when the
// game presents the frame itself.
void Draw_GameFrame(double x, double y, double xscale, double yscale);

// Pixel of the last shown window image (after Graphics_EndDraw); transparent black outside.
Rgba Graphics_ReadPixel(int x, int y);
// Pixel of the game frame as drawn so far.
Rgba Graphics_ReadFramePixel(int x, int y);
// Writes the last shown window image as PNG; false (and a debug line) on failure.
bool Graphics_SaveScreenshot(const std::string& path);

// Window size in drawable pixels; headless: the configured size, which follows Window_SetSize.
int Window_GetWidth();
int Window_GetHeight();
// Window size in the units mouse and finger events count in (window units, fewer than its
// pixels on a HiDPI display); headless the pixel size.
void Window_GetUnitSize(int* w, int* h);
// Requests a window of w x h times the window scale, in window units (pixels, or points on
// HiDPI systems). In a browser the page sizes the canvas, and this changes only the headless
// size.
void Window_SetSize(int w, int h);
// The window scale: 1 or more multiplies every size Window_SetSize asks for (the last one
// asked is resized at once); 0 fits the window to the display instead, as large as the
// display's usable area (headless: the display size) holds at the size's own shape. 1 at start;
// a negative scale counts as 1.
void Window_SetScale(int scale);
int Window_GetScale();
void Window_Center();
// Desktop full screen; headless, the window size becomes the display size meanwhile.
void Window_SetFullscreen(bool on);
bool Window_IsFullscreen();
int Display_GetWidth();
int Display_GetHeight();

}  // namespace rt
