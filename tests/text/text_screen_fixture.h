#pragma once
// A drawn game with the text layer registered, the world launched into the logo room and the
// English pack's strings and fonts loaded: what the dialog and caption tests stand on.

#include "tests/core/screen_fixture.h"
#include "text/lang.h"
#include "text/text_module.h"

namespace hm::testing {

class TextScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Text_Register();
    LaunchToLogo();
    ASSERT_TRUE(Lang_LoadList());
    ASSERT_TRUE(Lang_LoadString(0));
    ASSERT_TRUE(Lang_LoadFont(0));
  }
};

}  // namespace hm::testing
