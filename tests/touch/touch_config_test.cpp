// touchconfig.ini: the 18 keys written and read back as the same numbers, and what a damaged
// or partial file leaves.

#include "touch/touch_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "tests/core/core_fixture.h"

namespace hm {
namespace {

using testing::TempWorkingDir;

// Writes touchconfig.ini, loads it into a fresh mobile_controls and compares the fields with the
// saved or default values. The fixture gives each test its own temporary directory and an empty
// debug capture, so a file or message from one test cannot reach the next. The load's result tells
// whether there was a file to read, while a single captured line reports the refused or missing
// keys.
class TouchConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Debug_SetEcho(false);
    rt::Debug_ClearCaptured();
  }
  TempWorkingDir dir_;
};

TEST_F(TouchConfig, SavedLayoutReadsBackAsTheSameNumbers) {
  mobile_controls saved;
  double value = 0.1;
  // Gives the keys 0.433, 0.767, 1.1 and so on, fractions that a rounded decimal would not bring
  // back. The next lines replace four of them, whose allowed values are narrower: a load refuses a
  // button_scale of 9 or a joystick_type of 0.5.
  for (const TouchConfigKey& key : kTouchConfigKeys) saved.*key.field = (value += 1.0 / 3);
  saved.button_scale = 1.1 + 0.2;  // not the double nearest 1.3
  // The largest double below 4; written with only 16 digits it would come back as 4.
  saved.analog_scale = 3.9999999999999996;
  saved.joystick_type = 1;
  saved.controls_opacity = 0.1 + 0.05;
  ASSERT_TRUE(TouchConfig_Save(saved, kTouchConfigFile));

  mobile_controls read;
  ASSERT_TRUE(TouchConfig_Load(read, kTouchConfigFile));
  for (const TouchConfigKey& key : kTouchConfigKeys)
    EXPECT_EQ(read.*key.field, saved.*key.field) << key.name;
  EXPECT_TRUE(rt::Debug_Captured().empty());

  // One section, the keys in their order.
  const auto lines = rt::File_ReadLines(kTouchConfigFile);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), std::size(kTouchConfigKeys) + 1);
  EXPECT_EQ((*lines)[0], "[CONFIG]");
  for (size_t i = 0; i < std::size(kTouchConfigKeys); ++i)
    EXPECT_EQ((*lines)[i + 1].rfind(kTouchConfigKeys[i].name, 0), 0u) << (*lines)[i + 1];
}

TEST_F(TouchConfig, NoFileLeavesTheDefaultsQuietly) {
  mobile_controls c;
  EXPECT_FALSE(TouchConfig_Load(c, kTouchConfigFile));
  EXPECT_EQ(c.zx, 510);
  EXPECT_TRUE(rt::Debug_Captured().empty());
}

int TouchLayoutLines() {
  const auto& lines = rt::Debug_Captured();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Touch layout") != std::string::npos;
  }));
}

// Every key here is damaged or missing except cx, ry, zx, analog_scale and controls_opacity.
TEST_F(TouchConfig, GarbageValuesKeepTheirDefaultsWithOneDebugLine) {
  ASSERT_TRUE(rt::File_WriteText(kTouchConfigFile,
                                 "[CONFIG]\n"
                                 "zx = -80\n"  // the button's 81 still on screen
                                 "zy = abc\n"
                                 "xx = 1e999\n"
                                 "xy = nan\n"
                                 "cx = 12.5\n"
                                 "cy =\n"
                                 "rx = 700\n"  // off the screen
                                 "ry = -30\n"
                                 "gkx = -82\n"  // off the screen by a pixel
                                 "gky = 12px\n"
                                 "analog_posx = -200\n"  // the stick is 118 wide at scale 2
                                 "button_scale = 9\n"
                                 "analog_scale = 2\n"
                                 "joystick_type = 0.5\n"
                                 "controls_opacity = 0.25\n"
                                 "[OTHER]\npx = 100\n"));
  const mobile_controls defaults;
  mobile_controls c;
  ASSERT_TRUE(TouchConfig_Load(c, kTouchConfigFile));
  EXPECT_EQ(c.zx, -80);
  EXPECT_EQ(c.cx, 12.5);
  EXPECT_EQ(c.ry, -30);
  EXPECT_EQ(c.analog_scale, 2);
  EXPECT_EQ(c.controls_opacity, 0.25);
  for (double mobile_controls::*field :
       {&mobile_controls::zy, &mobile_controls::xx, &mobile_controls::xy, &mobile_controls::cy,
        &mobile_controls::rx, &mobile_controls::gkx, &mobile_controls::gky, &mobile_controls::px,
        &mobile_controls::py, &mobile_controls::analog_posx, &mobile_controls::analog_posy,
        &mobile_controls::button_scale, &mobile_controls::joystick_type}) {
    EXPECT_EQ(c.*field, defaults.*field);
  }
  EXPECT_EQ(TouchLayoutLines(), 1);
  EXPECT_EQ(rt::Debug_Captured().size(), 1u);
  // The keys given with values it cannot use, apart from those it does not give at all.
  EXPECT_TRUE(rt::Debug_CapturedContains(
      "has unusable values for button_scale, joystick_type, zy, xx, xy, cy, rx, gkx, gky, "
      "analog_posx;"));
  EXPECT_TRUE(rt::Debug_CapturedContains("does not set px, py, analog_posy and"));
}

TEST_F(TouchConfig, ATruncatedFileKeepsWhatItHolds) {
  ASSERT_TRUE(rt::File_WriteText(kTouchConfigFile, "[CONFIG]\nzx=100\nzy=200\nxx=3"));
  mobile_controls c;
  ASSERT_TRUE(TouchConfig_Load(c, kTouchConfigFile));
  EXPECT_EQ(c.zx, 100);
  EXPECT_EQ(c.zy, 200);
  EXPECT_EQ(c.xx, 3);
  EXPECT_EQ(c.xy, 280);
  EXPECT_EQ(TouchLayoutLines(), 1);
  // Keys that are merely absent are not called unusable.
  EXPECT_TRUE(rt::Debug_CapturedContains("does not set button_scale,"));
  EXPECT_TRUE(rt::Debug_CapturedContains(", xy, cx, cy,"));
  EXPECT_FALSE(rt::Debug_CapturedContains("usable"));
}

}  // namespace
}  // namespace hm
