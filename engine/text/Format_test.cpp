/*
 * Compares formatted numbers, padding and escaped braces with exact texts, and checks that
 * malformed input comes back unchanged with one logged error.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(Format, FillsPlaceholdersWithFormattedArguments) {
  EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
  EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
  EXPECT_EQ(Format("{0:N0} pts", 1234567), "1,234,567 pts");
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:00}", 1, 5, 7L), "01:05:07");
  // 2.25 is exact in binary, so 2.3 shows a tie going up, not to the even digit.
  EXPECT_EQ(Format("{0:0.0}|{1:f1}", 2.25, 0.05f), "2.3|0.1");
  // The float product lands just above 15, and the general form must drop that excess.
  EXPECT_EQ(Format("+{0}", 0.15f * 100), "+15");
  EXPECT_EQ(Format("{0} {1}", true, 15000000.0f), "True 1.5E+07");
  EXPECT_EQ(Format("{0:X2}{1:X2}", std::uint8_t{0x0A}, std::uint8_t{0xFF}), "0AFF");
  EXPECT_EQ(Format("{{{0}}} {{0}}", 1), "{1} {0}");
  // é takes two bytes but one UTF-16 unit, so width 3 adds two spaces.
  EXPECT_EQ(Format("[{0,5}|{0,-5}|{1,3}]", 42, "\xC3\xA9"), "[   42|42   |  \xC3\xA9]");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(Format, LeavesBadPlaceholdersAsWrittenAndLogsThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"{1} and {0}", "{1} and x"}, {"{0", "{0"}, {"a}b", "a}b"}, {"{x}", "{x}"}, {"{0,}", "{0,}"}, {"{0:D2", "{0:D2"}};
  for (const auto& [format, expected] : cases) {
    LogCapture log(true);
    EXPECT_EQ(Format(format, "x"), expected) << format;
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << format;
  }
}

}  // namespace
}  // namespace engine
