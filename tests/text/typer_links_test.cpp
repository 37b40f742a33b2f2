// What a typer drives outside its letters through the character port (the overworld's
// characters and player) and through its face links: commands reach the port with their
// arguments, linked characters and faces talk while the typer types, and with an empty port
// every such command does nothing.

#include <limits>
#include <string>
#include <vector>

#include "tests/text/typer_fixture.h"
#include "text/character_port.h"
#include "text/face.h"

namespace hm::testing {
namespace {

// Every call the port received, as text, in order.
std::vector<std::string> g_calls;

std::string Num(double v) { return std::to_string(static_cast<int>(v)); }

CharacterPort RecordingPort() {
  CharacterPort port;
  port.set_dir = [](double id, double dir) {
    g_calls.push_back("dir " + Num(id) + " " + Num(dir));
  };
  port.set_move = [](double id, double dir, double amount) {
    g_calls.push_back("move " + Num(id) + " " + Num(dir) + " " + Num(amount));
  };
  port.set_talking = [](double id, bool talking) {
    g_calls.push_back("talking " + Num(id) + (talking ? " yes" : " no"));
  };
  port.set_player_moveable = [](double v) { g_calls.push_back("moveable " + Num(v)); };
  return port;
}

class TyperLinksTest : public TyperTest {
 protected:
  void SetUp() override {
    TyperTest::SetUp();
    g_calls.clear();
  }
  void TearDown() override {
    CharacterPort_Set({});
    TyperTest::TearDown();
  }
  static text_typer* Run(const std::string& text) {
    text_typer* t = Make("{instant true}" + text);
    Frame();
    return t;
  }
  static face* AddFace(int face_id) {
    rt::ObjectType_DeclareOnce<face>();
    face* f = rt::Instance_Create<face>(0, 0);
    if (f) f->face_id = face_id;
    return f;
  }
};

TEST_F(TyperLinksTest, CharacterCommandsReachThePort) {
  CharacterPort_Set(RecordingPort());
  Run("{char_dir 3 90}{char_move 3 180 2.5}{char_move 3 45 1}{char_move 4 270.5 1}"
      "{char_player_moveable 0}");
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"dir 3 90", "move 3 180 2", "move 4 270 1", "moveable 0"}))
      << "only the four walking directions move, a fraction cut off";
}

TEST_F(TyperLinksTest, CharacterCommandsDoNothingWithAnEmptyPort) {
  text_typer* t = Run("{char_link 2}{char_dir 3 90}{char_move 3 0 1}{char_player_moveable 1}ab");
  EXPECT_EQ(Shown(*t), "ab");
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(TyperLinksTest, LinkedCharacterTalksWhileTheTyperTypes) {
  CharacterPort_Set(RecordingPort());
  Make("{char_link 7}ab{pause}c");
  Frame();
  ASSERT_FALSE(g_calls.empty());
  EXPECT_EQ(g_calls.back(), "talking 7 yes");
  Frames(3);
  EXPECT_EQ(g_calls.back(), "talking 7 no") << "a paused typer does not talk";
}

TEST_F(TyperLinksTest, LinkedFacesTalkAndTakeTheEmotionOthersDoNot) {
  face* linked = AddFace(2);
  face* other = AddFace(5);
  ASSERT_NE(linked, nullptr);
  ASSERT_NE(other, nullptr);
  text_typer* t = Make("{face_link 2}{face_emotion 4}ab{pause}c");
  Frame();
  EXPECT_TRUE(linked->talking);
  EXPECT_EQ(linked->emotion, 4);
  EXPECT_FALSE(other->talking);
  EXPECT_EQ(other->emotion, 0);
  Frames(3);
  ASSERT_TRUE(t->_paused);
  EXPECT_FALSE(linked->talking);
}

// A pack string may give any number; an emotion no int holds is held at the int's limit.
TEST_F(TyperLinksTest, EmotionBeyondTheIntRangeStopsAtItsLimit) {
  face* linked = AddFace(2);
  ASSERT_NE(linked, nullptr);
  Make("{face_link 2}{face_emotion 1e300}ab");
  Frame();
  EXPECT_EQ(linked->emotion, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace hm::testing
