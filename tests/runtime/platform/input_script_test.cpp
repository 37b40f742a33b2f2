// Scripted input lines for headless runs.

#include "runtime/platform/input_script.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/input/pad.h"

namespace rt {
namespace {

// Frame numbers need not rise from line to line: the frame 3 line comes before the frame 1 line,
// and each event still waits for its own frame. The comment and the blank line yield no events, a
// line may end in CRLF, and a key may be a name in either case or a number.
TEST(InputScript, ParsesAndInjectsByFrame) {
  std::string error;
  auto script = InputScript_Parse("# comment\n\n3 down UP\n1 tap z\r\n3 up 38\n", &error);
  ASSERT_TRUE(script) << error;
  // Three event lines give four events because a tap counts twice, as a press and a release.
  ASSERT_EQ(script->events.size(), 4u);
  Input_Reset();
  for (int64_t frame = 1; frame <= 3; ++frame) {
    // Injection comes before Input_BeginFrame, so the checks below see the events as that frame's
    // input.
    script->Inject(frame);
    Input_BeginFrame();
    if (frame == 1) {
      EXPECT_TRUE(Keyboard_CheckPressed(Key_Letter('Z')));
    }
    // The tap was written for frame 1 only; its release follows one frame later.
    if (frame == 2) {
      EXPECT_TRUE(Keyboard_CheckReleased(Key_Letter('Z')));
    }
    // Down and up of UP in frame 3, in file order: pressed and released together.
    if (frame == 3) {
      EXPECT_TRUE(Keyboard_CheckPressed(kKeyUp));
      EXPECT_TRUE(Keyboard_CheckReleased(kKeyUp));
    }
  }
}

TEST(InputScript, RejectsBadLines) {
  // The last frame a number can name has no frame after it for a tap's release.
  for (const char* text :
       {"x down Z", "1 press Z", "1 down NOTAKEY", "-3 down Z", "1 down", "1 down Z extra",
        "1.5 down Z", "9223372036854775807 tap Z", "9223372036854775808 down Z"}) {
    // Declared inside the loop, so a message left by an earlier text cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(InputScript_Parse(text, &error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

TEST(InputScript, FingerLinesTouchMoveAndRelease) {
  std::string error;
  auto script = InputScript_Parse("1 touch 10 20.5\n2 move -5 480\n3 release\n", &error);
  ASSERT_TRUE(script) << error;
  Input_Reset();
  script->Inject(1);
  Input_BeginFrame();
  EXPECT_TRUE(Touch_CheckPressed());
  EXPECT_EQ(Touch_GetY(), 20.5);
  script->Inject(2);
  Input_BeginFrame();
  EXPECT_TRUE(Touch_IsActive());
  // A finger may lie outside the screen: the negative x comes through unclamped.
  EXPECT_EQ(Touch_GetX(), -5);
  script->Inject(3);
  Input_BeginFrame();
  EXPECT_FALSE(Touch_IsActive());
  // Coordinates must be finite numbers: nan is refused, and so is 1e999, which is too large for a
  // double.
  for (const char* text : {"1 touch 10", "1 touch 10 y", "1 move 1 2 3", "1 release 4",
                           "1 touch nan 0", "-1 release", "1 touch 1e999 0"}) {
    EXPECT_FALSE(InputScript_Parse(text, &error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

TEST(InputScript, PadLinesPlugPressAndTiltPadZero) {
  std::string error;
  auto script = InputScript_Parse(
      "1 pad attach\n2 pad tap a\n3 pad axis LEFTY -0.75\n4 pad down 6\n5 pad detach\n", &error);
  ASSERT_TRUE(script) << error;
  Input_Reset();
  const auto frame = [&](int64_t f) {
    script->Inject(f);
    Input_BeginFrame();
  };
  frame(1);
  EXPECT_TRUE(Gamepad_IsConnected(kScriptPad));
  frame(2);
  EXPECT_TRUE(Gamepad_CheckPressed(kScriptPad, kPadA));
  frame(3);
  EXPECT_TRUE(Gamepad_CheckReleased(kScriptPad, kPadA));
  EXPECT_DOUBLE_EQ(Gamepad_GetAxis(kScriptPad, kPadAxisLeftY), -0.75);
  // One axis line does two things: the axis reads -0.75, and the push also counts as a press of
  // the stick's up direction, since negative y is up.
  EXPECT_TRUE(Gamepad_CheckPressed(kScriptPad, kPadStickUp));
  frame(4);
  // Pad buttons can be given by number too; 6 is the start button here.
  EXPECT_TRUE(Gamepad_CheckPressed(kScriptPad, kPadStart));
  frame(5);
  EXPECT_FALSE(Gamepad_IsConnected(kScriptPad));
  for (const char* text : {"1 pad", "1 pad attach 0", "1 pad press A", "1 pad down Q",
                           "1 pad axis LEFTY", "1 pad axis UP 0", "1 pad axis LEFTX 1.5",
                           "1 pad tap A B", "1 window-touch 3", "1 window-release 1"}) {
    EXPECT_FALSE(InputScript_Parse(text, &error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

// Without a window the window's pixels are the screen's: a window finger lands where a
// screen-space one does.
TEST(InputScript, WindowFingerGoesThroughTheWindowMapping) {
  std::string error;
  auto script = InputScript_Parse("1 window-touch 100 200\n2 window-release\n", &error);
  ASSERT_TRUE(script) << error;
  Input_Reset();
  script->Inject(1);
  Input_BeginFrame();
  EXPECT_TRUE(Touch_CheckPressed());
  EXPECT_EQ(Touch_GetX(), 100);
  EXPECT_EQ(Touch_GetY(), 200);
  script->Inject(2);
  Input_BeginFrame();
  EXPECT_FALSE(Touch_IsActive());
}

// Compares events, not text. The nine lines parse to eleven events, as both taps split into a
// press and a release, and those come back as separate lines.
TEST(InputScript, EveryLineWrittenBackReadsAsTheSameEvent) {
  const std::string text =
      "1 tap z\n2 touch 1.5 2\n3 release\n4 window-touch 7 8\n5 window-release\n"
      "6 pad attach\n7 pad tap START\n8 pad axis RT 0.25\n9 pad detach\n";
  std::string error;
  auto script = InputScript_Parse(text, &error);
  ASSERT_TRUE(script) << error;
  std::string again;
  // Nothing is put between the pieces, so InputScript_Line has to end its own line.
  for (const InputScriptEvent& e : script->events) again += InputScript_Line(e);
  auto back = InputScript_Parse(again, &error);
  ASSERT_TRUE(back) << error << "\n" << again;
  ASSERT_EQ(back->events.size(), script->events.size());
  for (size_t i = 0; i < back->events.size(); ++i) {
    const InputScriptEvent &a = script->events[i], &b = back->events[i];
    EXPECT_TRUE(a.frame == b.frame && a.device == b.device && a.key == b.key && a.down == b.down &&
                a.x == b.x && a.y == b.y)
        << InputScript_Line(a) << " read back as " << InputScript_Line(b);
  }
}

// The text grows by eight bytes at a time and stops one to eight bytes past the limit. Its lines
// are valid on their own, so only the size can cause the refusal.
TEST(InputScript, RefusesAScriptAboveTheLimit) {
  std::string text;
  while (text.size() <= kInputScriptMaxBytes) text += "1 tap Z\n";
  std::string error;
  EXPECT_FALSE(InputScript_Parse(text, &error));
  EXPECT_NE(error.find(std::to_string(kInputScriptMaxBytes)), std::string::npos) << error;
}

// A tap in the second-to-last frame is the latest one possible: its release takes INT64_MAX
// itself. A plain down needs no following frame, so it may use INT64_MAX directly.
TEST(InputScript, AcceptsTheLastFrameForPressAndRelease) {
  std::string error;
  auto script =
      InputScript_Parse("9223372036854775807 down Z\n9223372036854775806 tap X\n", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events.size(), 3u);
  EXPECT_EQ(script->events.back().frame, INT64_MAX);
}

}  // namespace
}  // namespace rt
