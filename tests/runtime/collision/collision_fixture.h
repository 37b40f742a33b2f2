#pragma once
// A clean runtime with three types (a box, a bullet and a bone deriving from it) and a 20 x 10
// bar sprite whose origin is the middle of its left edge.

#include "runtime/collision/collision.h"
#include "runtime/collision/shape.h"
#include "runtime/graphics/sprite.h"
#include "tests/runtime/objects/test_world.h"

namespace rt::testing {

constexpr int kBox = 30, kBullet = 31, kBone = 32;
class box : public Instance {
 public:
  RT_OBJECT_TYPE(box, Instance, kBox);
};
class bullet : public Instance {
 public:
  RT_OBJECT_TYPE(bullet, Instance, kBullet);
};
class bone : public bullet {
 public:
  RT_OBJECT_TYPE(bone, bullet, kBone);
};

// A bar_w x bar_h box sprite with its origin at (0, bar_h / 2).
inline int Sprite_AddBar(const char* name, int bar_w, int bar_h) {
  Sprite s = Sprite_MakeBox(name, bar_w, bar_h);
  s.xorigin = 0;
  s.yorigin = bar_h / 2;
  return Sprite_Add(name, s);
}

class CollisionTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ObjectType_Declare<box>();
    ObjectType_Declare<bullet>();
    ObjectType_Declare<bone>();
    bar_ = Sprite_AddBar("spr_test_bar", 20, 10);
    LaunchRoom();
  }

  Instance* Make(int type, double x, double y, double angle = 0, double xs = 1, double ys = 1) {
    Instance* i = Instance_Create(x, y, type);
    i->sprite_index = bar_;
    i->image_angle = angle;
    i->image_xscale = xs;
    i->image_yscale = ys;
    return i;
  }
  int bar_ = -1;
};

}  // namespace rt::testing
