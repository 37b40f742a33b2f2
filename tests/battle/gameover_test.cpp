// The death: the soul's HP reaching 0 leaves the battle for the game-over screen, where the
// heart breaks, the shards fly, the title and the music come, a message is typed and read,
// and the game restarts, with or without a save.

#include "battle/gameover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "battle/battle_soul.h"
#include "battle/gameover_header.h"
#include "battle/gameover_message.h"
#include "battle/gameover_shard.h"
#include "core/bgm.h"
#include "core/flag.h"
#include "core/named_sprite.h"
#include "player/player.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/base/debug.h"
#include "runtime/graphics/sprite.h"
#include "tests/battle/controller_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// The message's style and its end, as every one of the five has them.
constexpr std::string_view kStyle =
    "{space_x 2}{scale 2}{space_y 2}{voice 1}{speed 4}{skippable false}";
constexpr std::string_view kEnd = "{pause}{clear}{pause}{GAMEOVER_FADE}{end}";

class GameoverTest : public ControllerTest {
 protected:
  // A battle in which the soul dies in the next frame; where it stood then.
  static void Die(double* x = nullptr, double* y = nullptr) {
    StartRecording();
    Frame();  // the menu has put the soul on its button
    const battle_soul* soul = Battle_GetSoul();
    ASSERT_NE(soul, nullptr);
    if (x) *x = soul->x;
    if (y) *y = soul->y;
    Player_SetHp(0);
    Frame();
    ASSERT_EQ(rt::Room_Current(), ROOM_GAMEOVER);
  }
  // Runs frames until `done` holds (at most `limit`); the frames it took.
  static int RunUntil(const std::function<bool()>& done, int limit = 1000) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
  static text_typer* Message() {
    return rt::Instance_Cast<text_typer>(rt::Instance_First(OBJ_TEXT_TYPER));
  }
  static gameover_header* Header() {
    return rt::Instance_Cast<gameover_header>(rt::Instance_First(OBJ_GAMEOVER_HEADER));
  }
  // Confirms each pause of the message until it has ended; the pauses confirmed.
  static int ReadMessage() {
    int pauses = 0;
    for (int i = 0; i < 3000 && Message(); ++i) {
      if (Message()->_paused) {
        Frame({INPUT_CONFIRM});
        ++pauses;
      } else {
        Frame();
      }
    }
    return pauses;
  }
  static int Sprite(const char* name) { return rt::Sprite_Find(name); }
};

TEST_F(GameoverTest, DeathWhileInvincibleIsImmediate) {
  StartRecording();
  Frame();
  battle_soul* soul = Battle_GetSoul();
  ASSERT_NE(soul, nullptr);
  soul->_inv = 30;
  const double x = soul->x, y = soul->y;
  Flag_Set(FLAG_TEMP, TEMP_RETURN_ROOM, ROOM_LOGO);
  Player_SetHp(0);
  Frame();
  ASSERT_EQ(rt::Room_Current(), ROOM_GAMEOVER);
  EXPECT_EQ(Flag_GetNumber(FLAG_DYNAMIC, DYNAMIC_DEATH_ROOM), ROOM_LOGO);
  // The one screen of the room stands where the soul was, showing the whole heart.
  ASSERT_EQ(rt::Instance_Count(OBJ_GAMEOVER), 1);
  const gameover* screen = Gameover_Get();
  EXPECT_DOUBLE_EQ(screen->x, x);
  EXPECT_DOUBLE_EQ(screen->y, y);
  EXPECT_EQ(screen->sprite_index, Sprite("spr_battle_soul_red"));
  EXPECT_DOUBLE_EQ(screen->image_index, 0);
  EXPECT_DOUBLE_EQ(screen->image_speed, 0);
  EXPECT_EQ(screen->_old_name, Player_GetName());
  EXPECT_FALSE(screen->check);
  EXPECT_FALSE(screen->checkGMOver);
}

TEST_F(GameoverTest, HeartBreaksThenShattersThenTitleAndMusicCome) {
  Die();
  const gameover* screen = Gameover_Get();
  ASSERT_NE(screen, nullptr);
  Frames(39);
  EXPECT_EQ(screen->sprite_index, Sprite("spr_battle_soul_red"));
  Frame();
  EXPECT_EQ(screen->sprite_index, Sprite("spr_battle_soul_break"));
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_break_0")));
  Frames(79);
  EXPECT_TRUE(screen->visible);
  EXPECT_EQ(rt::Instance_Count(OBJ_GAMEOVER_SHARD), 0);
  Frame();
  EXPECT_FALSE(screen->visible);
  EXPECT_EQ(rt::Instance_Count(OBJ_GAMEOVER_SHARD), 6);
  EXPECT_TRUE(rt::Audio_IsPlaying(rt::Sound_Find("snd_break_1")));
  Frames(79);
  EXPECT_FALSE(BGM_IsPlaying(0));
  EXPECT_EQ(Header(), nullptr);
  Frame();
  EXPECT_EQ(BGM_GetAudio(0), rt::Sound_Find("bgm_gameover"));
  EXPECT_TRUE(BGM_IsPlaying(0));
  EXPECT_DOUBLE_EQ(rt::Audio_GetPitch(BGM_GetID(0)), 0.95);
  const gameover_header* header = Header();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(screen->header.get(), header);
  EXPECT_EQ(header->sprite_index, Sprite("spr_gameover_header"));
  EXPECT_LT(header->image_alpha, 0.01);
  // The title fades in over about 134 steps; at full opacity the message is typed.
  const int fade = RunUntil([] { return Message() != nullptr; });
  EXPECT_NEAR(fade, 133, 1);
  EXPECT_DOUBLE_EQ(header->image_alpha, 1);
  EXPECT_EQ(header->ready, -1);
  EXPECT_TRUE(screen->check);
  EXPECT_DOUBLE_EQ(Message()->x, 120);
  EXPECT_DOUBLE_EQ(Message()->y, 320);
  EXPECT_DOUBLE_EQ(Message()->depth, -200);
}

