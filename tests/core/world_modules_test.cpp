// Modules of higher layers run at their places in the world's start-up and release order.

#include "core/world_modules.h"

#include <string>
#include <vector>

#include "core/flag_slots.h"
#include "tests/core/core_fixture.h"

namespace hm::testing {
namespace {

// The callbacks capture nothing and write to this one log. It outlives each test, so SetUp empties
// it.
std::vector<std::string> g_calls;

class WorldModulesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    g_calls.clear();
    World_SetModule(
        WorldModule::kLang, [] { g_calls.push_back("lang init"); },
        [] { g_calls.push_back("lang uninit"); });
    World_SetModule(
        WorldModule::kEncounter, [] { g_calls.push_back("encounter init"); },
        [] { g_calls.push_back("encounter uninit"); });
    World_SetModule(
        WorldModule::kDialog, [] { g_calls.push_back("dialog init"); },
        [] { g_calls.push_back("dialog uninit"); });
    World_SetModule(
        WorldModule::kDemo, [] { g_calls.push_back("demo init"); },
        [] { g_calls.push_back("demo uninit"); });
    // The entry holds the name so that the order shows in the text: it reads "inventory, name
    // BRISO" only if the name is stored before the callback runs.
    World_SetStartingInventory([] {
      // Runs inside Flag_Init, after the defaults were written.
      g_calls.push_back("inventory, name " +
                        rt::Value_ToString(Flag_Get(FLAG_STATIC, STATIC_NAME, "")));
    });
  }
  void TearDown() override {
    // Walks the enum by number, which needs its values to run from 0 up to kCount without gaps.
    // The registrations are not held by the fixture, so they have to be cleared here.
    for (int m = 0; m < static_cast<int>(WorldModule::kCount); ++m) {
      World_SetModule(static_cast<WorldModule>(m), nullptr, nullptr);
    }
    World_SetStartingInventory(nullptr);
    CoreTest::TearDown();
  }
};

TEST_F(WorldModulesTest, HandedOverModulesRunInTheStartAndReleaseOrder) {
  Launch();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"lang init", "inventory, name BRISO",
                                               "encounter init", "dialog init", "demo init"}));
  g_calls.clear();
  rt::Game_Shutdown();
  // Not a plain reversal of the start: dialog, encounter and lang go backwards, but demo, started
  // last, is also released last.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"dialog uninit", "encounter uninit", "lang uninit",
                                               "demo uninit"}));
}

TEST_F(WorldModulesTest, ModulesNeverHandedOverAreSkipped) {
  // Replaces the pair set in SetUp. Of the five start entries, lang, inventory, encounter and demo
  // remain, hence 4.
  World_SetModule(WorldModule::kDialog, nullptr, nullptr);
  Launch();
  EXPECT_EQ(g_calls.size(), 4u);
  EXPECT_EQ(World_GetService(WorldService::kClosedCaptions), -1);
}

}  // namespace
}  // namespace hm::testing
