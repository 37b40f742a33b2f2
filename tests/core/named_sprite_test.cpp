// A sprite named in code is looked up until it exists, then keeps its number through a
// replacement (a language pack loading a sprite of the same name) and a deletion.

#include "core/named_sprite.h"

#include <gtest/gtest.h>

#include "runtime/graphics/sprite.h"

namespace hm {
namespace {

TEST(NamedSprite, ResolvesOnceTheSpriteExistsAndFollowsReplacements) {
  NamedSprite named("spr_test_named_sprite");
  EXPECT_EQ(named.id(), -1);
  const int added = rt::Sprite_Add("spr_test_named_sprite", rt::Sprite_MakeBox("", 4, 4));
  EXPECT_EQ(named.id(), added) << "a sprite added later is found";

  const int replaced = rt::Sprite_Add("spr_test_named_sprite", rt::Sprite_MakeBox("", 9, 9));
  EXPECT_EQ(replaced, added);
  ASSERT_EQ(named.id(), added);
  EXPECT_EQ(rt::Sprite_Get(named.id())->width, 9) << "the replacement is what draws";

  rt::Sprite_Delete(added);
  EXPECT_EQ(named.id(), added);
  EXPECT_FALSE(rt::Sprite_Exists(named.id()));
  EXPECT_EQ(rt::Sprite_Add("spr_test_named_sprite", rt::Sprite_MakeBox("", 2, 2)), added)
      << "a sprite loaded again after a deletion takes its old number";
  EXPECT_TRUE(rt::Sprite_Exists(named.id()));
}

}  // namespace
}  // namespace hm
