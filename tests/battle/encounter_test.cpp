/*
 * Checks the table of encounters, the start of a battle from a field room, and the entry animation
 * between the two. A test stores an encounter under an ID, starts it and then runs frames. The
 * flags for the encounter and the return room are written first, and the battle room becomes
 * current in a later frame. The animated path also needs a player from the character port, so
 * AddFieldPlayer has to run before Encounter_Start; without one the battle starts at once. The
 * pace tests sample the animation after each frame and compare the distances between its events,
 * not absolute frame numbers.
 */
#include "battle/encounter.h"

#include <string>
#include <vector>

#include "battle/battle_enemy.h"
#include "battle/encounter_anim.h"
#include "battle/exclamation.h"
#include "core/bgm.h"
#include "core/fader.h"
#include "core/flag.h"
#include "core/room_ids.h"
#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/sprite.h"
#include "tests/battle/battle_fixture.h"
#include "text/character_port.h"

namespace hm::testing {
namespace {

// Type numbers no layer linked into this test program uses.
constexpr int kFieldPlayerType = 9972;
constexpr int kQuietType = 9973;

// The overworld's player as far as the entry animation sees it: a position, an image and the
// freeze flag, which the port sets.
class field_player_stand_in : public rt::Instance {
 public:
  RT_OBJECT_TYPE_NAMED(field_player_stand_in, rt::Instance, kFieldPlayerType, "char_player");
  // Starts out true, so reading false shows that the port's lock was called.
  bool _moveable_encounter = true;
};

// Looks the instance up on each call instead of keeping a pointer, so it gives null once the
// player has been destroyed.
field_player_stand_in* FieldPlayer() {
  return rt::Instance_Cast<field_player_stand_in>(rt::Instance_First(kFieldPlayerType));
}

// Overrides no event, so it creates no turn; it is there to give the encounters a declared enemy
// type.
class encounter_quiet_enemy : public battle_enemy {
 public:
  RT_OBJECT_TYPE_NAMED(encounter_quiet_enemy, battle_enemy, kQuietType, "encounter_quiet_enemy");
};

class EncounterTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Both types must be declared before a test uses them: an enemy number that is no object type
    // reads back as -1.
    rt::ObjectType_Declare<field_player_stand_in>();
    rt::ObjectType_Declare<encounter_quiet_enemy>();
    // Cleared last, so that a debug line from the set-up cannot satisfy a later check for captured
    // text.
    rt::Debug_ClearCaptured();
  }
  void TearDown() override {
    // The port is not part of the fixture and would otherwise carry this test's functions into the
    // next one.
    CharacterPort_Set({});
    BattleTest::TearDown();
  }

  // Puts a stand-in player 30 pixels tall at (100, 80) into the room and the port.
  static field_player_stand_in* AddFieldPlayer() {
    // The tests of the mark and the soul count on this height and on the position (100, 80).
    rt::Sprite sprite = rt::Sprite_MakeBox("spr_test_field_player", 20, 30);
    auto* p = rt::Instance_Create<field_player_stand_in>(100, 80);
    p->sprite_index = rt::Sprite_Add("spr_test_field_player", sprite);
    CharacterPort_Set({.set_player_encounter_lock =
                           [](bool moveable) {
                             // The animation can outlive the player, so the unlock may come when
                             // there is nobody left to unfreeze.
                             if (auto* player = FieldPlayer())
                               player->_moveable_encounter = moveable;
                           },
                       .player = [] { return static_cast<rt::Instance*>(FieldPlayer()); }});
    return p;
  }
  // Null when no animation exists, which is how the tests see that it was skipped or has ended.
  static encounter_anim* Anim() {
    return rt::Instance_Cast<encounter_anim>(rt::Instance_First(OBJ_ENCOUNTER_ANIM));
  }
};

// Each value of the first call differs from what the second should leave, so anything left over
// from the first would show.
TEST_F(EncounterTest, SetReplacesEveryValueAndOmittedOnesTakeTheirDefaults) {
  ASSERT_TRUE(
      Encounter_Set(4, kQuietType, -1, kQuietType, "* First.", 7, false, false, true, 10, 20));
  EXPECT_EQ(Encounter_GetBGM(4), 7);
  EXPECT_FALSE(Encounter_IsMenuMercyFleeEnabled(4));
  EXPECT_FALSE(Encounter_IsPauseBGM(4));
  EXPECT_TRUE(Encounter_IsQuick(4));
  EXPECT_EQ(Encounter_GetSoulX(4), 10);
  EXPECT_EQ(Encounter_GetSoulY(4), 20);

  ASSERT_TRUE(Encounter_Set(4, -1, kQuietType, -1, "* Second."));
  EXPECT_EQ(Encounter_GetEnemy(4, 0), -1);
  EXPECT_EQ(Encounter_GetEnemy(4, 1), kQuietType);
  EXPECT_EQ(Encounter_GetEnemy(4, 2), -1);
  EXPECT_EQ(Encounter_GetMenuDialog(4), "* Second.");
  EXPECT_EQ(Encounter_GetBGM(4), -1);
  EXPECT_TRUE(Encounter_IsMenuMercyFleeEnabled(4));
  EXPECT_TRUE(Encounter_IsPauseBGM(4));
  EXPECT_FALSE(Encounter_IsQuick(4));
  EXPECT_EQ(Encounter_GetSoulX(4), 48);
  EXPECT_EQ(Encounter_GetSoulY(4), 454);
}

