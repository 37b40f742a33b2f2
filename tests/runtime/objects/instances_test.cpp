// Instances: enumeration with derived types, destruction and creation while enumerating,
// parent handlers and fields by name.

#include <string>
#include <vector>

#include "tests/runtime/objects/test_world.h"

namespace rt::testing {
namespace {

// Checks object types and their instances on a small family: a base, a child, a grandchild, and
// one type unrelated to them. The fixture registers the four types and launches an empty room, and
// the tests then create instances and look them up by type, by position or by instance id. The
// handlers write to a shared log, which shows both which override ran and when. Stepping whole
// frames brings in the work done between handlers, such as motion and the freeing of destroyed
// instances.
constexpr int kBase = 10, kChild = 11, kGrandchild = 12, kOther = 13;
std::vector<std::string> g_log;

class Base : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Base, Instance, kBase, "base");
  double up = 0;
  int hits = 0;
  void OnStep() override { g_log.push_back("base step " + std::to_string(id())); }
  void OnDestroy() override { g_log.push_back("destroy"); }
  void OnCleanUp() override { g_log.push_back("clean_up"); }
  // Lists only the fields this class adds. Lookup by name also reaches those of the parent types,
  // so a grandchild answers to "up", "_aim_x" and the built-in "x".
  static void DeclareFields(FieldList<Base>& f) { RT_FIELDS(f, up, hits); }
};

class Child : public Base {
 public:
  RT_OBJECT_TYPE_NAMED(Child, Base, kChild, "child");
  double _aim_x = 0;
  void OnStep() override {
    g_log.push_back("child step");
    Base::OnStep();
  }
  static void DeclareFields(FieldList<Child>& f) { RT_FIELDS(f, _aim_x); }
};

class Grandchild : public Child {
 public:
  RT_OBJECT_TYPE_NAMED(Grandchild, Child, kGrandchild, "grandchild");
};
class Other : public Instance {
 public:
  RT_OBJECT_TYPE_NAMED(Other, Instance, kOther, "other");
};

class InstancesTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_log.clear();
    // Parents are declared before their children, because a type whose parent is unknown is
    // refused.
    ASSERT_TRUE(ObjectType_Declare<Base>());
    ASSERT_TRUE(ObjectType_Declare<Child>());
    ASSERT_TRUE(ObjectType_Declare<Grandchild>());
    ASSERT_TRUE(ObjectType_Declare<Other>());
    LaunchRoom();
  }
};

TEST_F(InstancesTest, TypeRegistryRefusesBadDeclarations) {
  // One working factory serves the calls below, so a refusal comes from the id, the name or the
  // parent.
  const InstanceFactory make = []() -> std::unique_ptr<Instance> {
    return std::make_unique<Other>();
  };
  EXPECT_FALSE(ObjectType_Register(0, "zero", kNoType, make, {}));
  EXPECT_FALSE(ObjectType_Register(kBase, "same_id", kNoType, make, {}));
  EXPECT_FALSE(ObjectType_Register(99, "base", kNoType, make, {}));
  EXPECT_FALSE(ObjectType_Register(98, "orphan", 4242, make, {}));
  // Type ids must stay below the first instance id, since lookups such as Instance_First take
  // either kind in the same argument.
  EXPECT_FALSE(ObjectType_Register(kFirstInstanceId, "too_big", kNoType, make, {}));
  EXPECT_FALSE(ObjectType_Declare<Other>());  // declared twice
  EXPECT_EQ(ObjectType_Find("grandchild"), kGrandchild);
  EXPECT_EQ(ObjectType_GetParent(kGrandchild), kChild);
  EXPECT_EQ(ObjectType_GetParent(kBase), kNoType);
  EXPECT_TRUE(ObjectType_IsA(kGrandchild, kBase));
  EXPECT_FALSE(ObjectType_IsA(kBase, kChild));
}

TEST_F(InstancesTest, EnumerationIncludesDerivedTypesInCreationOrder) {
  Instance* a = Instance_Create(0, 0, kChild);
  Instance_Create(0, 0, kOther);
  Instance* b = Instance_Create(0, 0, kBase);
  Instance* c = Instance_Create(0, 0, kGrandchild);
  std::vector<Instance*> seen;
  for (Instance* i : Instances(kBase)) seen.push_back(i);
  EXPECT_EQ(seen, (std::vector<Instance*>{a, b, c}));
  EXPECT_EQ(Instance_Count(kBase), 3);
  EXPECT_EQ(Instance_Count(kChild), 2);
  // Positions count from 0 and skip the unrelated type, so 2 is the third of the family and 3 is
  // past the end.
  EXPECT_EQ(Instance_Nth(kBase, 2), c);
  EXPECT_EQ(Instance_Nth(kBase, 3), nullptr);
  EXPECT_EQ(Instance_First(a->id()), a);
  EXPECT_EQ(Instance_Count(kAllInstances), 4);
}

