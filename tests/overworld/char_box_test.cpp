// The storage box in room_area_0: its question, and the answers Yes and No.

#include "overworld/char_box.h"

#include <gtest/gtest.h>

#include "core/flag.h"
#include "tests/overworld/field_fixture.h"
#include "text/lang.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// The tests talk to the box and follow its gra field, 1 while it asks and 0 once answered with No,
// together with the flag TEMP_TYPER_CHOICE, which carries the chosen answer. Ask ends with the
// choice on offer. After the confirm a test runs one more frame, in which the box reads the flag
// and sets it back to kCharBoxNoAnswer.
class CharBoxTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    box_ = First<char_box>();
    ASSERT_NE(box_, nullptr);
  }
  // Talks to the box and waits until its choice is offered.
  void Ask() {
    Talk(*box_);
    ASSERT_TRUE(DialogOpen());
    WaitForChoice();
  }
  // Not owned; SetUp looks it up again for each test.
  char_box* box_ = nullptr;
};

TEST_F(CharBoxTest, TheQuestionMarksBothAnswersAndSelectsIntoTmp) {
  EXPECT_EQ(CharBox_Prompt(),
            "* Use the box?&&         {choice 0}Yes         {choice 1}No"
            "{choice `TMP`}{pause}");
  // The prompt is put together from the loaded strings, so after the change only the words differ
  // and the commands stay.
  LoadStrings(1);
  EXPECT_EQ(CharBox_Prompt(),
            "* Открыть ящик?&&         {choice 0}Да         {choice 1}Нет"
            "{choice `TMP`}{pause}");
}

TEST_F(CharBoxTest, TalkingAsksWithoutTurningTheBoxAndHoldsThePlayer) {
  const double dir = box_->dir;
  Talk(*box_);
  EXPECT_EQ(box_->gra, 1);
  EXPECT_EQ(box_->dir, dir);
  EXPECT_FALSE(Player()->moveable);
  EXPECT_TRUE(DialogOpen());
  WaitForChoice();
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_TYPER_CHOICE, kCharBoxNoAnswer), kCharBoxNoAnswer);
}

TEST_F(CharBoxTest, NoClosesTheQuestionAndFreesThePlayer) {
  Ask();
  // The cursor starts on Yes, so right moves it to No.
  Frame({INPUT_RIGHT});
  Frame({INPUT_CONFIRM});
  Frame();  // the box reads the answer
  EXPECT_EQ(box_->gra, 0);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_TYPER_CHOICE), kCharBoxNoAnswer);
  EXPECT_FALSE(rt::Instance_Exists(OBJ_TEXT_TYPER));
  EXPECT_EQ(BoxScreen(), nullptr);
  // The dialog box itself needs one frame more than the answer before the player is free.
  Frame();
  EXPECT_FALSE(DialogOpen());
  EXPECT_TRUE(Player()->CanMove());
}

TEST_F(CharBoxTest, YesOpensTheBoxScreenWhichFreesThePlayerWhenItCloses) {
  Ask();
  Frame({INPUT_CONFIRM});
  Frame();
  ASSERT_NE(BoxScreen(), nullptr);
  EXPECT_EQ(BoxScreen()->box_slot, 0);
  EXPECT_EQ(Flag_GetNumber(FLAG_TEMP, TEMP_TYPER_CHOICE), kCharBoxNoAnswer);
  // As in the box screen's own tests, the screen waits for the dialog to close before it becomes
  // active.
  Frames(2);
  EXPECT_EQ(BoxScreen()->_state, UI_BOX_STATE_ACTIVE);
  EXPECT_FALSE(Player()->CanMove());
  Frame({INPUT_CANCEL});
  EXPECT_EQ(BoxScreen(), nullptr);
  EXPECT_TRUE(Player()->CanMove());
}

TEST_F(CharBoxTest, AnAnswerLeftFromAnEarlierQuestionIsNotTakenForThisOne) {
  // 0 is the number of Yes, so taking over this old value would open the screen within the frames
  // below.
  Flag_Set(FLAG_TEMP, TEMP_TYPER_CHOICE, 0);
  Talk(*box_);
  Frames(5);
  EXPECT_EQ(box_->gra, 1);
  EXPECT_EQ(BoxScreen(), nullptr);
  EXPECT_TRUE(DialogOpen());
}

}  // namespace
}  // namespace hm::testing
