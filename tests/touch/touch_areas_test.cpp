// The controls' touch areas: their rectangles from the fields, and the keys a finger holds.

#include "touch/touch_areas.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/input/keys.h"
#include "tests/touch/touch_fixture.h"
#include "touch/touch_keys.h"

namespace hm {
namespace {

using testing::TouchTest;

// Checks the touch controls from two sides: the rectangles TouchControls_Areas computes from the
// controls' fields, and the keys held once a finger is put down on them. Start has to come first,
// as it creates the controls and gets their areas registered. Each Touch then runs one frame,
// after which the keyboard state can be read.
const TouchArea* Find(const std::array<TouchArea, kTouchAreaCount>& areas, int key) {
  for (const TouchArea& a : areas) {
    // Points into the caller's array, so the array must outlive the result.
    if (a.key == key) return &a;
  }
  return nullptr;
}

void ExpectRect(const TouchArea* a, double x, double y, double w, double h) {
  // A missing key ends this helper before the null pointer is read, though the calling test
  // carries on.
  ASSERT_NE(a, nullptr);
  // Sizes such as 194.7 have no exact binary form, hence the tolerance.
  EXPECT_NEAR(a->x, x, 1e-9);
  EXPECT_NEAR(a->y, y, 1e-9);
  EXPECT_NEAR(a->w, w, 1e-9);
  EXPECT_NEAR(a->h, h, 1e-9);
}

TEST_F(TouchTest, WithoutAFileTheZAndStickAreasHaveTheirDefaultPlaces) {
  mobile_controls* c = Start();
  ASSERT_NE(c, nullptr);
  const auto areas = TouchControls_Areas(*c);
  ExpectRect(Find(areas, kTouchKeyZ), 510, 340, 81, 87);
  // The stick's area and its handle share the centre (55.35, 329.85); the area reaches 148.5
  // further out on each side.
  ExpectRect(Find(areas, kTouchKeyStick), -190.5, 84, 491.7, 491.7);
  ExpectRect(Find(areas, kTouchKeyHandleStick), -42, 232.5, 194.7, 194.7);
  ExpectRect(Find(areas, kTouchKeySettings), 5, 5, 57, 75);
  // The area is the key: a finger on its far corner holds Z, just past it does not.
  Touch(591, 427);
  EXPECT_TRUE(rt::Keyboard_Check(kTouchKeyZ));
  Touch(591.5, 427);
  EXPECT_FALSE(rt::Keyboard_Check(kTouchKeyZ));
}

struct StickCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  double x, y;
  bool up, down, left, right;
};

class StickDirections : public TouchTest, public ::testing::WithParamInterface<StickCase> {};

// The default stick's area runs from (-190.5, 84) to (301.2, 575.7); each strip reaches 64.675
// x 3.3 = 213.4275 in from its side.
TEST_P(StickDirections, AFingerHoldsTheArrowsOfItsPlace) {
  const StickCase& c = GetParam();
  Start();
  Touch(c.x, c.y);
  // The stick's own key is held everywhere in the area, even at the centre where no arrow is.
  EXPECT_TRUE(rt::Keyboard_Check(kTouchKeyStick));
  EXPECT_EQ(rt::Keyboard_Check(rt::kKeyUp), c.up);
  EXPECT_EQ(rt::Keyboard_Check(rt::kKeyDown), c.down);
  EXPECT_EQ(rt::Keyboard_Check(rt::kKeyLeft), c.left);
  EXPECT_EQ(rt::Keyboard_Check(rt::kKeyRight), c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Touch, StickDirections,
    ::testing::Values(StickCase{"TopRightCorner", 300, 85, true, false, false, true},
                      StickCase{"TopLeftCorner", -190, 85, true, false, true, false},
                      StickCase{"BottomRightCorner", 300, 575, false, true, false, true},
                      StickCase{"TopEdgeMiddle", 55, 100, true, false, false, false},
                      StickCase{"LeftEdgeMiddle", -100, 330, false, false, true, false},
                      StickCase{"Centre", 55, 330, false, false, false, false},
                      // The inner edges of the bottom and right strips, at 575.7 - 213.4275
                      // and 301.2 - 213.4275.
                      StickCase{"BottomStripInnerEdge", 55, 362.5, false, true, false, false},
                      StickCase{"BottomStrip", 55, 380, false, true, false, false},
                      StickCase{"JustAboveTheBottomStrip", 55, 362, false, false, false, false},
                      StickCase{"RightStripInnerEdge", 88, 330, false, false, false, true},
                      StickCase{"JustLeftOfTheRightStrip", 87.5, 330, false, false, false, false}),
    [](const ::testing::TestParamInfo<StickCase>& info) { return std::string(info.param.name); });

TEST_F(TouchTest, TheOptionButtonsHoldTheFunctionKeys) {
  Start();
  Touch(450, 70);
  EXPECT_TRUE(rt::Keyboard_CheckPressed(rt::Key_F(1)));
  // The finger slides over without lifting, so F1 is released in the same frame in which F2 goes
  // down.
  Touch(550, 70);
  EXPECT_TRUE(rt::Keyboard_Check(rt::Key_F(2)));
  EXPECT_TRUE(rt::Keyboard_CheckReleased(rt::Key_F(1)));
  Touch(620, 70);
  EXPECT_TRUE(rt::Keyboard_Check(rt::Key_F(3)));
}

}  // namespace
}  // namespace hm
