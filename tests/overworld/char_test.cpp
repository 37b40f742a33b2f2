// Characters: walking in unit steps against walls, the facing a walk leaves, the picture for
// standing, walking and talking, depth by height and being talked to.

#include "overworld/char.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/named_sprite.h"
#include "runtime/collision/shape.h"
#include "runtime/graphics/sprite.h"
#include "tests/overworld/overworld_fixture.h"

namespace hm::testing {
namespace {

// Checks how characters walk, turn, pick their picture and answer when talked to, by writing their
// fields and running frames. Each CharTest case starts in the empty test room, places its own
// characters, sets move or calls an event or port function, and reads position, dir and sprite
// back after Frame. The four constants index move and move_speed and match the results of
// Char_DirIndex, one quarter turn per step from 0 degrees on the right. The last test calls that
// function directly and needs no room.
constexpr size_t kRight = 0, kUp = 1, kLeft = 2, kDown = 3;

int SpriteOf(const char* name) { return rt::Sprite_Find(name); }

class CharTest : public OverworldTest {
 protected:
  void SetUp() override {
    OverworldTest::SetUp();
    Enter();
  }
};

TEST_F(CharTest, AtSpeedTwoACharacterWalksTwoPixelsAFrameAndTakesOverTheDirection) {
  character* c = AddChar(100, 100);
  EXPECT_EQ(c->dir, 270);
  // move holds the number of frames left to walk in a direction: 3 frames at 2 pixels each end at
  // 106, and the extra frames below add nothing once the count is 0.
  c->move[kRight] = 3;
  Frame();
  EXPECT_NEAR(c->x, 102, 1e-9);
  EXPECT_EQ(c->dir, 0);
  EXPECT_EQ(c->move[kRight], 2);
  Frames(5);
  EXPECT_NEAR(c->x, 106, 1e-9);
  EXPECT_EQ(c->move[kRight], 0);
  c->move_speed[kUp] = 0.5;
  c->move[kUp] = 1;
  Frame();
  EXPECT_NEAR(c->y, 99.5, 1e-9);
  EXPECT_EQ(c->dir, 90);
}

TEST_F(CharTest, OnePixelFromAWallItAdvancesOnePixelAndStops) {
  character* c = AddChar(100, 100);
  rt::Shape shape;
  ASSERT_TRUE(rt::Shape_OfInstance(*c, &shape));
  // The wall leaves one free pixel, although five frames at speed 2 ask for ten.
  AddWall(shape.Right() + 1, 0, 10, 200);
  c->move[kRight] = 5;
  Frames(5);
  // Walking in unit steps may stop up to one step short of the wall, so the tolerance is
  // kCharUnitStep; the next check allows no overshoot.
  EXPECT_NEAR(c->x, 101, kCharUnitStep);
  EXPECT_LE(c->x, 101 + 1e-9);
  EXPECT_EQ(c->dir, 0);  // it still turned toward the wall
}

TEST_F(CharTest, DisabledWallsAndCharactersWithoutCollisionAreWalkedThrough) {
  character* c = AddChar(100, 100);
  block* wall = AddWall(104, 0, 10, 200);
  wall->block_enabled = false;
  c->move[kRight] = 10;
  Frames(10);
  EXPECT_NEAR(c->x, 120, 1e-9);
  wall->block_enabled = true;
  // At y 150 this one still meets the wall, which is enabled again, so only its own collision flag
  // lets it through.
  character* ghost = AddChar(100, 150);
  ghost->collision = false;
  ghost->move[kRight] = 10;
  Frames(10);
  EXPECT_NEAR(ghost->x, 120, 1e-9);
}

TEST_F(CharTest, ADirectionLockedCharacterKeepsItsDirectionWhenMovedAndTalkedTo) {
  character* c = AddChar(100, 100);
  c->dir_locked = true;
  c->dir = 180;
  c->move[kUp] = 2;
  Frames(2);
  EXPECT_NEAR(c->y, 96, 1e-9);
  EXPECT_EQ(c->dir, 180);
  char_player* player = AddPlayer(300, 300);
  player->dir = 90;
  rt::Instance_UserEvent(c, CHAR_EVENT_INTERACT, player);
  EXPECT_EQ(c->dir, 180);
  // Without the lock it turns to face the player.
  c->dir_locked = false;
  rt::Instance_UserEvent(c, CHAR_EVENT_INTERACT, player);
  EXPECT_EQ(c->dir, 270);
  // The player has not moved, yet changing its dir from 90 to 270 turns the character from 270 to
  // 90. The character takes the opposite of the player's dir, not the angle to its position.
  player->dir = 270;
  rt::Instance_UserEvent(c, CHAR_EVENT_INTERACT, player);
  EXPECT_EQ(c->dir, 90);
}

TEST_F(CharTest, ThePictureFollowsStandingWalkingTalkingAndTheFacing) {
  char_player* p = AddPlayer(200, 200);
  const int up = SpriteOf("spr_player_up"), down = SpriteOf("spr_player_down"),
            right = SpriteOf("spr_player_right");
  Frame();
  EXPECT_EQ(p->sprite_index, down);
  EXPECT_EQ(p->image_speed, 0);
  EXPECT_GT(p->image_xscale, 0);
  // The count of 2 drops to 1 in the first frame and to 0 in the second, so the second frame
  // already ends with the standing picture.
  p->move[kLeft] = 2;
  Frame();
  EXPECT_EQ(p->sprite_index, right);
  EXPECT_LT(p->image_xscale, 0);  // mirrored for left
  EXPECT_NEAR(p->image_speed, 1.0 / 3, 1e-12);
  EXPECT_EQ(p->image_index, 1 + 1.0 / 3);  // first walking frame, then one animation step
  Frame();
  EXPECT_EQ(p->sprite_index, right);
  EXPECT_EQ(p->image_speed, 0);  // standing again, still facing left
  EXPECT_LT(p->image_xscale, 0);
  p->dir = 90;
  p->talking = true;
  Frame();
  EXPECT_EQ(p->sprite_index, up);
  EXPECT_NEAR(p->image_speed, 0.5, 1e-12);
  EXPECT_GT(p->image_xscale, 0);
  // An owner that takes over the picture keeps it.
  p->res_override = true;
  // The player still has dir 90, which would choose the up picture, so seeing down proves that the
  // override holds.
  p->sprite_index = down;
  p->talking = false;
  Frame();
  EXPECT_EQ(p->sprite_index, down);
}

TEST_F(CharTest, ACharacterWithoutAPictureOfItsOwnShowsTheStandByPicture) {
  character* c = AddChar(10, 10);
  Frame();
  EXPECT_EQ(c->sprite_index, SpriteOf("spr_default"));
}

TEST_F(CharTest, ACharacterLowerOnTheScreenIsDrawnOverOneHigherUp) {
  character* high = AddChar(100, 100);
  character* low = AddChar(100, 140);
  Frame();
  // Depth is -2000 - y here, and the smaller depth is drawn later, so -2140 covers -2100.
  EXPECT_EQ(high->depth, -2100);
  EXPECT_EQ(low->depth, -2140);
}

TEST_F(CharTest, TheCharacterPortAddressesCharactersByTheirId) {
  character* a = AddChar(100, 100);
  character* b = AddChar(200, 100);
  character* other = AddChar(300, 100);
  a->char_id = b->char_id = 7;
  const CharacterPort& port = CharacterPort_Get();
  // TearDown installs an empty port, so the functions have to be filled in again by each test's
  // set-up. Stopping here avoids calling a null one.
  ASSERT_NE(port.set_dir, nullptr);
  port.set_dir(7, 180);
  EXPECT_EQ(a->dir, 180);
  EXPECT_EQ(b->dir, 180);
  EXPECT_EQ(other->dir, 270);
  // Direction 0 for one frame: both characters with id 7 move right by 2 pixels, while the third
  // stays exactly at 300.
  port.set_move(7, 0, 1);
  port.set_talking(7, true);
  Frame();
  EXPECT_NEAR(a->x, 102, 1e-9);
  EXPECT_NEAR(b->x, 202, 1e-9);
  EXPECT_EQ(other->x, 300);
  EXPECT_TRUE(a->talking);
  EXPECT_FALSE(other->talking);
}

TEST(CharDirIndex, EveryAngleFallsToTheNearestDirection) {
  EXPECT_EQ(Char_DirIndex(0), 0);
  EXPECT_EQ(Char_DirIndex(90), 1);
  EXPECT_EQ(Char_DirIndex(180), 2);
  EXPECT_EQ(Char_DirIndex(270), 3);
  EXPECT_EQ(Char_DirIndex(360), 0);
  EXPECT_EQ(Char_DirIndex(-90), 3);
  EXPECT_EQ(Char_DirIndex(100), 1);
  // A value this large fits no integer type, so it has to be reduced by full turns before it is
  // converted.
  EXPECT_EQ(Char_DirIndex(1e300), Char_DirIndex(std::fmod(1e300, 360)));
  // NaN has no nearest direction but must still give a valid index; 3 is down, the facing a new
  // character has.
  EXPECT_EQ(Char_DirIndex(std::nan("")), 3);
}

}  // namespace
}  // namespace hm::testing
