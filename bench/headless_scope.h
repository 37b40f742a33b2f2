#pragma once
// Graphics on the headless renderer (SDL's software renderer, the slowest we ship) for the
// length of a benchmark, with debug lines kept off the benchmark's output.

#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"

namespace rt {

struct HeadlessScope {
  HeadlessScope() {
    Debug_SetEcho(false);
    GraphicsConfig config;
    config.headless = true;
    Graphics_Init(config);
  }
  ~HeadlessScope() {
    Graphics_Quit();
    Debug_SetEcho(true);
  }
  HeadlessScope(const HeadlessScope&) = delete;
  HeadlessScope& operator=(const HeadlessScope&) = delete;
};

}  // namespace rt
