#pragma once
// A drawn game with the text layer registered, the world launched into the logo room and the
// English pack's strings and fonts loaded (once per test program, see shared_pack_fixture.h):
// what the dialog and caption tests stand on.

#include "tests/core/screen_fixture.h"
#include "tests/text/shared_pack_fixture.h"
#include "text/lang.h"
#include "text/text_module.h"

namespace hm::testing {

class TextScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Text_Register();
    LaunchToLogo();
    ASSERT_TRUE(SharedEnglishPack::Take(PackParts::kStringsAndFonts));
  }
  // The pack is parked before the world's end could free it.
  void TearDown() override {
    SharedEnglishPack::Park();
    ScreenTest::TearDown();
  }
};

}  // namespace hm::testing
