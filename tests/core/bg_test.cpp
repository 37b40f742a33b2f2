// The battle background: its picture by presentation, and the stand-by picture when missing.

#include "core/bg.h"

#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/object_ids.h"
#include "runtime/graphics/sprite.h"
#include "tests/runtime/objects/test_world.h"

namespace hm {
namespace {

// Takes the named pictures away for a test and puts back what was there.
class SpritesAway {
 public:
  // Fills saved_ in step with names_, one entry per name, so the destructor can pair them by
  // index.
  explicit SpritesAway(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& n : names_) {
      const rt::Sprite* s = rt::Sprite_Get(rt::Sprite_Find(n));
      // Copied by value before the delete below, since the pointer refers to the stored picture; a
      // name without one is saved as nullopt and skipped on restore.
      saved_.push_back(s ? std::optional<rt::Sprite>(*s) : std::nullopt);
      rt::Sprite_Delete(rt::Sprite_Find(n));
    }
  }
  ~SpritesAway() {
    for (size_t i = 0; i < names_.size(); ++i) {
      if (saved_[i]) rt::Sprite_Add(names_[i], *saved_[i]);
    }
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::optional<rt::Sprite>> saved_;
};

class BgTest : public rt::testing::RuntimeTest {
 protected:
  void TearDown() override {
    // The flag is global and outlives the test, so it is reset here even when a failed ASSERT
    // leaves the body early.
    global::vanilla = false;
    RuntimeTest::TearDown();
  }
};

TEST_F(BgTest, PictureFollowsTheVanillaModeAndFallsBackToStandBy) {
  // Must precede the launch, so that the object starts with neither picture present.
  SpritesAway away({"bg_battle", "spr_nothing"});
  rt::ObjectType_Declare<bg>();
  LaunchRoom({{OBJ_BG, 0, 0, 0}});
  rt::Instance* b = rt::Instance_First(OBJ_BG);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, 0);
  EXPECT_EQ(b->y, 0);
  EXPECT_EQ(b->sprite_index, rt::Sprite_GetDefault());
  // Added while the object already exists, so the next check passes only if a frame looks the
  // picture up again.
  const int battle = rt::Sprite_Add("bg_battle", rt::Sprite_MakeBox("bg_battle", 640, 480));
  const int nothing = rt::Sprite_Add("spr_nothing", rt::Sprite_MakeBox("spr_nothing", 1, 1));
  rt::Game_Frame();
  EXPECT_EQ(b->sprite_index, battle);
  global::vanilla = true;
  rt::Game_Frame();
  EXPECT_EQ(b->sprite_index, nothing);
  // Switching back shows that the choice is not fixed by the first change.
  global::vanilla = false;
  rt::Game_Frame();
  EXPECT_EQ(b->sprite_index, battle);
}

}  // namespace
}  // namespace hm
