#pragma once
// The whole game registered as hollowmere-sim registers it and launched on the headless
// renderer with the silent audio backend, run until it stands in the logo room. Benchmarks
// of whole frames start from here.

#include "app/game_setup.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/room_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/graphics.h"
#include "runtime/objects/object_type.h"
#include "runtime/objects/renderer.h"
#include "runtime/platform/graphics_renderer.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"

namespace hm {

class GameWorld {
 public:
  GameWorld() {
    rt::Debug_SetEcho(false);
    rt::GraphicsConfig config;
    config.headless = true;
    rt::Graphics_Init(config);
    rt::Renderer_Set(&renderer_);
    rt::Audio_Init(rt::AudioBackend::Null);
    rt::ObjectType_ClearAll();
    rt::Room_ClearAll();
    Game_Setup();
    rt::Game_Launch(Game_FirstRoom());
    for (int i = 0; i < 10 && rt::Room_Current() != ROOM_LOGO; ++i) rt::Game_Frame();
  }
  ~GameWorld() {
    rt::Game_Shutdown();
    Flag_Uninit();
    Input_Uninit();
    rt::Renderer_Set(nullptr);
    rt::Audio_Shutdown();
    rt::Graphics_Quit();
    rt::Debug_SetEcho(true);
  }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

 private:
  rt::GraphicsRenderer renderer_;
};

}  // namespace hm
