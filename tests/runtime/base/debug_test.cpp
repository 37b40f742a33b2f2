#include "runtime/base/debug.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

// Lines quote what junk files hold; the echo must stay one whole line a terminal shows as is.
TEST(DebugEcho, ControlAndNonUtf8BytesAreWrittenAsHex) {
  struct Case {
    std::string line, printed;
  };
  const Case cases[] = {
      {"plain text, a \\ and a \"quote\"", "plain text, a \\ and a \"quote\""},
      {std::string("cut\0here", 8), "cut\\x00here"},
      {"two\nlines\r\t", "two\\x0Alines\\x0D\\x09"},
      {"\x1B[31mred\x7F", "\\x1B[31mred\\x7F"},
      {"Язык 語 \xF0\x9F\x98\x80", "Язык 語 \xF0\x9F\x98\x80"},  // UTF-8 stays
      {"\xFF\xC0\xAF \xE2\x82 \xED\xA0\x80", "\\xFF\\xC0\\xAF \\xE2\\x82 \\xED\\xA0\\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(Debug_Printable(c.line), c.printed) << c.printed;
}

TEST(DebugEcho, TheCaptureKeepsTheBytes) {
  Debug_SetEcho(false);
  Debug_ClearCaptured();
  const std::string line("a\0b\n", 4);
  Debug_Log(line);
  ASSERT_EQ(Debug_Captured().size(), 1u);
  EXPECT_EQ(Debug_Captured().front(), line);
  Debug_SetEcho(true);
}

}  // namespace
}  // namespace rt
