#pragma once
// Touch tests: the core and the touch layer registered, the controls forced on (as --touch
// does), and a temporary working directory for touchconfig.ini. Start() launches the world,
// which creates the one `mobile_controls`, and runs into the logo room, where the controls
// have registered their areas. One finger is driven frame by frame.

#include <memory>

#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "tests/core/core_fixture.h"
#include "touch/mobile_controls.h"
#include "touch/touch_module.h"
#include "touch/touch_visibility.h"

namespace hm::testing {

class TouchTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    dir_ = std::make_unique<TempWorkingDir>();
    Touch_Register();
    Touch_SetForced(true);
  }
  void TearDown() override {
    CoreTest::TearDown();
    Touch_SetForced(false);
    dir_.reset();
  }

  static mobile_controls* Start() {
    Launch();
    rt::Game_Frame();
    return Controls();
  }
  static mobile_controls* Controls() {
    return rt::Instance_Cast<mobile_controls>(rt::Instance_First(OBJ_MOBILE_CONTROLS));
  }
  // The finger goes down (or moves) at (x, y) and one frame runs.
  static void Touch(double x, double y) {
    rt::Input_InjectTouch(0, x, y, true);
    rt::Game_Frame();
  }
  static void Release() {
    rt::Input_InjectTouch(0, 0, 0, false);
    rt::Game_Frame();
  }
  static void Tap(double x, double y) {
    Touch(x, y);
    Release();
  }
  // A tap on the settings button.
  static void PressSettings() { Tap(20, 30); }

 private:
  std::unique_ptr<TempWorkingDir> dir_;
};

}  // namespace hm::testing
