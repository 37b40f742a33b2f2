// The boss's texts as both packs ship them: every step has its speech, each with the page and
// pose layout its step asks for, in his voice and lettering, and every page fits his bubble.

#include "boss/boss_speech.h"

#include <string>
#include <vector>

#include "boss/boss_variant.h"
#include "tests/boss/boss_enemy_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

constexpr std::string_view kOpening = "{voice 3}{font 3}";
constexpr std::string_view kPageBreak = "{pause}{clear}";
constexpr std::string_view kSlowLine = "{voice 5}{font 2}{skippable false}{speed 5}";
// The text area of the bubble's template 5.
constexpr double kBubbleWidth = 190;
constexpr size_t kBubbleLines = 3;

// The poses of each step's pages: pages split by ';', the poses of a page by ' ', '-' none.
constexpr const char* kPoses[kBossSpeechSteps] = {
    "2;3",   "1",         "-;3",   "2;0",     "0",     "2",   "-;-",   "-;4",    "-",   "-;3",
    "-",     "-",         "-;-;-", "2 3;0;4", "-;2 7", "2 9", "9 8;0", "2;5",    "-",   "-",
    "2;3;0", "-",         "2",     "5",       "-",     "-",   "2",     "2;5",    "-;9", "3;5",
    "2;9 5", "9;2;4;-;5", "0;3",   "3;2;4",   "2;4",   "-",   "-;2",   "-;-;-;-"};

std::vector<std::string> Split(std::string_view text, std::string_view by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(by, from)) != std::string_view::npos; from = at + by.size()) {
    parts.emplace_back(text.substr(from, at - from));
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

// The commands of a piece of typer string, in order, without their braces.
std::vector<std::string> Commands(const std::string& text) {
  std::vector<std::string> found;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    found.push_back(text.substr(open + 1, close - open - 1));
  }
  return found;
}

std::string PosesOf(const std::string& page) {
  std::string poses;
  for (const std::string& c : Commands(page)) {
    if (c.rfind("murrik ", 0) == 0) poses += (poses.empty() ? "" : " ") + c.substr(7);
  }
  return poses.empty() ? "-" : poses;
}

// The commands of a page other than poses and phrase pauses.
std::vector<std::string> OtherCommands(const std::string& page) {
  std::vector<std::string> found;
  for (const std::string& c : Commands(page)) {
    if (c.rfind("murrik ", 0) != 0 && c != "sleep 20") found.push_back(c);
  }
  return found;
}

// The letters of a piece of typer string: commands and line breaks taken out.
std::string Letters(const std::string& text) {
  std::string letters;
  int depth = 0;
  for (char c : text) {
    if (c == '{') ++depth;
    if (depth == 0 && c != '&') letters += c;
    if (c == '}') --depth;
  }
  return letters;
}

struct SpeechCase {
  std::string name;
  int language;
  int step;
  std::string key;
};

std::vector<SpeechCase> AllSpeeches() {
  std::vector<SpeechCase> cases;
  for (int language : {kEnglish, kRussian}) {
    const std::string lang = language == kEnglish ? "english" : "russian";
    for (int step = 0; step < kBossSpeechSteps; ++step) {
      if (step != kBossStepWeapon) {
        cases.push_back(
            {lang + "_step_" + std::to_string(step), language, step, LangKey_BossSpeech(step)});
        continue;
      }
      for (std::string_view key : {kLangBossSpeechWeapon.knife, kLangBossSpeechWeapon.shoes,
                                   kLangBossSpeechWeapon.glove, kLangBossSpeechWeapon.notebook}) {
        cases.push_back({lang + "_" + std::string(key.substr(key.rfind('.') + 1)) + "_step_16",
                         language, step, std::string(key)});
      }
    }
  }
  return cases;
}

class BossSpeechTest : public BossEnemyTest, public ::testing::WithParamInterface<SpeechCase> {
 protected:
  void SetUp() override {
    BossEnemyTest::SetUp();
    LoadPack(GetParam().language);
  }
  // How wide the page is typed in his lettering (as his bubble types it).
  static double TypedWidth(const std::string& page) {
    auto* typer = rt::Instance_Create<text_typer>(0, 0);
    typer->text = "{shadow false}{speed 2}{font 2}" + std::string(kOpening) + "{instant true}" +
                  page + "{pause}";
    rt::Instance_UserEvent(typer, kTyperEventTypeNow);
    const double width = typer->width;
    rt::Instance_Destroy(typer);
    return width;
  }
};