TEST_F(GameoverTest, ShardsFlyApartAndFallOutOfTheRoom) {
  Die();
  Frames(120);
  ASSERT_EQ(rt::Instance_Count(OBJ_GAMEOVER_SHARD), 6);
  double first_direction = -1;
  bool directions_differ = false;
  for (rt::Instance* shard : rt::Instances(OBJ_GAMEOVER_SHARD)) {
    EXPECT_EQ(shard->sprite_index, Sprite("spr_gameover_shard"));
    EXPECT_DOUBLE_EQ(shard->image_speed, 0.25);
    EXPECT_DOUBLE_EQ(shard->gravity, 0.1);
    EXPECT_DOUBLE_EQ(shard->gravity_direction, 270);
    EXPECT_NEAR(shard->speed(), 3.5, 0.11);  // one step of gravity has already pulled
    if (first_direction < 0) first_direction = shard->direction();
    directions_differ = directions_differ || shard->direction() != first_direction;
  }
  EXPECT_TRUE(directions_differ);
  const int frames = RunUntil([] { return !rt::Instance_Exists(OBJ_GAMEOVER_SHARD); }, 400);
  EXPECT_LT(frames, 400);
}

// The five first pages and the shared line of each pack, with the title's frame.
struct LanguageCase {
  const char* name;
  int pack;
  double title_frame;
};

class GameoverLanguageTest : public GameoverTest,
                             public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(GameoverLanguageTest, TitleAndMessageInTheLanguage) {
  const LanguageCase& c = GetParam();
  const std::string english_again = Lang_GetString(kLangGameoverMessageAgain);
  // Only the pack of the language, as the logo screen leaves it after a fresh start.
  Lang_Init();
  Lang_LoadList();
  Lang_LoadString(c.pack);
  EXPECT_EQ(Lang_GetString(kLangGameoverMessageAgain) == english_again, c.pack == 0);
  Player_SetName("Mira");
  Die();
  Flag_Set(FLAG_DYNAMIC, DYNAMIC_LANGUAGE, c.pack);
  RunUntil([] { return Message() != nullptr; });
  ASSERT_NE(Message(), nullptr);
  EXPECT_DOUBLE_EQ(Header()->image_index, c.title_frame);
  const std::string& text = Message()->text;
  bool one_of_five = false;
  for (int pick = 0; pick < kGameoverMessageCount; ++pick) {
    one_of_five = one_of_five || text == Gameover_Message(pick);
  }
  EXPECT_TRUE(one_of_five) << text;
  const std::string again = Lang_GetString(kLangGameoverMessageAgain);
  EXPECT_FALSE(again.empty());
  EXPECT_NE(text.find("{pause}{clear}Mira!{sleep 24} &" + again + std::string(kEnd)),
            std::string::npos)
      << text;
}

INSTANTIATE_TEST_SUITE_P(Packs, GameoverLanguageTest,
                         ::testing::Values(LanguageCase{"English", 0, 0},
                                           LanguageCase{"Russian", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The message's form for each pick; a pick out of range is held within 0 to 4.
TEST_F(GameoverTest, MessageFormForEachPick) {
  Player_SetName("Mira");
  struct Case {
    int pick, page;
  };
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 4}, Case{-1, 0}, Case{9, 4}}) {
    SCOPED_TRACE(c.pick);
    const std::string page = Lang_GetString(kLangGameoverMessage[static_cast<size_t>(c.page)]);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(Gameover_Message(c.pick),
              std::string(kStyle) + page + "{pause}{clear}Mira!{sleep 24} &" +
                  Lang_GetString(kLangGameoverMessageAgain) + std::string(kEnd));
  }
}

// Reading the message (three pauses) fades the title out; at clear the game restarts. With a
// save of slot 0 the save is loaded first.
struct RestartCase {
  const char* name;
  bool saved;
};

class GameoverRestartTest : public GameoverTest,
                            public ::testing::WithParamInterface<RestartCase> {};

TEST_P(GameoverRestartTest, ReadingTheMessageRestartsTheGame) {
  // Save files go to a scratch folder; the restart reads the language packs from there.
  const std::filesystem::path packs = std::filesystem::absolute("locale");
  TempWorkingDir dir;
  std::filesystem::create_directory_symlink(packs, dir.dir() / "locale");
  if (GetParam().saved) {
    ASSERT_TRUE(Player_Save(0));
  }
  Die();
  RunUntil([] { return Message() != nullptr; });
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(ReadMessage(), 3);
  Frame();
  ASSERT_NE(Header(), nullptr);
  EXPECT_EQ(Header()->ready, 0);
  rt::Debug_ClearCaptured();
  const int fade = RunUntil([] { return rt::Room_Current() != ROOM_GAMEOVER; });
  EXPECT_NEAR(fade, 134, 2);
  // A restart: the world started again and the logo screen is back.
  EXPECT_TRUE(rt::Debug_CapturedContains("Engine Version: v0.6.0"));
  Frames(3);
  EXPECT_EQ(rt::Room_Current(), ROOM_LOGO);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_GAMEOVER));
  EXPECT_EQ(rt::Debug_CapturedContains("Flag loaded from"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Saves, GameoverRestartTest,
                         ::testing::Values(RestartCase{"NoSave", false},
                                           RestartCase{"Saved", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::testing
