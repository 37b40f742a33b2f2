// When letters appear: speed, sleeps, free characters, pauses, skipping and instant text.

#include <ostream>
#include <string>
#include <vector>

#include "tests/text/typer_fixture.h"

namespace hm::testing {
namespace {

// Checks in which frame each letter appears and what confirm, cancel and the text's own commands
// do to that rhythm. The parameterized cases run LetterFrames on a text and compare the whole list
// of frames. The other tests step frames by hand, since a button counts only in the frame it is
// passed to. Sound is checked by counting playbacks between a mark and a later probe, so the mark
// has to be taken just before the frames in question.
class TyperTimingTest : public TyperTest {
 protected:
  // The frame (counted from 1 after creation) in which each letter appeared.
  static std::vector<int> LetterFrames(text_typer* t, int frames) {
    // The letter list is compared with the result after each frame, so letters placed together get
    // the same frame number. This works only for texts whose list never shrinks, so not for ones
    // with {clear} or {end}.
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
      Frame();
      while (out.size() < t->_list_inst.size()) out.push_back(f);
    }
    return out;
  }
};

struct TimingCase {
  // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores, and it must be unique.
  const char* name;
  const char* text;
  std::vector<int> frames;
};
// Named in test output instead of as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class TypingTiming : public TyperTimingTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TypingTiming, LettersAppearInTheseFrames) {
  text_typer* t = Make(GetParam().text);
  // Thirty frames reach well past the latest expected letter, in frame 15, so a surplus letter
  // would make the list too long and fail.
  EXPECT_EQ(LetterFrames(t, 30), GetParam().frames) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTiming,
    ::testing::Values(
        // Speed 0 places a letter every frame, speed S every S + 1 frames.
        TimingCase{"SpeedZeroEveryFrame", "abc", {1, 2, 3}},
        TimingCase{"SpeedTwoEveryThirdFrame", "{speed 2}abc", {1, 4, 7}},
        // Two frames of delay, the frame that reads the sleep, ten of sleep: 14 apart.
        TimingCase{"SleepAfterTheDelay", "{speed 2}a{sleep 10}b", {1, 15}},
        // Spaces, line breaks and commands take no frame of their own.
        TimingCase{"SpaceTakesNoFrame", "a b", {1, 2}},
        TimingCase{"LineBreaksTakeNoFrame", "a&&b", {1, 2}},
        TimingCase{"WideSpaceAndCommandTakeNoFrame", "a\xE3\x80\x80{color `red`}b", {1, 2}},
        // Without space skipping a space is typed like a letter (it makes no letter).
        TimingCase{"SpaceTypedWithoutSkipping", "{skip_space false}a b", {1, 3}},
        // An escaped character is one letter.
        TimingCase{"EscapedCharactersAreLetters", "\\{\\&", {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TyperTimingTest, ConfirmWhileTypingDoesNothing) {
  text_typer* t = Make("{speed 3}abcdef");
  Frame();
  Frame({INPUT_CONFIRM});
  // Five frames have now run. At speed 3 letters come in frames 1 and 5, hence two of them.
  Frames(3);
  EXPECT_EQ(t->_list_inst.size(), 2u);
  EXPECT_FALSE(t->_skipping);
}

TEST_F(TyperTimingTest, PauseWaitsForConfirmAndTypingGoesOnInThatFrame) {
  text_typer* t = Make("ab{pause}cd");
  // Far more frames than two letters need, so the pause is shown to hold by itself.
  Frames(10);
  EXPECT_EQ(Shown(*t), "ab");
  EXPECT_TRUE(t->_paused);
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Shown(*t), "abc");
  Frame();
  EXPECT_EQ(Shown(*t), "abcd");
  EXPECT_TRUE(Typer_IsFinished(*t));
}

TEST_F(TyperTimingTest, CancelSkipsSilentlyToThePauseThenTheNextPageTypesAtSpeed) {
  text_typer* t = Make("{speed 2}abc&def{pause}ghi");
  const int voice = rt::Sound_Find("snd_text_voice_default");
  // One frame places the whole page despite speed 2. Skipping ends at the pause, or the next page
  // would be rushed through as well.
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Shown(*t), "abcdef");
  EXPECT_TRUE(t->_paused);
  EXPECT_FALSE(t->_skipping);
  EXPECT_FALSE(rt::Audio_IsPlaying(voice));
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Shown(*t), "abcdefg");
  EXPECT_TRUE(rt::Audio_IsPlaying(voice));
  // Confirm placed "g" in its own frame. At speed 2 the next letter is three frames later, so two
  // frames add nothing and the third brings "h".
  Frames(2);
  EXPECT_EQ(Shown(*t), "abcdefg");
  Frame();
  EXPECT_EQ(Shown(*t), "abcdefgh");
}

