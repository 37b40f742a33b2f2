#pragma once
// The game registered (by default all of it, as hollowmere-sim registers it) and launched on
// the headless renderer with the silent audio backend, run until it stands in the logo room.
// Benchmarks of whole frames start from here.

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

// Registers the whole game; the first room it names.
inline int SetUpWholeGame() {
  Game_Setup();
  return Game_FirstRoom();
}

class GameWorld {
 public:
  // `set_up` registers the types, rooms and assets and returns the first room.
  explicit GameWorld(int (*set_up)() = &SetUpWholeGame) {
    rt::Debug_SetEcho(false);
    rt::GraphicsConfig config;
    config.headless = true;
    rt::Graphics_Init(config);
    rt::Renderer_Set(&renderer_);
    rt::Audio_Init(rt::AudioBackend::Null);
    rt::ObjectType_ClearAll();
    rt::Room_ClearAll();
    rt::Game_Launch(set_up());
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
