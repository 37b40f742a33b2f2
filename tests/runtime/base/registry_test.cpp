// Names and numbers of registered things, and lookups by name that allocate nothing.

#include "runtime/base/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "runtime/base/function.h"

namespace {
// Counts allocations while a test asks it to; this test program is the only one that does.
bool g_counting = false;
int g_allocations = 0;
}  // namespace

// GCC takes free() in a replaced operator delete for a mismatch; here new is malloc() too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace rt {
namespace {

// Names longer than a string's inline buffer, so building one would allocate.
constexpr std::string_view kLongName = "spr_battle_bullet_bone_vertical_long";
constexpr std::string_view kOtherName = "spr_battle_bullet_bone_horizontal_long";

TEST(RegistryTest, NumbersFollowRegistrationAndSurviveReplacement) {
  Registry<int> r;
  EXPECT_EQ(r.Add(kLongName, std::make_unique<int>(1)), 0);
  EXPECT_EQ(r.Add(kOtherName, std::make_unique<int>(2)), 1);
  EXPECT_EQ(r.Add(kLongName, std::make_unique<int>(3)), 0);  // replaced, same number
  EXPECT_EQ(*r.Get(0), 3);
  EXPECT_EQ(r.Name(1), kOtherName);
  EXPECT_EQ(r.Count(), 2);
  r.Remove(0);
  EXPECT_FALSE(r.Valid(0));
  EXPECT_EQ(r.Find(kLongName), 0);  // the number stays reserved
  EXPECT_EQ(r.Get(kLongName), nullptr);
  EXPECT_EQ(r.Find("spr_missing"), -1);
  EXPECT_EQ(r.Name(7), "");
}

// A view into a longer text (a name read from a file, say) finds exactly its own characters.
TEST(RegistryTest, FindsByAViewIntoLongerText) {
  Registry<int> r;
  r.Add("spr_bone", std::make_unique<int>(1));
  const std::string text = "spr_bone_long,spr_bone";
  EXPECT_EQ(r.Find(std::string_view(text).substr(0, 8)), 0);
  EXPECT_EQ(r.Find(std::string_view(text).substr(0, 13)), -1);
}

TEST(RegistryTest, LookupsByNameAllocateNothing) {
  Registry<int> r;
  r.Add(kLongName, std::make_unique<int>(1));
  Function_Register(kLongName, [](std::span<const Value>) { return Value(); });
  g_allocations = 0;
  g_counting = true;
  const int found = r.Find(kLongName);
  const int missing = r.Find(kOtherName);
  const bool exists = Function_Exists(kLongName);
  g_counting = false;
  EXPECT_EQ(found, 0);
  EXPECT_EQ(missing, -1);
  EXPECT_TRUE(exists);
  EXPECT_EQ(g_allocations, 0);
}

}  // namespace
}  // namespace rt
