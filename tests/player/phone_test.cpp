// The phone book and its contacts: places, compaction, names and calls.

#include "player/phone.h"

#include <gtest/gtest.h>

#include "core/flag.h"
#include "player/phone_zundra.h"
#include "runtime/objects/instances.h"
#include "tests/player/item_fixture.h"
#include "text/lang_keys.h"

namespace hm::testing {
namespace {

// Runs the phone book on the item fixture, whose new game starts it empty. Contacts sit in static
// flags from STATIC_PHONE_0 on, one per place and packed to the front, while names and calls go
// through an instance that has to be gone afterwards.
class PhoneTest : public ItemTest {};

TEST_F(PhoneTest, ANewGameHasNoContacts) {
  EXPECT_EQ(Phone_GetNumber(), 0);
  EXPECT_EQ(Phone_Get(0), -1);
  EXPECT_TRUE(Phone_IsValid(OBJ_PHONE));
  EXPECT_TRUE(Phone_IsValid(OBJ_PHONE_ZUNDRA));
  EXPECT_FALSE(Phone_IsValid(OBJ_ITEM_PIE));  // an item is no contact
  EXPECT_FALSE(Phone_IsValid(0));
}

TEST_F(PhoneTest, ContactsArePackedToTheFrontAndTheBookHoldsEight) {
  for (int i = 0; i < kPhoneSlotCount; ++i) ASSERT_TRUE(Phone_Add(OBJ_PHONE_ZUNDRA)) << i;
  EXPECT_FALSE(Phone_Add(OBJ_PHONE));
  EXPECT_TRUE(Phone_Set(3, OBJ_PHONE));
  // The rest moves up by one: the contact set at place 3 is now at 2, and place 7 is empty.
  EXPECT_TRUE(Phone_Remove(0));
  EXPECT_EQ(Phone_GetNumber(), 7);
  EXPECT_EQ(Phone_Get(2), OBJ_PHONE);
  EXPECT_EQ(Phone_Get(7), -1);
  EXPECT_EQ(Flag_GetNumber(FLAG_STATIC, STATIC_PHONE_0 + 2), OBJ_PHONE);
  EXPECT_FALSE(Phone_Remove(7));
  EXPECT_FALSE(Phone_Set(8, OBJ_PHONE));
  EXPECT_FALSE(Phone_Set(0, OBJ_ITEM_PIE));
  EXPECT_EQ(Phone_Get(8), -1);

  // Leaves six contacts in places 0 to 5. The flag then written for place 7 has a gap at 6 before
  // it, which Phone_Update closes.
  EXPECT_TRUE(Phone_Remove(5));
  Flag_Set(FLAG_STATIC, STATIC_PHONE_0 + 7, OBJ_PHONE);  // behind a gap
  EXPECT_TRUE(Phone_Update());
  EXPECT_EQ(Phone_Get(6), OBJ_PHONE);
  EXPECT_EQ(Phone_Get(7), -1);
  EXPECT_EQ(Phone_GetNumber(), 7);
}

TEST_F(PhoneTest, NamesComeFromATransientInstance) {
  EXPECT_EQ(Phone_GetName(OBJ_PHONE), "Phone");
  EXPECT_EQ(Phone_GetName(OBJ_PHONE_ZUNDRA), "Zundra's Phone");
  EXPECT_EQ(Phone_GetName(OBJ_ITEM_PIE), "");
  EXPECT_EQ(rt::Instance_Count(OBJ_PHONE), 0);
  // The name follows the pack loaded at the time of the call.
  LoadPack(1);
  EXPECT_EQ(Phone_GetName(OBJ_PHONE_ZUNDRA), "Телефон Зундры");
}

TEST_F(PhoneTest, ACallSaysItsThreePagesAndEndsGone) {
  // The place is only checked for its range: place 3 of an empty book is a call.
  EXPECT_TRUE(Phone_CallEvent(OBJ_PHONE_ZUNDRA, PHONE_EVENT_CALL, 3));
  EXPECT_EQ(rt::Instance_Count(OBJ_PHONE), 0);
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], Lang_GetString(kLangPhoneZundraCall));
  // The marker separates pages, so the count starts at 1: two markers make three pages.
  size_t pages = 1;
  for (size_t at = said[0].find("{clear}"); at != std::string::npos;
       at = said[0].find("{clear}", at + 1)) {
    ++pages;
  }
  EXPECT_EQ(pages, 3u);
}

TEST_F(PhoneTest, ACallIsRefusedForAPlaceOutOfRangeOrAnInvalidType) {
  EXPECT_FALSE(Phone_CallEvent(OBJ_PHONE_ZUNDRA, PHONE_EVENT_CALL, 8));
  EXPECT_FALSE(Phone_CallEvent(OBJ_PHONE_ZUNDRA, PHONE_EVENT_CALL, -2));
  EXPECT_FALSE(Phone_CallEvent(OBJ_ITEM_PIE, PHONE_EVENT_CALL));
  // True means only that the type and the place were accepted, not that the contact answered.
  EXPECT_TRUE(Phone_CallEvent(OBJ_PHONE, PHONE_EVENT_CALL));  // the base says nothing
  EXPECT_TRUE(Phone_CallEvent(OBJ_PHONE_ZUNDRA, 5));          // no such event: nothing, gone
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(rt::Instance_Count(OBJ_PHONE), 0);
}

}  // namespace
}  // namespace hm::testing