// A missing entry differs from a stored one with omitted values in one point: it reads as quick,
// while the default of Encounter_Set is not quick. A negative ID is refused and stores nothing.
TEST_F(EncounterTest, MissingEntryReadsAsQuickWithDefaults) {
  EXPECT_FALSE(Encounter_IsExists(5));
  EXPECT_TRUE(Encounter_IsQuick(5));
  EXPECT_TRUE(Encounter_IsPauseBGM(5));
  EXPECT_TRUE(Encounter_IsMenuMercyFleeEnabled(5));
  EXPECT_EQ(Encounter_GetEnemy(5, 0), -1);
  EXPECT_EQ(Encounter_GetMenuDialog(5), "");
  EXPECT_EQ(Encounter_GetBGM(5), -1);
  EXPECT_EQ(Encounter_GetSoulX(5), 48);
  EXPECT_EQ(Encounter_GetSoulY(5), 454);
  EXPECT_FALSE(Encounter_Set(-1, -1, -1, -1, ""));
  EXPECT_FALSE(Encounter_IsExists(-1));
}

// An enemy that is no object type, or a slot outside 0 to 2, reads as none.
TEST_F(EncounterTest, EnemyReadsAsNoneUnlessItIsAType) {
  Encounter_Set(3, 9999, kQuietType, -1, "");
  EXPECT_EQ(Encounter_GetEnemy(3, 0), -1);
  EXPECT_EQ(Encounter_GetEnemy(3, 1), kQuietType);
  EXPECT_EQ(Encounter_GetEnemy(3, 3), -1);
  EXPECT_EQ(Encounter_GetEnemy(3, -1), -1);
}

TEST_F(EncounterTest, StartingAMissingEncounterOnlyWritesTheDebugLine) {
  EXPECT_FALSE(Encounter_Start(7, false));
  EXPECT_TRUE(rt::Debug_CapturedContains("Encounter ID 7 doesn't exists!"));
  // A room change takes effect in a frame, so one has to run before the unchanged room proves
  // anything.
  Frame();
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
  EXPECT_FALSE(rt::Room_IsPersistent(ROOM_LOGO));
}

TEST_F(EncounterTest, StartWithoutAnimationEntersTheBattleAndRemembersTheRoom) {
  Encounter_Set(2, kQuietType, -1, -1, "");
  const int music = rt::Sound_Find("bgm_murrik_phase_1");
  ASSERT_GE(music, 0);
  BGM_Play(0, music);
  // The pause, both flags and the persistence of the field room are in place when the call
  // returns; only the room change waits for the next frame.
  EXPECT_TRUE(Encounter_Start(2, false));
  EXPECT_TRUE(BGM_IsPaused(0));
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_ENCOUNTER), 2);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_RETURN_ROOM), ROOM_LOGO);
  EXPECT_TRUE(rt::Room_IsPersistent(ROOM_LOGO));
  Frame();
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);
  EXPECT_TRUE(rt::Debug_CapturedContains("Battle initialized. Encounter ID 2."));

  // A battle started from inside a battle keeps the first return room.
  EXPECT_TRUE(Encounter_Start(2, false));
  // With ROOM_BATTLE stored here instead, the end of the battle would lead back into the battle.
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_RETURN_ROOM), ROOM_LOGO);
  EXPECT_FALSE(rt::Room_IsPersistent(ROOM_BATTLE));
}

TEST_F(EncounterTest, FieldMusicKeepsPlayingWhenTheEncounterSaysSo) {
  // The last argument turns off the pausing of the field music; the two before it are the
  // defaults.
  Encounter_Set(2, kQuietType, -1, -1, "", -1, true, false);
  BGM_Play(0, rt::Sound_Find("bgm_murrik_phase_1"));
  Encounter_Start(2, false);
  EXPECT_FALSE(BGM_IsPaused(0));
}

