/*
 * Hooks demo recording and playback into the world as a pair of start and release callbacks.
 */
#include "demo/demo_module.h"

#include "core/world_modules.h"
#include "demo/demo.h"
#include "demo/demo_launch.h"
#include "demo/demo_player.h"
#include "demo/demo_recorder.h"
#include "runtime/objects/object_type.h"

namespace hm {
namespace {

void StartDemos() {
  Demo_Init();
  // A requested recording or playback starts inside this call, so it follows Demo_Init.
  DemoLaunch_Begin();
}

void ReleaseDemos() { Demo_Uninit(); }

}  // namespace

void Demo_Register() {
  rt::ObjectType_DeclareOnce<demo_recorder>();
  rt::ObjectType_DeclareOnce<demo_player>();
  World_SetModule(WorldModule::kDemo, StartDemos, ReleaseDemos);
}

}  // namespace hm