TEST_P(BossSpeechTest, HasThePagesAndPosesOfItsStepAndFitsTheBubble) {
  const SpeechCase& c = GetParam();
  ASSERT_TRUE(Lang_IsStringExists(c.key));
  const std::string text = Lang_GetString(c.key);
  ASSERT_EQ(text.rfind(kOpening, 0), 0u) << text;
  const std::vector<std::string> pages = Split(text.substr(kOpening.size()), kPageBreak);
  const std::vector<std::string> poses = Split(kPoses[c.step], ";");
  ASSERT_EQ(pages.size(), poses.size()) << text;
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1) + ": " + pages[p]);
    EXPECT_EQ(PosesOf(pages[p]), poses[p]);

    std::vector<std::string> expected;
    if (c.step == 12 && p == 1) expected = {"voice 4"};
    if (c.step == 17 && p == 1) expected = {"voice 5", "font 2", "skippable false", "speed 5"};
    EXPECT_EQ(OtherCommands(pages[p]), expected);
    if (c.step == 12 && p == 1) {
      // The quoted woman starts in the middle of the page.
      const size_t quote = pages[p].find("{voice 4}");
      EXPECT_FALSE(Letters(pages[p].substr(0, quote)).empty());
      EXPECT_FALSE(Letters(pages[p].substr(quote)).empty());
    }
    if (c.step == 17 && p == 1) {
      EXPECT_EQ(pages[p].rfind("{murrik 5}" + std::string(kSlowLine), 0), 0u);
    }

    EXPECT_LE(Split(pages[p], "&").size(), kBubbleLines);
    EXPECT_LE(TypedWidth(pages[p]), kBubbleWidth);
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, BossSpeechTest, ::testing::ValuesIn(AllSpeeches()),
                         [](const ::testing::TestParamInfo<SpeechCase>& info) {
                           return info.param.name;
                         });

using BossPackPairTest = BossEnemyTest;

// The Russian texts differ from the English only in wording and line breaks: the same
// commands in the same order, phrase pauses included, so both speak at the same pace.
TEST_F(BossPackPairTest, RussianTextsHaveTheCommandsOfTheEnglish) {
  std::vector<std::string> keys = {std::string(kLangBossCheck), std::string(kLangBossFleeReply)};
  for (const SpeechCase& c : AllSpeeches()) {
    if (c.language == kEnglish) keys.push_back(c.key);
  }
  std::vector<std::vector<std::string>> english;
  LoadPack(kEnglish);
  for (const std::string& key : keys) english.push_back(Commands(Lang_GetString(key)));
  LoadPack(kRussian);
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(Commands(Lang_GetString(keys[i])), english[i]) << keys[i];
  }
}

struct PackCase {
  const char* name;
  int language;
  const char *atk, *def;
};

class BossPackTextTest : public BossEnemyTest, public ::testing::WithParamInterface<PackCase> {};

// Three lines, a pause after the first two; the first gives his ATK and DEF. His answer to a
// flight is in his voice and lettering. No step beyond the speeches says anything.
TEST_P(BossPackTextTest, CheckTextAndFlightReply) {
  LoadPack(GetParam().language);
  const std::vector<std::string> lines = Split(BossSpeech_CheckText(), "&");
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(lines[i].ends_with("{sleep 20}")) << lines[i];
  }
  EXPECT_EQ(lines[2].find('{'), std::string::npos);
  EXPECT_NE(lines[0].find(std::string(GetParam().atk) + " 1"), std::string::npos);
  EXPECT_NE(lines[0].find(std::string(GetParam().def) + " 1"), std::string::npos);
  EXPECT_EQ(BossSpeech_FleeReply().rfind(kOpening, 0), 0u);
  EXPECT_EQ(BossSpeech_Text(kBossStepEnding), "");
  EXPECT_EQ(BossSpeech_Text(-1), "");
}

INSTANTIATE_TEST_SUITE_P(Packs, BossPackTextTest,
                         ::testing::Values(PackCase{"english", kEnglish, "ATK", "DEF"},
                                           PackCase{"russian", kRussian, "АТК", "ЗАЩ"}),
                         [](const ::testing::TestParamInfo<PackCase>& info) {
                           return std::string(info.param.name);
                         });

// Which step is said when: step 0 always, step 1 only after damage, the rest after any FIGHT;
// the Russian speeches 33 and 34 sit higher in the newer variant.
TEST(BossSpeechRuleTest, WhenEachStepIsSaidAndWhere) {
  EXPECT_TRUE(BossSpeech_IsDue(0, false, -1));
  EXPECT_FALSE(BossSpeech_IsDue(1, true, -1));
  EXPECT_FALSE(BossSpeech_IsDue(1, true, 0));
  EXPECT_TRUE(BossSpeech_IsDue(1, true, 1));
  EXPECT_FALSE(BossSpeech_IsDue(1, false, 5));
  EXPECT_TRUE(BossSpeech_IsDue(2, true, -1));
  EXPECT_FALSE(BossSpeech_IsDue(20, false, 5));
  EXPECT_TRUE(BossSpeech_IsDue(37, true, -1));
  EXPECT_FALSE(BossSpeech_IsDue(38, true, 5));

  EXPECT_EQ(BossSpeech_BubbleDy(BossVariant_Newer(), 33, true), 80);
  EXPECT_EQ(BossSpeech_BubbleDy(BossVariant_Newer(), 34, true), 80);
  EXPECT_EQ(BossSpeech_BubbleDy(BossVariant_Vanilla(), 34, true), 95);
  EXPECT_EQ(BossSpeech_BubbleDy(BossVariant_Newer(), 33, false), 95);
  EXPECT_EQ(BossSpeech_BubbleDy(BossVariant_Newer(), 35, true), 95);
}

}  // namespace
}  // namespace hm::testing
