// An instance's shape is built once and reused; any change to what defines it shows at once.

#include "runtime/collision/shape_cache.h"

#include <functional>
#include <string>

#include "tests/runtime/collision/collision_fixture.h"

namespace rt::testing {
namespace {

class ShapeCacheTest : public CollisionTest {};

// Runs a test's code in its step handler, inside a frame.
class prober : public Instance {
 public:
  RT_OBJECT_TYPE(prober, Instance, 33);
  void OnStep() override { run(); }
  std::function<void()> run;
};

// An instance of its own with the same fields has no entry yet, so its shape is built anew.
Instance* TwinOf(const Instance& inst) {
  Instance* twin = Instance_Create(inst.x, inst.y, kBox);
  twin->sprite_index = inst.sprite_index;
  twin->mask_index = inst.mask_index;
  twin->image_xscale = inst.image_xscale;
  twin->image_yscale = inst.image_yscale;
  twin->image_angle = inst.image_angle;
  return twin;
}

void ExpectSameShape(const Shape& a, const Shape& b) {
  const double fa[] = {a.cx, a.cy, a.ux, a.uy, a.vx, a.vy, a.hx, a.hy, a.bx, a.by};
  const double fb[] = {b.cx, b.cy, b.ux, b.uy, b.vx, b.vy, b.hx, b.hy, b.bx, b.by};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fa[i], fb[i]) << "field " << i;
}

TEST_F(ShapeCacheTest, EveryInputOfTheShapeRebuildsIt) {
  struct Case {
    const char* what;
    // Changes the instance or its sprite (`own`, used by this case alone).
    std::function<void(Instance&, int own)> change;
  };
  const int other = Sprite_AddBar("spr_test_other", 6, 30);
  const Case cases[] = {
      {"x", [](Instance& i, int) { i.x += 0.1; }},
      {"y", [](Instance& i, int) { i.y -= 7; }},
      {"image_xscale", [](Instance& i, int) { i.image_xscale = -2; }},
      {"image_yscale", [](Instance& i, int) { i.image_yscale = 3; }},
      {"image_angle", [](Instance& i, int) { i.image_angle = 30; }},
      {"sprite_index", [other](Instance& i, int) { i.sprite_index = other; }},
      {"mask_index", [other](Instance& i, int) { i.mask_index = other; }},
      {"the sprite replaced under its number",
       [](Instance&, int own) { Sprite_AddBar(Sprite_GetName(own).c_str(), 40, 4); }},
      {"the sprite's origin",
       [](Instance&, int own) {
         Sprite s = *Sprite_Get(own);
         s.xorigin = 10;
         Sprite_Add(s.name, s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int own = Sprite_AddBar(("spr_test_" + std::string(c.what)).c_str(), 20, 10);
    Instance* inst = Make(kBox, 100, 100, 10, 1.5, 0.5);
    inst->sprite_index = own;
    Shape before, after, fresh;
    ASSERT_TRUE(Shape_OfInstance(*inst, &before));
    c.change(*inst, own);
    ASSERT_TRUE(Shape_OfInstance(*inst, &after));
    ASSERT_TRUE(Shape_OfInstance(*TwinOf(*inst), &fresh));
    ExpectSameShape(after, fresh);
    EXPECT_FALSE(after.cx == before.cx && after.cy == before.cy && after.hx == before.hx &&
                 after.hy == before.hy && after.ux == before.ux);
  }
}

TEST_F(ShapeCacheTest, LosingTheMaskLosesTheShape) {
  struct Case {
    const char* what;
    std::function<void(Instance&)> change;
  };
  const Case cases[] = {
      {"no sprite", [](Instance& i) { i.sprite_index = -1; }},
      {"a zero scale", [](Instance& i) { i.image_yscale = 0; }},
      {"the sprite deleted", [](Instance& i) { Sprite_Delete(i.sprite_index); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int own = Sprite_AddBar(("spr_test_" + std::string(c.what)).c_str(), 20, 10);
    Instance* inst = Make(kBox, 0, 0);
    inst->sprite_index = own;
    EXPECT_TRUE(Collision_PointIn(*inst, 10, 0));
    c.change(*inst);
    Shape s;
    EXPECT_FALSE(Shape_OfInstance(*inst, &s));
    EXPECT_FALSE(Collision_PointIn(*inst, 10, 0));
  }
}

// The blue soul steps a tenth of a pixel at a time inside one step handler and asks after
// each step; the first contact must come at the step that reaches the wall.
TEST_F(ShapeCacheTest, AnInstanceMovedBetweenQueriesOfOneStepIsSeenWhereItIsNow) {
  Instance* wall = Make(kBone, 20, 0);            // covers x from 20
  Instance* soul = Make(kBox, 10, 0, 0, 0.4, 1);  // 8 wide: touches once x passes 12
  double contact_x = -1, x_before = -1;
  bool hit_at_start = true;
  ObjectType_Declare<prober>();
  Instance_Create<prober>(0, 0)->run = [&] {
    hit_at_start = Collision_Meeting(*soul, soul->x, soul->y, kBullet) != nullptr;
    for (int i = 0; i < 40 && contact_x < 0; ++i) {
      x_before = soul->x;
      soul->x += 0.1;
      if (Collision_Meeting(*soul, soul->x, soul->y, kBullet) == wall) contact_x = soul->x;
    }
  };
  RunFrames(1);
  EXPECT_FALSE(hit_at_start);
  EXPECT_GT(contact_x, 12);
  EXPECT_LE(x_before, 12);
  // And the wall moved away within the same frame is no longer met.
  wall->x = 200;
  EXPECT_EQ(Collision_Meeting(*soul, soul->x, soul->y, kBullet), nullptr);
}

TEST_F(ShapeCacheTest, EntriesOfInstancesThatAreGoneAreDropped) {
  for (int i = 0; i < 5000; ++i) {
    Instance* b = Make(kBullet, i % 640, 0);
    EXPECT_TRUE(Collision_PointIn(*b, b->x + 1, 0));
    Instance_Destroy(b);
  }
  Instance* kept = Make(kBox, 5, 5);
  EXPECT_TRUE(Collision_PointIn(*kept, 6, 5));
  EXPECT_LT(ShapeCache_Size(), 300u);
}

}  // namespace
}  // namespace rt::testing
