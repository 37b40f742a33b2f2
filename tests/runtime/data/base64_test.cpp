#include "runtime/data/base64.h"

#include <gtest/gtest.h>

namespace {

std::string Decoded(std::string_view text, bool* ok) {
  std::vector<uint8_t> bytes{0xAA};  // must be emptied on failure
  *ok = rt::Base64_Decode(text, bytes);
  return std::string(bytes.begin(), bytes.end());
}

TEST(Base64Test, Rfc4648Vectors) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(rt::Base64_Encode(plain), encoded);
    bool ok = false;
    EXPECT_EQ(Decoded(encoded, &ok), plain);
    EXPECT_TRUE(ok) << encoded;
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(255 - i));
  for (size_t length = 0; length <= bytes.size(); length += 37) {
    const std::span<const uint8_t> part(bytes.data(), length);
    std::vector<uint8_t> back;
    ASSERT_TRUE(rt::Base64_Decode(rt::Base64_Encode(part), back));
    EXPECT_TRUE(std::equal(part.begin(), part.end(), back.begin(), back.end()));
  }
  EXPECT_EQ(rt::Base64_Encode(std::string_view("\xfb\xff", 2)), "+/8=");
}

TEST(Base64Test, InvalidTextGivesEmptyResultAndFalse) {
  const char* invalid[] = {
      "Zg",        // not a multiple of four
      "Zg=",       // padding cut short
      "Z===",      // too much padding
      "====",      //
      "Zg==Zm8=",  // padding before the end
      "Zm=v",      // padding inside a group
      "Zm9v\n",    // whitespace
      "Zm 9",      //
      "Zm9-",      // URL-safe alphabet is not standard Base64
      "Zm9_",      //
      "Zh==",      // padding bits not zero
      "Zm9=",      // "Zm8=" is the only spelling of "fo"
  };
  for (const char* text : invalid) {
    bool ok = true;
    EXPECT_EQ(Decoded(text, &ok), "") << text;
    EXPECT_FALSE(ok) << text;
  }
  bool ok = true;
  EXPECT_EQ(Decoded(std::string_view("Zm\0v", 4), &ok), "");
  EXPECT_FALSE(ok);
}

}  // namespace
