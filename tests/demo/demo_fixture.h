#pragma once
// Demo tests: the core with the demo layer registered, launched through the world's start-up
// into the logo room, so the world starts and releases the demo module as in the game. A
// probe notes what confirm and cancel read in each frame's normal step, as game code sees them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/flag.h"
#include "core/input.h"
#include "demo/demo.h"
#include "demo/demo_launch.h"
#include "demo/demo_module.h"
#include "demo/demo_player.h"
#include "demo/demo_recorder.h"
#include "runtime/data/base64.h"
#include "runtime/input/keys.h"
#include "tests/core/core_fixture.h"

namespace hm::testing {

constexpr int kKeyZ = rt::Key_Letter('Z');
constexpr int kKeyX = rt::Key_Letter('X');

constexpr int kButtonProbeType = 9920;
struct button_probe : rt::Instance {
  RT_OBJECT_TYPE(button_probe, rt::Instance, kButtonProbeType);
  std::vector<std::pair<int, int>> seen;  // (confirm, cancel) per frame
  void OnCreate() override { persistent = true; }
  void OnStep() override {
    seen.emplace_back(Input_GetState(INPUT_CONFIRM), Input_GetState(INPUT_CANCEL));
  }
};

class DemoTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    DemoLaunch_Set(DemoLaunch::kNone);
    Demo_Register();
    rt::ObjectType_DeclareOnce<button_probe>();
  }
  void TearDown() override {
    CoreTest::TearDown();
    DemoLaunch_Set(DemoLaunch::kNone);
  }

  // Launches the world; after one frame the logo room is entered.
  static void LaunchGame() {
    Launch();
    rt::Game_Frame();
  }

  static demo_recorder* Recorder() {
    return rt::Instance_Cast<demo_recorder>(rt::Instance_First(OBJ_DEMO_RECORDER));
  }
  static demo_player* Player() {
    return rt::Instance_Cast<demo_player>(rt::Instance_First(OBJ_DEMO_PLAYER));
  }
  static button_probe* AddProbe() {
    return rt::Instance_Create<button_probe>(0, 0, kButtonProbeType);
  }

  static std::string DemoData() { return rt::Value_ToString(Flag_Get(FLAG_DEMO, DEMO_DATA, "")); }
  // DEMO_DATA's bytes; empty when it is unset or not Base64.
  static std::vector<uint8_t> DemoBytes() {
    std::vector<uint8_t> bytes;
    rt::Base64_Decode(DemoData(), bytes);
    return bytes;
  }
  static void StoreDemoBytes(const std::vector<uint8_t>& bytes) {
    Flag_Set(FLAG_DEMO, DEMO_DATA, rt::Base64_Encode(bytes));
  }

  // A key goes down (or up) in the next frame, which then runs.
  static void KeyFrame(int key, bool down) { FrameWithKeys({{key, down}}); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) rt::Game_Frame();
  }

  // Whether any of the seven buttons has an override. It removes them, so check last.
  static bool AnyOverrideLeft() {
    bool any = false;
    for (int input = INPUT_UP; input <= INPUT_MENU; ++input) {
      any = Input_RemoveStateOverride(input) || any;
    }
    return any;
  }
};

}  // namespace hm::testing
