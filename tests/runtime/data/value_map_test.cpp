/*
 * Checks that a map of numbers, booleans and strings survives being written as one line of JSON
 * and read back, and that bad text is refused without side effects. Values are compared through a
 * helper stricter than plain equality. The fixture empties the captured debug output, which the
 * tests then use to tell silent success from reported failure.
 */
#include "runtime/data/value_map.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/base/debug.h"

namespace {

using rt::MapKey;
using rt::Value;
using rt::ValueMap;

// Kind and bits must both survive: 0.0 == -0.0 and NaN != NaN would hide faults.
bool SameValue(const Value& a, const Value& b) {
  // Comparing the kinds first also guarantees that b holds a double when a does, so the std::get
  // below cannot throw.
  if (a.index() != b.index()) return false;
  if (const double* d = std::get_if<double>(&a)) {
    return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
  }
  return a == b;
}

class ValueMapTest : public ::testing::Test {
 protected:
  // Captured messages outlive a single test, so they are cleared here, or the check for no output
  // could see an earlier test's lines.
  void SetUp() override {
    rt::Debug_SetEcho(false);
    rt::Debug_ClearCaptured();
  }
};

TEST_F(ValueMapTest, TrickyValuesRoundTripExactly) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Several strings imitate the encoding itself: "12" must not return as a number, and text that
  // looks like a bits or base64 object must return as plain text.
  const Value values[] = {
      0.0,
      -0.0,
      -1.0,
      12.0,
      0.1 + 0.2,
      -123.456,
      1e300,
      -1.7976931348623157e308,
      5e-324,
      9007199254740993.0,  // rounds to 2^53: an integer beyond 32 bits
      4294967295.0,
      kInf,
      -kInf,
      std::numeric_limits<double>::quiet_NaN(),
      std::bit_cast<double>(uint64_t{0xFFF0000000000123}),  // NaN with a payload
      true,
      false,
      std::string(),
      std::string("BRISO"),
      std::string("12"),
      std::string("quote \" backslash \\ brace {0:1} [[1,2]] comma , colon :"),
      std::string("new\nline\r\ttab"),
      std::string("nul\0byte", 8),
      std::string("\xD0\x9C\xD1\x83\xD1\x80\xD1\x80\xD0\xB8\xD0\xBA \xF0\x9F\x92\x80"),
      std::string("bad utf-8 \xff\xfe \xC0\xAF \xED\xA0\x80"),
      std::string("{\"bits\":\"0000000000000000\"}"),
      std::string("{\"base64\":\"Zg==\"}"),
  };
  ValueMap map;
  // Keys count up from 0.0 in array order, so -0.0, the second value, sits at key 1.0, where the
  // sign check below looks for it.
  double slot = 0;
  for (const Value& value : values) map[slot++] = value;
  map[-3.5] = 1.0;
  map[1e20] = std::string("large key");
  map[kInf] = std::string("infinite key");
  // The string "0" and the number 0 are different keys; if they merged, the size comparison would
  // fail.
  map[std::string("0")] = std::string("string key apart from number key 0");
  map[std::string("\xff\n")] = 2.0;
  map[std::string()] = 3.0;

  const std::string line = rt::Map_Serialize(map);
  EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
  EXPECT_EQ(line.find('\r'), std::string::npos);

  const std::optional<ValueMap> back = rt::Map_Deserialize(line);
  ASSERT_TRUE(back.has_value()) << line;
  ASSERT_EQ(back->size(), map.size());
  for (const auto& [key, value] : map) {
    const auto found = back->find(key);
    ASSERT_NE(found, back->end()) << testing::PrintToString(key);
    EXPECT_TRUE(SameValue(found->second, value)) << testing::PrintToString(key) << " in " << line;
  }
  EXPECT_TRUE(std::signbit(std::get<double>(back->at(1.0)))) << "-0.0 keeps its sign";
  EXPECT_TRUE(rt::Debug_Captured().empty());
  EXPECT_EQ(rt::Map_Serialize(*back), line) << "serialising is stable";
}

