// The shaker: a field of one instance, a type with several instances, and the ways it ends.

#include "core/shaker.h"

#include <vector>

#include "core/object_ids.h"
#include "runtime/data/random.h"
#include "tests/runtime/objects/test_world.h"

namespace hm {
namespace {

using ShakerTest = rt::testing::RuntimeTest;

constexpr int kShakenType = 9940;
struct shaken : rt::Instance {
  RT_OBJECT_TYPE(shaken, rt::Instance, kShakenType);
  double wobble = 10;
  static void DeclareFields(rt::FieldList<shaken>& f) { RT_FIELDS(f, wobble); }
  void OnDraw() override {}
};

class ShakerFixture : public ShakerTest {
 protected:
  void SetUp() override {
    ShakerTest::SetUp();
    rt::ObjectType_Declare<shaker>();
    rt::ObjectType_Declare<shaken>();
    LaunchRoom();
  }
  static shaken* AddShaken() { return rt::Instance_Create<shaken>(0, 0, kShakenType); }
};

std::vector<double> Wobbles(const shaken* s, int frames) {
  std::vector<double> out;
  for (int i = 0; i < frames; ++i) {
    rt::Game_Frame();
    out.push_back(s->wobble);
  }
  return out;
}

TEST_F(ShakerFixture, ShakesAFieldAroundItsValueAndEndsThere) {
  shaken* s = AddShaken();
  ASSERT_NE(Shaker_Create(s->id(), "wobble", 2, 1), nullptr);
  // +2 held two frames, -1, +1, then the amplitude is spent.
  EXPECT_EQ(Wobbles(s, 7), (std::vector<double>{12, 12, 9, 9, 11, 11, 10}));
  EXPECT_EQ(rt::Instance_Count(OBJ_SHAKER), 1);
  rt::Game_Frame();
  EXPECT_EQ(rt::Instance_Count(OBJ_SHAKER), 0);
  EXPECT_EQ(s->wobble, 10);
}

TEST_F(ShakerFixture, RandomShakeStaysInRangeAndReturnsToTheBase) {
  rt::Random_SetSeed(3);
  shaken* s = AddShaken();
  Shaker_Create(s->id(), "wobble", 3, 0, true, 1);
  const std::vector<double> values = Wobbles(s, 3);
  for (size_t i = 0; i < values.size(); ++i) {
    const double amplitude = 3.0 - static_cast<double>(i);
    EXPECT_GE(values[i], 10 - amplitude) << i;
    EXPECT_LT(values[i], 10 + amplitude) << i;
  }
  // The last random offset is not zero; the field still ends where it started.
  rt::Game_Frame();
  EXPECT_EQ(rt::Instance_Count(OBJ_SHAKER), 0);
  EXPECT_EQ(s->wobble, 10);
}

TEST_F(ShakerFixture, TypeTargetShakesEveryInstance) {
  std::vector<shaken*> all = {AddShaken(), AddShaken(), AddShaken()};
  all[1]->wobble = 20;
  all[2]->wobble = 30;
  shaker* first = Shaker_Create(kShakenType, "wobble", 1, 0);
  rt::Game_Frame();
  // The first shaker took the first instance; one new shaker for each of the others.
  EXPECT_EQ(first->target, all[0]->id());
  ASSERT_EQ(rt::Instance_Count(OBJ_SHAKER), 3);
  std::vector<int> targets;
  for (rt::Instance* i : rt::Instances(OBJ_SHAKER)) {
    const auto* sh = static_cast<const shaker*>(i);
    targets.push_back(sh->target);
    EXPECT_EQ(sh->var_name, "wobble");
    EXPECT_EQ(sh->shake_decrease, 1);
  }
  EXPECT_EQ(targets, (std::vector<int>{all[0]->id(), all[1]->id(), all[2]->id()}));
  EXPECT_EQ(all[0]->wobble, 11);
  // The new shakers start on the next frame.
  rt::Game_Frame();
  EXPECT_EQ(all[1]->wobble, 21);
  EXPECT_EQ(all[2]->wobble, 31);
  RunFrames(3);
  EXPECT_EQ(rt::Instance_Count(OBJ_SHAKER), 0);
  EXPECT_EQ(all[0]->wobble, 10);
  EXPECT_EQ(all[1]->wobble, 20);
  EXPECT_EQ(all[2]->wobble, 30);
}

TEST_F(ShakerFixture, EndsAtOnceWithoutSomethingToShake) {
  struct Case {
    const char* name;
    int target;  // filled below where it needs an instance
    const char* field;
    double distance;
  };
  shaken* s = AddShaken();
  const Case cases[] = {
      {"no such field", s->id(), "nope", 2},
      {"no distance", s->id(), "wobble", 0},
      {"no such instance", rt::kFirstInstanceId + 5000, "wobble", 2},
      {"type without instances", OBJ_SHAKER + 1000, "wobble", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shaker_Create(c.target, c.field, c.distance, 0);
    rt::Game_Frame();
    EXPECT_EQ(rt::Instance_Count(OBJ_SHAKER), 0);
    EXPECT_EQ(s->wobble, 10);
  }
  // A target that goes mid-shake ends the shaker too.
  shaken* t = AddShaken();
  Shaker_Create(t->id(), "wobble", 5, 0);
  rt::Game_Frame();
  rt::Instance_Destroy(t);
  rt::Game_Frame();
  EXPECT_EQ(rt::Instance_Count(OBJ_SHAKER), 0);
}

}  // namespace
}  // namespace hm
