/*
 * Feeds device changes to the runtime and checks the button states the core input layer works out
 * from them. Tests bind keys, pad buttons or mouse buttons to a game button, inject changes, begin
 * a frame and then ask for the state. The answer combines the button's bindings in the order they
 * were made, unless an override is set. No room or world runs here, so frames advance through
 * rt::Input_BeginFrame alone.
 */
#include "core/input.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/input/input.h"
#include "runtime/input/keys.h"

namespace hm {
namespace {

constexpr int kEnter = rt::kKeyEnter;
constexpr int kZ = rt::Key_Letter('Z');

using KeyEvents = std::vector<std::pair<int, bool>>;

// Device state and bindings both outlive a test, so they are reset before and after each one.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Input_Reset();
    Input_Init();
  }
  void TearDown() override {
    Input_Uninit();
    rt::Input_Reset();
  }
  // Applies the events as one frame of device changes.
  static void Frame(const KeyEvents& events) {
    // Changes injected before the same BeginFrame count as one frame. An empty list still moves
    // time on, which turns a pressed key into a held one.
    for (const auto& [key, down] : events) rt::Input_InjectKey(key, down);
    rt::Input_BeginFrame();
  }
};

// Confirm is bound to Enter, then Z: across the two the last one showing activity decides.
TEST_F(InputTest, StateFollowsBindingOrder) {
  struct Case {
    const char* name;
    KeyEvents earlier, now;
    int state;
  };
  // With Z held and Enter just pressed, Enter gives pressed, then Z replaces it with held. With
  // Enter held and Z let go, the answer is released although Enter is still down. A key without
  // activity changes nothing, so Enter alone decides while Z is idle.
  const std::vector<Case> cases = {
      {"untouched", {}, {}, INPUT_STATE_NONE},
      {"Enter held", {{kEnter, true}}, {}, INPUT_STATE_HELD},
      {"Enter pressed", {}, {{kEnter, true}}, INPUT_STATE_PRESSED},
      {"Z held, Enter pressed", {{kZ, true}}, {{kEnter, true}}, INPUT_STATE_HELD},
      {"Enter held, Z pressed", {{kEnter, true}}, {{kZ, true}}, INPUT_STATE_PRESSED},
      {"Enter down and up in one frame",
       {},
       {{kEnter, true}, {kEnter, false}},
       INPUT_STATE_RELEASED},
      {"Enter held, Z released", {{kEnter, true}, {kZ, true}}, {{kZ, false}}, INPUT_STATE_RELEASED},
      {"Enter released, Z held", {{kEnter, true}, {kZ, true}}, {{kEnter, false}}, INPUT_STATE_HELD},
      {"Z released earlier", {{kZ, true}, {kZ, false}}, {}, INPUT_STATE_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A key left down by one case would otherwise change the next.
    rt::Input_Reset();
    Input_Init();
    ASSERT_TRUE(Input_Bind(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD, 0, kEnter));
    ASSERT_TRUE(Input_Bind(INPUT_CONFIRM, INPUT_TYPE_KEYBOARD, 0, kZ));
    Frame(c.earlier);
    Frame(c.now);
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), c.state);
    // Held is also true in the frame of the press, so code that asks only for held misses no
    // frame.
    EXPECT_EQ(Input_IsHeld(INPUT_CONFIRM),
              c.state == INPUT_STATE_HELD || c.state == INPUT_STATE_PRESSED);
    EXPECT_EQ(Input_IsPressed(INPUT_CONFIRM), c.state == INPUT_STATE_PRESSED);
    EXPECT_EQ(Input_IsReleased(INPUT_CONFIRM), c.state == INPUT_STATE_RELEASED);
    // Asking again in the same frame gives the same answer.
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), c.state);
    // Other buttons are not touched by confirm's keys.
    EXPECT_EQ(Input_GetState(INPUT_CANCEL), INPUT_STATE_NONE);
  }
}

// The second binding repeats the state of the first, so the press, hold and release each read as
// they would with one binding.
TEST_F(InputTest, AKeyBoundTwiceActsAsOnce) {
  Input_Bind(INPUT_MENU, INPUT_TYPE_KEYBOARD, 0, kZ);
  Input_Bind(INPUT_MENU, INPUT_TYPE_KEYBOARD, 0, kZ);
  const std::vector<std::pair<KeyEvents, int>> frames = {
      {{{kZ, true}}, INPUT_STATE_PRESSED},
      {{}, INPUT_STATE_HELD},
      {{{kZ, false}}, INPUT_STATE_RELEASED},
      {{}, INPUT_STATE_NONE},
  };
  for (const auto& [events, state] : frames) {
    Frame(events);
    EXPECT_EQ(Input_GetState(INPUT_MENU), state);
  }
}

