/*
 * Runs Read over a table of copy texts, some accepted and some refused, and sends each accepted
 * name through Format and back.
 */
#include "services/user/SaveSuffix.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(SaveSuffixTest, ACopyGivesItsNameOnlyWhenThatIsAPlainNameOfBoundedLength) {
  struct Case {
    std::string text;
    std::optional<std::string> suffix;
  };
  // The two kLongest rows sit on either side of the bound: 128 characters pass and 129 do not, the
  // newline being dropped before the count. The row built with an explicit length of 2 keeps its
  // NUL, where a bare literal would end.
  const std::vector<Case> cases{
      {"-1734021\n", "-1734021"},
      {"-1734021", "-1734021"},  // an older copy, or one an editor saved, without the newline
      {"open_ID-7\n", "open_ID-7"},
      {std::string(SaveSuffix::kLongest, '7') + "\n", std::string(SaveSuffix::kLongest, '7')},
      {std::string(SaveSuffix::kLongest + 1, '7') + "\n", std::nullopt},
      {"", std::nullopt},
      {"\n", std::nullopt},
      {"-17\n\n", std::nullopt},
      {"-17\r\n", std::nullopt},
      {"12\n34\n", std::nullopt},
      {"../x\n", std::nullopt},
      {"..\n", std::nullopt},
      {"a/b\n", std::nullopt},
      {"a\\b\n", std::nullopt},
      {" -17\n", std::nullopt},
      {std::string("7\0", 2), std::nullopt},
      {"-1\x1b[2J\n", std::nullopt},
      {"\xc3\xa9\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SaveSuffix::Read(c.text), c.suffix);
    if (c.suffix) { EXPECT_EQ(SaveSuffix::Read(SaveSuffix::Format(*c.suffix)), c.suffix) << "written back, it reads the same"; }
  }
}

}  // namespace
