// One letter on screen: the shake moves on drawn frames only, and the drawing shows the text
// gradient, the shadow copy, the outline and sprite letters.

#include <cmath>
#include <set>
#include <utility>

#include "runtime/data/random.h"
#include "runtime/graphics/color.h"
#include "runtime/graphics/sprite.h"
#include "runtime/rooms/game.h"
#include "tests/text/typer_fixture.h"
#include "text/object_ids.h"

namespace hm::testing {
namespace {

// The letters here are created directly rather than placed by a typer, so a field keeps its
// default until the test sets it.
class TextSingleTest : public TyperTest {
 protected:
  // The cast is unchecked and relies on OBJ_TEXT_SINGLE creating a text_single. The font has to be
  // set because the default of -1 draws nothing. The effect stays at its default, the shake, so
  // tests that read gradient or layer pixels turn it off themselves.
  static text_single* Letter(const char* text, double x, double y) {
    auto* l = static_cast<text_single*>(rt::Instance_Create(x, y, OBJ_TEXT_SINGLE));
    l->text = text;
    l->font = DialogFont();
    return l;
  }
};

TEST_F(TextSingleTest, StandAloneDefaults) {
  // Created without Letter, which would overwrite the font default checked here.
  const text_single* l = static_cast<text_single*>(rt::Instance_Create(0, 0, OBJ_TEXT_SINGLE));
  EXPECT_EQ(l->font, -1);
  EXPECT_EQ(l->sprite, -1);
  EXPECT_EQ(l->effect, kLetterEffectShake);
  EXPECT_TRUE(l->gui);
  // Corners 0 and 3 are opposite ends of the gradient, and their different values show that the
  // default shadow is not one flat colour.
  EXPECT_EQ(l->color_shadow[0], rt::Color_Make(41, 41, 87));
  EXPECT_EQ(l->color_shadow[3], rt::Color_Make(3, 3, 125));
}

TEST_F(TextSingleTest, ShakeMovesEverySecondDrawnFrameAndNeverOnSkippedFrames) {
  // A fixed seed gives the same offsets on each run. The check for a non-zero x further down
  // depends on the numbers this seed produces.
  rt::Random_SetSeed(7);
  text_single* l = Letter("a", 10, 10);
  Frame();  // first drawn frame: no shake yet
  EXPECT_EQ(l->_offset_x, 0);
  // The flag is already set although nothing has moved yet; the next drawn frame is the one that
  // shakes.
  EXPECT_TRUE(l->_effect_shook);
  // This covers one frame only: the Frame() after the skipped one is expected to draw again with
  // no call to switch drawing back on.
  rt::Game_SetDrawEnabled(false);
  Frame();  // not drawn: nothing moves
  EXPECT_EQ(l->_offset_x, 0);
  EXPECT_TRUE(l->_effect_shook);
  Frame();  // second drawn frame: shaken
  EXPECT_NE(l->_offset_x, 0);
  EXPECT_LE(std::abs(l->_offset_x), 1);
  EXPECT_LE(std::abs(l->_offset_y), 1);
  const double held = l->_offset_x;
  Frame();  // third drawn frame: holds
  EXPECT_EQ(l->_offset_x, held);

  l->effect = 3;  // other effects leave the offset alone
  // Two frames, because the shake moves on every second one; a single frame could be a holding
  // frame and prove nothing.
  Frames(2);
  EXPECT_EQ(l->_offset_x, held);
  // Unlike effect 3, which keeps the last offset, no effect puts the letter back exactly on its
  // place.
  l->effect = kLetterEffectNone;
  Frame();
  EXPECT_EQ(l->_offset_x, 0);
  EXPECT_EQ(l->_offset_y, 0);
}

class TextSingleScreenTest : public TextSingleTest {
 protected:
  void SetUp() override {
    TextSingleTest::SetUp();
    // The runtime gets the address of a fixture member, so the renderer has to outlive the frames
    // a test draws.
    rt::Renderer_Set(&renderer_);
  }
  // Colours lit inside a box of the screen.
  static std::set<int> ColorsIn(int x0, int y0, int x1, int y1) {
    // Black counts as unlit, so a black layer would not be reported. Colours are collected
    // exactly, without tolerance, and both ends of the box are included.
    std::set<int> out;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const rt::Rgba p = rt::Graphics_ReadPixel(x, y);
        if (p.Color() != rt::kColorBlack) out.insert(p.Color());
      }
    }
    return out;
  }
  // The first and last rows of the box that have a lit pixel.
  static std::pair<int, int> LitRows(int x0, int y0, int x1, int y1) {
    // Both stay -1 when the whole box is dark, so callers check the first row before using it.
    int first = -1, last = -1;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (rt::Graphics_ReadPixel(x, y).Color() != rt::kColorBlack) {
          if (first < 0) first = y;
          last = y;
          break;
        }
      }
    }
    return {first, last};
  }
  rt::GraphicsRenderer renderer_;
};

