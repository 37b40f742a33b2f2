/*
 * Starts a headless renderer before each test, shuts it down afterwards, and keeps debug echo off
 * in between. Tests hand drawing callbacks to Frame, then compare Px with Opaque of the expected
 * colour.
 */
#pragma once
// Tests draw with the headless renderer (SDL's software renderer) and read pixels back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/base/debug.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/shader.h"
#include "runtime/graphics/surface.h"
#include "runtime/graphics/text.h"

namespace rt {

class HeadlessTest : public ::testing::Test {
 public:
  void SetUp() override {
    Debug_SetEcho(false);
    Debug_ClearCaptured();
    GraphicsConfig config;
    config.headless = true;
    ASSERT_TRUE(Graphics_Init(config));
    // Draw state is set explicitly so that a test does not depend on what an earlier one left
    // behind.
    Draw_SetColor(kColorWhite);
    Draw_SetAlpha(1);
    Draw_SetFont(-1);
    Draw_SetHAlign(HAlign::kLeft);
    Draw_SetVAlign(VAlign::kTop);
  }
  void TearDown() override {
    Graphics_Quit();
    Debug_SetEcho(true);
  }

  // One drawn frame: `room` draws into the game frame (auto presentation into the window),
  // `gui` in screen space.
  static void Frame(const std::function<void()>& room, const std::function<void()>& gui = {}) {
    // These stages must keep this order. An empty callback is skipped, but its stage still runs.
    Graphics_BeginPreDraw();
    Graphics_BeginFrameDraw();
    if (room) room();
    Graphics_BeginPostDraw();
    Graphics_BeginGuiDraw();
    if (gui) gui();
    Graphics_EndDraw();
  }

  static std::string TempPath(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "hm_graphics_tests";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
  }
};

inline Rgba Px(int x, int y) { return Graphics_ReadPixel(x, y); }
// Alpha is 255 because comparisons cover all four channels.
inline Rgba Opaque(int color) {
  return {static_cast<uint8_t>(Color_Red(color)), static_cast<uint8_t>(Color_Green(color)),
          static_cast<uint8_t>(Color_Blue(color)), 255};
}

inline std::ostream& operator<<(std::ostream& os, const Rgba& p) {
  // Without the casts the uint8_t channels would print as characters.
  return os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}

}  // namespace rt