TEST_F(InputTest, OverrideWinsUntilRemoved) {
  Input_Bind(INPUT_UP, INPUT_TYPE_KEYBOARD, 0, rt::kKeyUp);
  Frame({{rt::kKeyUp, true}});
  // The empty frame ages the press to held, a device state that differs from both overrides below.
  Frame({});
  ASSERT_EQ(Input_GetState(INPUT_UP), INPUT_STATE_HELD);
  // NONE is an override in its own right and hides a key that is down, so it can't double as the
  // mark for "no override".
  EXPECT_TRUE(Input_SetStateOverride(INPUT_UP, INPUT_STATE_NONE));
  EXPECT_EQ(Input_GetState(INPUT_UP), INPUT_STATE_NONE);
  EXPECT_FALSE(Input_IsHeld(INPUT_UP));
  EXPECT_TRUE(Input_SetStateOverride(INPUT_UP, INPUT_STATE_RELEASED));  // replaces
  EXPECT_TRUE(Input_IsReleased(INPUT_UP));
  EXPECT_TRUE(Input_RemoveStateOverride(INPUT_UP));
  EXPECT_EQ(Input_GetState(INPUT_UP), INPUT_STATE_HELD);  // same frame, devices again
  EXPECT_FALSE(Input_RemoveStateOverride(INPUT_UP));
  // An override needs no binding.
  Input_SetStateOverride(INPUT_RIGHT, INPUT_STATE_PRESSED);
  EXPECT_TRUE(Input_IsPressed(INPUT_RIGHT));
}

TEST_F(InputTest, UnknownBindingKindIsRefused) {
  EXPECT_EQ(Input_GetState(INPUT_LEFT), INPUT_STATE_NONE);
  // Both numbers lie outside the known kinds. The key does go down afterwards, so reading NONE
  // shows that the refused binding was not kept.
  for (int type : {3, -1}) EXPECT_FALSE(Input_Bind(INPUT_LEFT, type, 0, rt::kKeyLeft));
  Frame({{rt::kKeyLeft, true}});
  EXPECT_EQ(Input_GetState(INPUT_LEFT), INPUT_STATE_NONE);
  EXPECT_FALSE(Input_Unbind(INPUT_LEFT));  // nothing was bound
}

TEST_F(InputTest, GamepadAndMouseBindings) {
  Input_Bind(INPUT_CONFIRM, INPUT_TYPE_GAMEPAD, 1, 0);
  Input_Bind(INPUT_CANCEL, INPUT_TYPE_MOUSE, 7, rt::kMouseRight);  // the device is ignored
  // The same button number on pad 0 must not reach a binding made for pad 1.
  rt::Input_InjectGamepadButton(0, 0, true);                       // another pad
  rt::Input_BeginFrame();
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_NONE);
  rt::Input_InjectGamepadButton(1, 0, true);
  rt::Input_InjectMouseButton(rt::kMouseRight, true);
  rt::Input_BeginFrame();
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_PRESSED);
  EXPECT_EQ(Input_GetState(INPUT_CANCEL), INPUT_STATE_PRESSED);
  rt::Input_BeginFrame();
  EXPECT_EQ(Input_GetState(INPUT_CONFIRM), INPUT_STATE_HELD);
}

TEST_F(InputTest, UnbindAndUninitForgetBindings) {
  Input_Bind(INPUT_DOWN, INPUT_TYPE_KEYBOARD, 0, rt::kKeyDown);
  Input_Bind(INPUT_UP, INPUT_TYPE_KEYBOARD, 0, rt::kKeyUp);
  Input_SetStateOverride(INPUT_LEFT, INPUT_STATE_HELD);
  Frame({{rt::kKeyDown, true}, {rt::kKeyUp, true}});
  // Unbinding acts at once: the key is still down in this frame, yet the button reads NONE, while
  // the binding for up stays.
  EXPECT_TRUE(Input_Unbind(INPUT_DOWN));
  EXPECT_EQ(Input_GetState(INPUT_DOWN), INPUT_STATE_NONE);
  EXPECT_FALSE(Input_Unbind(INPUT_DOWN));
  EXPECT_EQ(Input_GetState(INPUT_UP), INPUT_STATE_PRESSED);
  // Up was bound and left had only an override, so the two checks below show that both kinds of
  // state are dropped.
  EXPECT_TRUE(Input_Uninit());
  EXPECT_EQ(Input_GetState(INPUT_UP), INPUT_STATE_NONE);
  EXPECT_EQ(Input_GetState(INPUT_LEFT), INPUT_STATE_NONE);
}

}  // namespace
}  // namespace hm