TEST_F(TextSingleScreenTest, GradientCornersAreTopLeftTopRightBottomLeftBottomRight) {
  // An H has strokes at all four corners, so both ends of its first and last lit rows lie near a
  // gradient corner.
  text_single* l = Letter("H", 100, 100);
  l->effect = kLetterEffectNone;
  l->scale_x = l->scale_y = 4;
  l->color_text = {rt::kColorRed, rt::kColorRed, rt::kColorBlue, rt::kColorGreen};
  Frame();
  const auto [first, last] = LitRows(100, 100, 160, 180);
  ASSERT_GE(first, 0);
  // Walks inwards from one side over x 100 to 160, the same columns LitRows searched, so a row it
  // returned is sure to have a pixel to find.
  auto lit_end = [](int y, bool from_left) {
    for (int i = 0; i <= 60; ++i) {
      const int x = from_left ? 100 + i : 160 - i;
      const rt::Rgba p = rt::Graphics_ReadPixel(x, y);
      if (p.Color() != rt::kColorBlack) return p;
    }
    return rt::Rgba{};
  };
  const rt::Rgba top_left = lit_end(first, true);
  const rt::Rgba bottom_left = lit_end(last, true);
  const rt::Rgba bottom_right = lit_end(last, false);
  // Channels are compared with each other instead of with exact colours, because the lit pixel
  // found lies somewhat inside the gradient, where the corner colours are already mixed.
  EXPECT_GT(top_left.r, top_left.b);
  EXPECT_GT(bottom_left.b, bottom_left.g);
  EXPECT_GT(bottom_right.g, bottom_right.b);
}

TEST_F(TextSingleScreenTest, ShadowAndOutlineLayersShowTheirColours) {
  text_single* l = Letter("O", 100, 100);
  l->effect = kLetterEffectNone;
  l->scale_x = l->scale_y = 3;
  l->color_text.fill(rt::kColorWhite);
  l->shadow = true;
  l->shadow_x = l->shadow_y = 2;
  l->color_shadow.fill(rt::kColorGreen);
  // Placed 200 pixels to the right so the two boxes cannot overlap. Each box starts 5 pixels
  // before its letter to take in an outline that reaches past the glyph.
  text_single* o = Letter("O", 300, 100);
  o->effect = kLetterEffectNone;
  o->scale_x = o->scale_y = 3;
  o->outline = true;
  o->color_outline.fill(rt::kColorRed);
  Frame();
  const std::set<int> shadowed = ColorsIn(95, 95, 160, 170);
  EXPECT_TRUE(shadowed.count(rt::kColorWhite));
  EXPECT_TRUE(shadowed.count(rt::kColorGreen));
  const std::set<int> outlined = ColorsIn(295, 95, 360, 170);
  EXPECT_TRUE(outlined.count(rt::kColorWhite));
  EXPECT_TRUE(outlined.count(rt::kColorRed));
}

TEST_F(TextSingleScreenTest, LetterWithoutFontDrawsNothingAndSpriteLetterIsTinted) {
  text_single* none = Letter("W", 100, 100);
  none->font = -1;
  // Text and font are left at their defaults, so whatever lights up in this box comes from the
  // sprite alone.
  text_single* s = static_cast<text_single*>(rt::Instance_Create(300, 300, OBJ_TEXT_SINGLE));
  s->effect = kLetterEffectNone;
  s->sprite = rt::Sprite_Find("spr_battle_soul_red");
  s->color_text.fill(rt::kColorWhite);
  Frame();
  EXPECT_TRUE(ColorsIn(90, 90, 130, 130).empty());
  EXPECT_FALSE(ColorsIn(290, 290, 310, 310).empty());
}

}  // namespace
}  // namespace hm::testing
