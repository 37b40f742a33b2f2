#include "core/object.h"

#include <vector>

#include "runtime/objects/object_type.h"
#include "tests/runtime/objects/test_world.h"

namespace hm {
namespace {

using ObjectTest = rt::testing::RuntimeTest;

struct base_type : rt::Instance {};
struct child_type : base_type {};
struct grandchild_type : child_type {};

TEST_F(ObjectTest, BaseParentIsTheRootAncestor) {
  constexpr int kItem = 250, kChild = 251, kGrandchild = 252, kLone = 253;
  ASSERT_TRUE(rt::ObjectType_Declare<base_type>(kItem, "item"));
  ASSERT_TRUE(rt::ObjectType_Declare<child_type>(kChild, "item_child", kItem));
  ASSERT_TRUE(rt::ObjectType_Declare<grandchild_type>(kGrandchild, "item_grandchild", kChild));
  ASSERT_TRUE(rt::ObjectType_Declare<base_type>(kLone, "lone"));
  struct Case {
    int type;
    int base_parent;
  };
  const std::vector<Case> cases = {
      {kItem, -1}, {kChild, kItem}, {kGrandchild, kItem}, {kLone, -1}, {12345, -1},
      {0, -1},     {-1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Object_GetBaseParent(c.type), c.base_parent) << c.type;

  // The membership test built on it.
  auto is_item = [&](int t) { return t == kItem || Object_GetBaseParent(t) == kItem; };
  EXPECT_TRUE(is_item(kItem));
  EXPECT_TRUE(is_item(kGrandchild));
  EXPECT_FALSE(is_item(kLone));
  EXPECT_FALSE(is_item(0));
}

}  // namespace
}  // namespace hm
