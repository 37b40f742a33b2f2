// The checked object model: a class carries its type's identity, casts and instance references
// refuse another type or a destroyed instance, and user events carry their partner.

#include <vector>

#include "tests/runtime/objects/test_world.h"

namespace rt::testing {
namespace {

constexpr int kShape = 60, kCircle = 61, kSquare = 62, kWatcher = 63, kLeaver = 64;

class shape : public Instance {
 public:
  RT_OBJECT_TYPE(shape, Instance, kShape);
};
class circle : public shape {
 public:
  RT_OBJECT_TYPE(circle, shape, kCircle);
};
class square : public shape {
 public:
  RT_OBJECT_TYPE(square, shape, kSquare);
};

// Records the partner of each event, and of the event it raises on itself from inside.
class watcher : public Instance {
 public:
  RT_OBJECT_TYPE(watcher, Instance, kWatcher);
  std::vector<int> partners;
  void OnUserEvent(int index) override {
    Instance* other = Instance_EventOther();
    partners.push_back(other ? other->id() : kNoInstance);
    if (index == 0) Instance_UserEvent(this, 1);
    if (index == 2) {
      Instance_Destroy(other);
      partners.push_back(Instance_EventOther() ? 1 : 0);
    }
    other = Instance_EventOther();
    if (index == 0) partners.push_back(other ? other->id() : kNoInstance);
  }
};

class leaver : public Instance {
 public:
  RT_OBJECT_TYPE(leaver, Instance, kLeaver);
  int exits = 0;
  void OnOutsideRoom() override { ++exits; }
};

// Classes the declaration must refuse at compile time.
class no_identity : public Instance {};
class inherits_identity : public circle {};
class wrong_parent : public Instance {
 public:
  RT_OBJECT_TYPE(wrong_parent, circle, 70);
};
class same_number : public circle {
 public:
  RT_OBJECT_TYPE(same_number, circle, kCircle);
};
class undeclared_parent : public no_identity {
 public:
  RT_OBJECT_TYPE(undeclared_parent, no_identity, 71);
};

static_assert(ObjectType_IsWellFormed<circle>());
static_assert(ObjectType_IsWellFormed<watcher>());
static_assert(!ObjectType_IsWellFormed<no_identity>());
static_assert(!ObjectType_IsWellFormed<inherits_identity>());
static_assert(!ObjectType_IsWellFormed<wrong_parent>());
static_assert(!ObjectType_IsWellFormed<same_number>());
static_assert(!ObjectType_IsWellFormed<undeclared_parent>());
static_assert(ObjectType_OverridesOutsideRoom<leaver>());
static_assert(!ObjectType_OverridesOutsideRoom<circle>());

class ObjectModelTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ASSERT_TRUE(ObjectType_Declare<shape>());
    ASSERT_TRUE(ObjectType_Declare<circle>());
    ASSERT_TRUE(ObjectType_Declare<square>());
    ASSERT_TRUE(ObjectType_Declare<watcher>());
    ASSERT_TRUE(ObjectType_Declare<leaver>());
    LaunchRoom();
  }
};

TEST_F(ObjectModelTest, DeclarationTakesNumberNameAndParentFromTheClass) {
  EXPECT_EQ(ObjectType_Find("circle"), kCircle);
  EXPECT_EQ(ObjectType_GetParent(kCircle), kShape);
  EXPECT_EQ(ObjectType_GetParent(kShape), kNoType);
  EXPECT_FALSE(ObjectType_Get(kCircle)->handles_outside_room);
  EXPECT_TRUE(ObjectType_Get(kLeaver)->handles_outside_room);
}

TEST_F(ObjectModelTest, CastAcceptsTheTypeAndItsDescendantsOnly) {
  Instance* c = Instance_Create(0, 0, kCircle);
  EXPECT_EQ(Instance_Cast<circle>(c), c);
  EXPECT_EQ(Instance_Cast<shape>(c), c);
  EXPECT_EQ(Instance_Cast<square>(c), nullptr);
  EXPECT_EQ(Instance_Cast<circle>(static_cast<Instance*>(nullptr)), nullptr);
  EXPECT_EQ(Instance_Find<square>(c->id()), nullptr);
  EXPECT_EQ(Instance_Find<shape>(c->id()), c);
  // Creating through a base class view is checked too.
  EXPECT_NE(Instance_Create<shape>(0, 0, kSquare), nullptr);
  EXPECT_EQ(Instance_Create<circle>(0, 0, kSquare), nullptr);
  EXPECT_EQ(Instance_Count(kSquare), 1);
  Instance_Destroy(c);
  EXPECT_EQ(Instance_Cast<circle>(c), nullptr);
}

TEST_F(ObjectModelTest, ReferenceReadsNullOnceTheInstanceIsGone) {
  circle* c = Instance_Create<circle>(0, 0);
  InstanceRef<circle> ref = c;
  InstanceRef<shape> as_shape = c;
  InstanceRef<square> wrong = InstanceRef<square>::FromId(c->id());
  EXPECT_EQ(ref.get(), c);
  EXPECT_EQ(as_shape.get(), c);
  EXPECT_FALSE(wrong);
  Instance_Destroy(c);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(ref.id(), c->id());
  Game_Frame();  // freed now; the reference still reads null
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(InstanceRef<circle>());
}

TEST_F(ObjectModelTest, UserEventCarriesItsPartner) {
  auto* w = Instance_Create<watcher>(0, 0);
  Instance* bullet = Instance_Create(0, 0, kCircle);
  Instance_UserEvent(w, 0, bullet);
  // Event 0 saw the bullet, the nested event 1 saw none, and event 0 sees its own again after.
  EXPECT_EQ(w->partners, (std::vector<int>{bullet->id(), kNoInstance, bullet->id()}));
  w->partners.clear();
  Instance_UserEvent(w, 2, bullet);  // destroys its partner, which then reads null
  EXPECT_EQ(w->partners, (std::vector<int>{bullet->id(), 0}));
  EXPECT_EQ(Instance_EventOther(), nullptr);
}

TEST_F(ObjectModelTest, OutsideRoomRunsForTypesThatHandleIt) {
  auto* l = Instance_Create<leaver>(-50, -50);
  Game_Frame();
  Game_Frame();
  EXPECT_EQ(l->exits, 1);
  EXPECT_FALSE(Instance_Create<circle>(-50, -50)->outside_room);
}

}  // namespace
}  // namespace rt::testing