TEST_F(EncounterTest, AnimationWithoutAFieldPlayerStartsAtOnce) {
  Encounter_Set(2, kQuietType, -1, -1, "");
  EXPECT_TRUE(Encounter_Start(2, true));
  EXPECT_EQ(Anim(), nullptr);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_ENCOUNTER), 2);
  Frame();
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);
}

// The first two encounters are left undefined on purpose: the debug line then names the ID each
// room asks for.
TEST_F(EncounterTest, FieldRoomsStartTheirEncounters) {
  rt::Room_Goto(ROOM_KALVO);
  Frames(2);
  EXPECT_TRUE(rt::Debug_CapturedContains("Encounter ID 2 doesn't exists!"));
  rt::Room_Goto(ROOM_SIMPLE_BATTLE);
  Frames(2);
  EXPECT_TRUE(rt::Debug_CapturedContains("Encounter ID 1 doesn't exists!"));
  EXPECT_EQ(rt::Room_Current(), ROOM_SIMPLE_BATTLE);

  // Encounter 0 is animated, which needs a field player; there is none here.
  Encounter_Set(0, kQuietType, -1, -1, "");
  rt::Room_Goto(ROOM_AREA_0);
  Frames(2);
  EXPECT_EQ(rt::Room_Current(), ROOM_BATTLE);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_RETURN_ROOM), ROOM_AREA_0);
}

// What the animation shows, frame by frame, until the battle room is entered.
struct Timeline {
  std::vector<int> soul_toggles;  // frames at which the soul appeared or vanished
  int flight_start = -1;          // the frame the player copy vanished
  int arrival = -1;               // the first frame the soul was at its battle place
  int battle = -1;                // the frame after which the battle room is current
};

// Runs the animation one frame at a time and notes where its drawn state differs from the frame
// before. It gives up after 300 frames, so an animation that never reaches the battle leaves
// `battle` at -1 instead of hanging the test. The room is checked before `anim` is read, so the
// pointer is not used once the battle room is current.
Timeline Record(const encounter_anim* anim) {
  Timeline t;
  bool soul = false, player = false;
  for (int frame = 1; frame <= 300 && t.battle < 0; ++frame) {
    rt::Game_Frame();
    if (rt::Room_Current() == ROOM_BATTLE) {
      t.battle = frame;
      break;
    }
    if (anim->_draw_soul != soul) t.soul_toggles.push_back(frame);
    // Needs the copy to have been drawn in the frame before, so the frames before it first appears
    // do not count as a flight.
    if (player && !anim->_draw_player) t.flight_start = frame;
    // Tested after the flight start is noted, so the flight's first frame can count too. The
    // comparison is exact: the soul must land on its place, not just near it.
    if (t.arrival < 0 && t.flight_start >= 0 && anim->_draw_soul_x == anim->_soul_x &&
        anim->_draw_soul_y == anim->_soul_y) {
      t.arrival = frame;
    }
    soul = anim->_draw_soul;
    player = anim->_draw_player;
  }
  return t;
}

// Lengths in frames: `flash` between two changes of the soul, `flight` for its way to the battle
// place, `start` from the beginning of the flight to the battle room.
struct Pace {
  const char* name;
  bool quick;
  int flash, flight, start;
};

class EncounterPaceTest : public EncounterTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(EncounterPaceTest, FlashesFlightAndStart) {
  const Pace& pace = GetParam();
  field_player_stand_in* player = AddFieldPlayer();
  Encounter_Set(2, kQuietType, -1, -1, "", -1, true, true, pace.quick, 60, 400);
  ASSERT_TRUE(Encounter_Start(2));
  encounter_anim* anim = Anim();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->_quick, pace.quick);
  EXPECT_EQ(anim->depth, -300);
  EXPECT_FALSE(player->_moveable_encounter);

  const Timeline t = Record(anim);
  // Shows, hides, shows, hides, shows; the flight follows at the same pace.
  ASSERT_EQ(t.soul_toggles.size(), 5u);
  // At the quick pace, a soul first shown in frame n changes again at n + 2, n + 4, n + 6 and n +
  // 8, and the flight starts at n + 10.
  for (size_t i = 1; i < t.soul_toggles.size(); ++i) {
    EXPECT_EQ(t.soul_toggles[i] - t.soul_toggles[i - 1], pace.flash) << i;
  }
  EXPECT_EQ(t.flight_start - t.soul_toggles.back(), pace.flash);
  // The flight's first frame counts as one of its frames.
  EXPECT_EQ(t.arrival - t.flight_start + 1, pace.flight);
  // Counted from the start of the flight, not from the arrival. A quick flight that starts in
  // frame 60 arrives in frame 74, its 15th, and the battle room is current in frame 80.
  EXPECT_EQ(t.battle - t.flight_start, pace.start);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_ENCOUNTER), 2);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_RETURN_ROOM), ROOM_LOGO);
}