TEST_F(ValueMapTest, TextIsReadableJson) {
  // Whole doubles are written with ".0", and the number keys come before the string key.
  const ValueMap map = {{0.0, std::string("BRISO")}, {3.0, 64.0}, {std::string("k"), -0.5}};
  EXPECT_EQ(rt::Map_Serialize(map), R"([[0.0,"BRISO"],[3.0,64.0],["k",-0.5]])");
  EXPECT_EQ(rt::Map_Serialize({}), "[]");
  // Hand-written whole numbers are numbers too.
  const std::optional<ValueMap> typed = rt::Map_Deserialize(R"([[1, 12], [2, "12"]])");
  ASSERT_TRUE(typed.has_value());
  EXPECT_TRUE(SameValue(typed->at(1.0), 12.0));
  EXPECT_TRUE(SameValue(typed->at(2.0), std::string("12")));
}

TEST_F(ValueMapTest, MalformedTextFailsAndLeavesTheMapUntouched) {
  // Beyond broken syntax, these cover valid JSON of the wrong shape, duplicate keys, a NaN key,
  // which could never be looked up because NaN differs from itself, and raw bytes that are not
  // UTF-8. The last one passes its length of 8 so that the trailing NUL is part of the text.
  const std::string malformed[] = {
      "",
      "garbage",
      "{\"0\":1}",
      "[[0,1]",
      "[[0,1]] extra",
      "[0,1]",
      "[[0]]",
      "[[0,1,2]]",
      "[[true,1]]",
      "[[null,1]]",
      "[[0,null]]",
      "[[0,[1]]]",
      "[[[0],1]]",
      "[[0,1],[0,2]]",
      "[[\"a\",1],[\"a\",1]]",
      "[[0,{}]]",
      "[[0,{\"bits\":\"7ff\"}]]",
      "[[0,{\"bits\":\"7ff000000000000g\"}]]",
      "[[0,{\"bits\":7}]]",
      "[[0,{\"bits\":\"7ff0000000000000\",\"x\":1}]]",
      "[[{\"bits\":\"7ff8000000000000\"},1]]",
      "[[0,{\"base64\":\"Zg=\"}]]",
      "[[0,{\"other\":\"Zg==\"}]]",
      "[[0,\"\xff\"]]",
      std::string("[[0,1]]\0", 8),
  };
  for (const std::string& text : malformed) {
    // A fresh map for each text shows that a failed read keeps the old entry rather than clearing
    // or partly filling it.
    ValueMap map = {{7.0, std::string("kept")}};
    rt::Debug_ClearCaptured();
    EXPECT_FALSE(rt::Map_Deserialize(text, map)) << text;
    EXPECT_FALSE(rt::Map_Deserialize(text).has_value()) << text;
    ASSERT_EQ(map.size(), 1u) << text;
    EXPECT_EQ(map.at(7.0), Value(std::string("kept"))) << text;
    // Both overloads ran since the clear, and each reports its failure once, hence two.
    EXPECT_EQ(rt::Debug_Captured().size(), 2u) << "one line per attempt: " << text;
  }
}

TEST_F(ValueMapTest, SuccessReplacesTheWholeMap) {
  ValueMap map = {{1.0, 1.0}, {2.0, 2.0}};
  // Key 1.0 must vanish and key 2.0 must change from number to string, so reading replaces the map
  // instead of merging into it.
  ASSERT_TRUE(rt::Map_Deserialize(R"([[2.0,"two"]])", map));
  EXPECT_EQ(map, (ValueMap{{2.0, std::string("two")}}));
  // An empty array is a valid empty map, whereas empty text is malformed.
  ASSERT_TRUE(rt::Map_Deserialize("[]", map));
  EXPECT_TRUE(map.empty());
}

}  // namespace