TEST_F(TyperTimingTest, CancelIgnoredWhenNotSkippableAndSleepIgnoredWhileSkipping) {
  text_typer* ignored = Make("{skippable false}{speed 5}abc");
  Frame();
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Shown(*ignored), "a");

  // The first typer is still there and also gets the next cancel, but it cannot be skipped.
  text_typer* t = Make("{speed 5}a{sleep 30}b{pause}");
  Frame();
  Frame({INPUT_CANCEL});
  EXPECT_EQ(Shown(*t), "ab");
  EXPECT_EQ(t->_sleep, 0);
}

TEST_F(TyperTimingTest, InstantPlacesEachPageAtOnceAndStaysOnAcrossPauses) {
  text_typer* t = Make("{instant true}{speed 4}abc{pause}def{pause}g");
  // The mark comes before the first frame, so the count at the end covers all three pages.
  const int mark = PlaybackMark();
  Frame();
  EXPECT_EQ(Shown(*t), "abc");
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Shown(*t), "abcdef");
  Frame({INPUT_CONFIRM});
  EXPECT_EQ(Shown(*t), "abcdefg");
  EXPECT_EQ(PlaybacksSince(mark), 0) << "instant text is silent";
}

TEST_F(TyperTimingTest, ConfirmAndCancelInOneFrameWhilePausedUnpauseAndSkip) {
  text_typer* t = Make("ab{pause}{speed 3}cdef{pause}gh");
  Frames(3);
  ASSERT_TRUE(t->_paused);
  // Confirm has to take effect before the skip within this frame: the pause is left, "cdef"
  // appears despite speed 3, and the second pause holds back "gh".
  Frame({INPUT_CONFIRM, INPUT_CANCEL});
  EXPECT_EQ(Shown(*t), "abcdef");
  EXPECT_TRUE(t->_paused);
}

TEST_F(TyperTimingTest, TypeNowRunsTheFrameProcessingAtOnce) {
  text_typer* t = Make("{instant true}hello");
  // No frame is run here, so the letters can only come from this call.
  Typer_TypeNow(t);
  EXPECT_EQ(Shown(*t), "hello");
}

TEST_F(TyperTimingTest, EndDestroysTheTyperWithItsLettersAndReadsNothingAfter) {
  text_typer* t = Make("ab{end}cd");
  const int id = t->id();
  Frames(2);
  // Ids are copied while the typer lives. The next frame reads {end}, after which t must not be
  // used.
  const std::vector<int> letters = t->_list_inst;
  ASSERT_EQ(letters.size(), 2u);
  Frame();
  EXPECT_EQ(rt::Instance_Find(id), nullptr);
  for (int letter : letters) EXPECT_EQ(rt::Instance_Find(letter), nullptr);

  text_typer* stays = Make("ab");
  Frames(5);
  EXPECT_TRUE(stays->alive()) << "a text without end is never destroyed by the typer";
}

TEST_F(TyperTimingTest, VoiceRestartsPerLetterAtMostOneBlipAFrame) {
  const int voice = rt::Sound_Find("snd_text_voice_default");
  text_typer* t = Make("abcd");
  int mark = PlaybackMark();
  Frames(3);
  EXPECT_EQ(PlaybacksSince(mark), 3);
  // Three blips were started but only one is still playing, so each new one replaced the last.
  EXPECT_EQ(rt::Audio_StopSound(voice), 1) << "the previous copy is stopped";

  // The first typer still has "d" to type, so both typers sound in the coming frame: four letters
  // in all, but two blips.
  t->_char_per_frame = 3;
  text_typer* burst = Make("efgh");
  burst->_char_per_frame = 3;
  mark = PlaybackMark();
  Frame();
  EXPECT_EQ(burst->_list_inst.size(), 3u);
  EXPECT_EQ(PlaybacksSince(mark), 2) << "one blip per typer per frame";
}

TEST_F(TyperTimingTest, VoiceGroupsAndFixedEntries) {
  const int typer_voice = rt::Sound_Find("snd_text_voice_typer");
  Make("{voice 1}a");
  Frame();
  EXPECT_TRUE(rt::Audio_IsPlaying(typer_voice));
  // Silences the first typer's voice. Its text is finished, so it adds nothing to the count below.
  rt::Audio_StopAll();
  const int mark = PlaybackMark();
  Make("{voice -1}a{voice 2}b");
  Frames(2);
  EXPECT_EQ(PlaybacksSince(mark), 0) << "voice -1 and the empty group are silent";
}

}  // namespace
}  // namespace hm::testing
