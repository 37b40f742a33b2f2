// Collision shapes follow the instance's scale and rotation.

#include "tests/runtime/collision/collision_fixture.h"

namespace rt::testing {
namespace {

TEST_F(CollisionTest, PointsAgainstRotatedAndScaledBoxes) {
  struct Case {
    double angle, xs, ys, px, py;
    bool inside;
  };
  const Case cases[] = {
      {0, 1, 1, 10, 0, true},     // centre of the bar
      {0, 1, 1, 20, 0, false},    // right edge is exclusive
      {0, 1, 1, -0.5, 0, false},  // left of the origin
      {90, 1, 1, 0, -15, true},   // turned counter-clockwise: the bar points up
      {90, 1, 1, 15, 0, false},  {180, 1, 1, -15, 0, true},
      {0, 2, 1, 35, 0, true},    // stretched to 40 wide
      {0, -1, 1, -10, 0, true},  // flipped to the left
      {0, 1, 3, 10, 14, true},   // 30 tall
      {45, 1, 1, 7, -7, true},   {45, 1, 1, 7, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.angle << " " << c.xs << " " << c.ys << " (" << c.px << ", " << c.py << ")");
    Instance* i = Make(kBox, 0, 0, c.angle, c.xs, c.ys);
    EXPECT_EQ(Collision_PointIn(*i, c.px, c.py), c.inside);
    Instance_Destroy(i);
  }
}

TEST_F(CollisionTest, OverlapUsesTheRotatedShapesNotTheirBounds) {
  Instance* a = Make(kBox, 0, 0, 45, 2, 0.2);     // a thin diagonal bar, 40 long
  Instance* b = Make(kBox, 24, -4, 0, 0.1, 0.1);  // a 2 x 1 speck under the bar's middle
  Instance* c = Make(kBox, 5, -20, 0, 0.1, 0.1);  // inside a's bounding box, away from the bar
  EXPECT_TRUE(Collision_Overlap(*a, *b) == false);
  b->x = 14;
  b->y = -14;
  EXPECT_TRUE(Collision_Overlap(*a, *b));
  EXPECT_FALSE(Collision_Overlap(*a, *c));
  Shape sa;
  ASSERT_TRUE(Shape_OfInstance(*a, &sa));
  EXPECT_LT(sa.Left(), c->x);
  EXPECT_GT(sa.Bottom(), c->y);

  // Boxes that only share an edge do not touch; no sprite or zero scale never collides.
  Instance* d = Make(kBox, 20, 0);
  Instance* e = Make(kBox, 0, 0);
  EXPECT_FALSE(Collision_Overlap(*d, *e));
  d->x = 19.5;
  EXPECT_TRUE(Collision_Overlap(*d, *e));
  d->sprite_index = -1;
  EXPECT_FALSE(Collision_Overlap(*d, *e));
  e->image_xscale = 0;
  EXPECT_FALSE(Collision_PointIn(*e, 10, 0));
}

TEST_F(CollisionTest, LinesAndAnyInstanceOfADerivedType) {
  Instance* bone = Make(kBone, 100, 100, 90);  // points up from (100, 100) to (100, 80)
  EXPECT_TRUE(Collision_LineTouches(*bone, 90, 90, 110, 90));
  EXPECT_FALSE(Collision_LineTouches(*bone, 90, 70, 110, 70));
  EXPECT_FALSE(Collision_LineTouches(*bone, 90, 90, 94, 90));  // stops short
  EXPECT_EQ(Collision_Line(0, 90, 200, 90, kBullet), bone);
  EXPECT_EQ(Collision_Point(100, 85, kBullet), bone);
  EXPECT_EQ(Collision_Point(100, 85, kBox), nullptr);
  EXPECT_EQ(Collision_Rectangle(95, 60, 105, 82, kBullet), bone);
  Instance* soul = Make(kBox, 100, 50, 0, 0.5, 0.5);
  EXPECT_EQ(Collision_Meeting(*soul, soul->x, soul->y, kBullet), nullptr);
  EXPECT_EQ(Collision_Meeting(*soul, 95, 90, kBullet), bone);
  EXPECT_EQ(Collision_Meeting(*bone, bone->x, bone->y, kBone), nullptr);  // never itself
}

}  // namespace
}  // namespace rt::testing