// The quick pace takes half the frames of the normal one in all three lengths.
INSTANTIATE_TEST_SUITE_P(Paces, EncounterPaceTest,
                         ::testing::Values(Pace{"quick", true, 2, 15, 20},
                                           Pace{"normal", false, 4, 30, 40}),
                         [](const ::testing::TestParamInfo<Pace>& info) {
                           // Becomes the suffix of the test's name, so it must be unique and hold
                           // only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(EncounterTest, AnimationMarksThePlayerAndBlacksOut) {
  AddFieldPlayer();
  Encounter_Set(2, kQuietType, -1, -1, "");
  Encounter_Start(2);
  encounter_anim* anim = Anim();
  Frame();
  const exclamation* mark = rt::Instance_Cast<exclamation>(rt::Instance_First(OBJ_EXCLAMATION));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->x, 100);
  // The top of the player's sprite: 80 - 30 = 50.
  EXPECT_EQ(mark->y, 50);
  // Its own depth, whatever the player's; a life of 30 to 40 frames, counted up from its
  // first step, which came in the frame that made it.
  EXPECT_EQ(mark->depth, -1600);
  EXPECT_GE(mark->time, 30);
  EXPECT_LE(mark->time, 40);
  EXPECT_EQ(mark->_time, 1);
  EXPECT_FALSE(anim->_draw_black);
  // Copied because the mark is destroyed below and must not be read after that. With a life of 30,
  // `_time` is 1 now, 29 after 28 more frames, and the next frame removes the mark; the black
  // screen follows one frame later.
  const int life = mark->time;
  Frames(life - 2);
  ASSERT_TRUE(rt::Instance_Exists(OBJ_EXCLAMATION));
  EXPECT_EQ(mark->_time, life - 1);
  EXPECT_EQ(mark->time, life);
  Frame();
  EXPECT_FALSE(rt::Instance_Exists(OBJ_EXCLAMATION));
  Frame();
  EXPECT_TRUE(anim->_draw_black);
  EXPECT_TRUE(anim->_draw_player);
  // The soul starts over the player's chest, in screen pixels: (x, y - height + 17) * 2.
  EXPECT_EQ(anim->_draw_soul_x, 200);
  // (80 - 30 + 17) * 2 = 134.
  EXPECT_EQ(anim->_draw_soul_y, 134);
  // Only plays the animation through to the battle room; the timeline is not needed.
  Record(anim);
  const fader* f = static_cast<const fader*>(rt::Instance_First(OBJ_FADER));
  ASSERT_NE(f, nullptr);
  // The fader still covers the screen almost fully when the battle room is entered.
  EXPECT_GT(f->alpha, 0.9);
}

TEST_F(EncounterTest, AnimationWithoutExclamationGoesStraightToTheBlackScreen) {
  AddFieldPlayer();
  Encounter_Set(2, kQuietType, -1, -1, "");
  Encounter_Start(2, true, false);
  encounter_anim* anim = Anim();
  // Far fewer frames than the shortest life of a mark, so the black screen cannot have waited for
  // one.
  Frames(2);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_EXCLAMATION));
  EXPECT_TRUE(anim->_draw_black);
}

TEST_F(EncounterTest, AnimationEndsQuietlyWhenThePlayerIsGone) {
  field_player_stand_in* player = AddFieldPlayer();
  Encounter_Set(2, kQuietType, -1, -1, "");
  Encounter_Start(2);
  // Removed before the animation has run a frame. It must then end itself without entering the
  // battle or writing the encounter flag.
  rt::Instance_Destroy(player);
  Frames(2);
  EXPECT_EQ(Anim(), nullptr);
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
  EXPECT_NE(Flag_GetNumber(FLAG_TEMP, TEMP_ENCOUNTER), 2);
}

TEST_F(EncounterTest, AnimationUnfreezesThePlayerWhenItEnds) {
  field_player_stand_in* player = AddFieldPlayer();
  Encounter_Set(2, kQuietType, -1, -1, "");
  Encounter_Start(2);
  EXPECT_FALSE(player->_moveable_encounter);
  // No frame runs between this and the check, so the unfreezing has to come from the destruction
  // itself, however early the animation is cut off.
  rt::Instance_Destroy(Anim());
  EXPECT_TRUE(player->_moveable_encounter);
}

}  // namespace
}  // namespace hm::testing
