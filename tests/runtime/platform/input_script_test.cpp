// Scripted input lines for headless runs.

#include "runtime/platform/input_script.h"

#include <gtest/gtest.h>

#include "runtime/input/input.h"
#include "runtime/input/keys.h"

namespace rt {
namespace {

TEST(InputScript, ParsesAndInjectsByFrame) {
  std::string error;
  auto script = InputScript_Parse("# comment\n\n3 down UP\n1 tap z\r\n3 up 38\n", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events.size(), 4u);
  Input_Reset();
  for (int64_t frame = 1; frame <= 3; ++frame) {
    script->Inject(frame);
    Input_BeginFrame();
    if (frame == 1) {
      EXPECT_TRUE(Keyboard_CheckPressed(Key_Letter('Z')));
    }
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
  for (const char* text : {"x down Z", "1 press Z", "1 down NOTAKEY", "-3 down Z", "1 down",
                           "1 down Z extra", "1.5 down Z"}) {
    std::string error;
    EXPECT_FALSE(InputScript_Parse(text, &error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace rt