TEST_F(InstancesTest, DestroyAndCreateDuringEnumerationAreSafe) {
  std::vector<Instance*> made;
  for (int i = 0; i < 4; ++i) made.push_back(Instance_Create(0, 0, kBase));
  std::vector<Instance*> seen;
  for (Instance* i : Instances(kBase)) {
    seen.push_back(i);
    if (i == made[0]) Instance_Destroy(made[1]);      // the next one is skipped
    if (i == made[2]) Instance_Create(0, 0, kChild);  // not visited by this enumeration
  }
  EXPECT_EQ(seen, (std::vector<Instance*>{made[0], made[2], made[3]}));
  // Four made, one destroyed and one child added leaves four; the dead one stops counting at once.
  EXPECT_EQ(Instance_Count(kBase), 4);
  EXPECT_EQ(Instance_Find(made[1]->id()), nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"destroy", "clean_up"}));
  // The pointer may still be used here because the memory is kept until a frame runs. After
  // RunFrames below it dangles.
  Instance_Destroy(made[1]);  // a second destroy does nothing
  EXPECT_EQ(g_log.size(), 2u);
  RunFrames(1);  // frees the dead one
  EXPECT_EQ(InstanceStore::Get().all.size(), 4u);
}

TEST_F(InstancesTest, DerivedTypeCallsParentHandlerExplicitly) {
  Instance* child = Instance_Create(0, 0, kChild);
  Instance_Create(0, 0, kGrandchild);  // inherits the child's handler unchanged
  g_log.clear();
  RunFrames(1);
  const std::string base_line = "base step " + std::to_string(child->id());
  EXPECT_EQ(g_log[0], "child step");
  EXPECT_EQ(g_log[1], base_line);
  EXPECT_EQ(g_log[2], "child step");
  // Two lines for each instance: the grandchild has no step of its own, so it runs the child's,
  // which calls the base's.
  EXPECT_EQ(g_log.size(), 4u);
}

TEST_F(InstancesTest, FieldsByName) {
  Instance* g = Instance_Create(3, 4, kGrandchild);
  struct Case {
    const char* name;
    double value;
  };
  // The cases mix built-in fields with declared ones, and double, int and bool members, all passed
  // as double. Visible set to 0 must read back as false.
  for (const Case& c : {Case{"x", 7.5}, Case{"image_alpha", 0.25}, Case{"up", -2},
                        Case{"_aim_x", 99}, Case{"hits", 3}, Case{"visible", 0}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Instance_HasField(*g, c.name));
    EXPECT_TRUE(Instance_SetField(*g, c.name, c.value));
    double read = -1;
    EXPECT_TRUE(Instance_GetField(*g, c.name, &read));
    EXPECT_EQ(read, c.value);
  }
  // The cast is valid because the instance was created as a grandchild, which derives from Child.
  EXPECT_EQ(static_cast<Child*>(g)->_aim_x, 99);
  EXPECT_FALSE(g->visible);

  Instance* base = Instance_Create(0, 0, kBase);
  double unused = 0;
  EXPECT_FALSE(Instance_HasField(*base, "_aim_x"));  // only the child declares it
  EXPECT_FALSE(Instance_GetField(*base, "nope", &unused));
  EXPECT_FALSE(Instance_SetField(*base, "nope", 1));
}

TEST_F(InstancesTest, MotionFieldsStayConsistent) {
  Instance* i = Instance_Create(0, 0, kOther);
  Instance_SetField(*i, "speed", 2);
  Instance_SetField(*i, "direction", 90);
  EXPECT_DOUBLE_EQ(i->hspeed(), 0);
  EXPECT_DOUBLE_EQ(i->vspeed(), -2);  // 90 degrees is up on screen
  // Changing one component keeps the other, so the velocity becomes (-2, -2): up and to the left,
  // which is 135 degrees with a length of about 2.83.
  i->SetHspeed(-2);
  EXPECT_DOUBLE_EQ(i->direction(), 135);
  EXPECT_NEAR(i->speed(), 2.8284271, 1e-6);

  // Gravity pulls down, friction slows, positions move after the step.
  Instance* f = Instance_Create(0, 0, kOther);
  f->gravity = 0.5;
  // Gravity is added before the move: the speed is 0.5 and then 1.0, so y goes to 0.5 and then
  // 1.5.
  RunFrames(2);
  EXPECT_DOUBLE_EQ(f->vspeed(), 1.0);
  EXPECT_DOUBLE_EQ(f->y, 1.5);
  f->gravity = 0;
  f->friction = 0.4;
  // Friction takes the speed from 1.0 to 0.6, then 0.2, and then stops it at 0 instead of turning
  // it round to -0.2.
  RunFrames(3);
  EXPECT_DOUBLE_EQ(f->speed(), 0);
}

}  // namespace
}  // namespace rt::testing
