/*
 * Checks the walk up a chain of declared object types: Object_GetBaseParent answers with the
 * topmost ancestor below rt::Instance, whatever the depth of the type it starts from.
 */
#include "core/object.h"

#include <vector>

#include "runtime/objects/object_type.h"
#include "tests/runtime/objects/test_world.h"

namespace hm {
namespace {

using ObjectTest = rt::testing::RuntimeTest;

constexpr int kItem = 250, kChild = 251, kGrandchild = 252, kLone = 253;
struct item : rt::Instance {
  RT_OBJECT_TYPE(item, rt::Instance, kItem);
};
struct item_child : item {
  RT_OBJECT_TYPE(item_child, item, kChild);
};
struct item_grandchild : item_child {
  RT_OBJECT_TYPE(item_grandchild, item_child, kGrandchild);
};
struct lone : rt::Instance {
  RT_OBJECT_TYPE(lone, rt::Instance, kLone);
};

TEST_F(ObjectTest, BaseParentIsTheRootAncestor) {
  ASSERT_TRUE(rt::ObjectType_Declare<item>());
  ASSERT_TRUE(rt::ObjectType_Declare<item_child>());
  ASSERT_TRUE(rt::ObjectType_Declare<item_grandchild>());
  ASSERT_TRUE(rt::ObjectType_Declare<lone>());
  struct Case {
    int type;
    int base_parent;
  };
  // kGrandchild gives 250, not its direct parent 251. A root type gives -1, and so do 12345, 0 and
  // -1, so -1 alone does not show that a type is declared.
  const std::vector<Case> cases = {
      {kItem, -1}, {kChild, kItem}, {kGrandchild, kItem}, {kLone, -1}, {12345, -1},
      {0, -1},     {-1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Object_GetBaseParent(c.type), c.base_parent) << c.type;

  // The membership test built on it.
  auto is_item = [&](int t) { return t == kItem || Object_GetBaseParent(t) == kItem; };
  // A root has no base parent, so it is the t == kItem half that accepts kItem itself.
  EXPECT_TRUE(is_item(kItem));
  EXPECT_TRUE(is_item(kGrandchild));
  EXPECT_FALSE(is_item(kLone));
  EXPECT_FALSE(is_item(0));
}

}  // namespace
}  // namespace hm
