#include "core/PlayerPrefsText.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Log.h"

namespace {

using Quillon::PlayerPrefsText;
using Quillon::PrefsEntry;
using Quillon::PrefsValue;

TEST(PlayerPrefsTextTest, SeparatorsInKeysAndValuesSurviveTheOldForm) {
  const std::string_view texts[] = {"a;b", "a:b", "x ; y : z", "\\", "ends with \\", "\\;\\:", " ; ", ""};
  for (std::string_view text : texts) {
    const std::vector<PrefsEntry> entries = {{std::string(text) + "key", std::string(text)}};
    const std::string old = PlayerPrefsText::WriteOld(entries);
    PlayerPrefsText::ParseResult back = PlayerPrefsText::Parse(old);
    ASSERT_TRUE(back) << old << ": " << back.error;
    ASSERT_EQ(back.entries.size(), 1u) << old;
    EXPECT_EQ(back.entries[0].key, std::string(text) + "key");
    EXPECT_EQ(std::get<std::string>(back.entries[0].value), text);
  }
  EXPECT_EQ(PlayerPrefsText::EscapeNonSeperators("a\\b;c:d"), "a\\\\b\\;c\\:d");
}

TEST(PlayerPrefsTextTest, FormIsJsonOnlyWhenTheFirstBraceOpensTheText) {
  EXPECT_TRUE(PlayerPrefsText::IsJsonForm("{}"));
  EXPECT_TRUE(PlayerPrefsText::IsJsonForm(" {}"));
  EXPECT_FALSE(PlayerPrefsText::IsJsonForm("ab{} : x : System.String"));
  PlayerPrefsText::ParseResult old = PlayerPrefsText::Parse("ab{x : {} : System.String");
  ASSERT_TRUE(old);
  EXPECT_FALSE(old.isJson);
  EXPECT_EQ(std::get<std::string>(old.entries.at(0).value), "{}");
}

TEST(PlayerPrefsTextTest, JsonMembersTakeTheirKinds) {
  engine::LogCapture quiet(true);
  PlayerPrefsText::ParseResult parsed = PlayerPrefsText::Parse(
      R"({"i":5,"l":5000000000,"d":1.0,"e":2E3,"big":123456789012345678901,"o":{"b":[1,"\u00e9"]},"n":null,"t":"x"})");
  ASSERT_TRUE(parsed) << parsed.error;
  ASSERT_EQ(parsed.entries.size(), 8u);
  const PrefsValue expected[] = {std::int32_t{5}, std::int64_t{5000000000}, 1.0, 2000.0, std::int32_t{0},
                                 std::string(R"({"b":[1,"\u00E9"]})"), std::monostate{}, std::string("x")};
  for (std::size_t i = 0; i < parsed.entries.size(); ++i) {
    EXPECT_EQ(parsed.entries[i].value, expected[i]) << parsed.entries[i].key;
  }
  // Written back: doubles keep their point so they read as doubles again; null is left out.
  EXPECT_EQ(PlayerPrefsText::WriteJson(parsed.entries),
            R"({"i":5,"l":5000000000,"d":1.0,"e":2000.0,"big":0,"o":"{\"b\":[1,\"\\u00E9\"]}","t":"x"})");
}

TEST(PlayerPrefsTextTest, OldFormKindsAndTheirTexts) {
  PlayerPrefsText::ParseResult parsed = PlayerPrefsText::Parse(
      "a : -12 : System.Int32 ; b :  tRUE  : System.Boolean ; c : 0.1 : System.Single ; "
      "d : 9 : System.Int64 ; e : ? : System.Decimal ; f : x : System.String : extra");
  ASSERT_TRUE(parsed) << parsed.error;
  const PrefsValue expected[] = {std::int32_t{-12}, true, 0.1f, std::int64_t{9}, std::monostate{}, std::string("x")};
  ASSERT_EQ(parsed.entries.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(parsed.entries[i].value, expected[i]) << parsed.entries[i].key;
  EXPECT_EQ(PlayerPrefsText::WriteOld(parsed.entries),
            "a : -12 : System.Int32 ; b : True : System.Boolean ; c : 0.1 : System.Single ; "
            "d : 9 : System.Int64 ; f : x : System.String");
}

TEST(PlayerPrefsTextTest, AnOldFormTextCutShortIsRefusedWherever) {
  const std::string whole = "a : -12 : System.Int32 ; b : x : System.String";
  const std::size_t separator = whole.find(" ; ");
  for (std::size_t length = separator + 1; length < whole.size(); ++length) {
    if (length == separator + 3) continue;  // "... ; ": one whole record and a trailing separator
    const std::string cut = whole.substr(0, length);
    EXPECT_FALSE(PlayerPrefsText::Parse(cut)) << "\"" << cut << "\" is read as a save";
  }
  EXPECT_TRUE(PlayerPrefsText::Parse(whole));
  EXPECT_TRUE(PlayerPrefsText::Parse("a : -12 : System.Int32 ; "))
      << "a trailing separator with nothing after it cuts no record";
}

TEST(PlayerPrefsTextTest, RealsUseTheGeneralNumericForm) {
  struct Case {
    double value;
    bool single;
    const char* text;
  };
  const Case cases[] = {
      {0.1, true, "0.1"},          {1.5, true, "1.5"},         {100, true, "100"},
      {1e7, true, "1E+07"},        {0.0001, true, "0.0001"},   {0.00001, true, "1E-05"},
      {-2.5e-7, false, "-2.5E-07"}, {123456789012345.0, false, "123456789012345"},
      {1e15, false, "1E+15"},      {1.0 / 3, false, "0.3333333333333333"},
      {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
      {-std::numeric_limits<double>::infinity(), true, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerPrefsText::FormatReal(c.value, c.single), c.text);
}

TEST(PlayerPrefsTextTest, EmptyTextsAndValuelessTables) {
  EXPECT_TRUE(PlayerPrefsText::Parse(""));
  EXPECT_EQ(PlayerPrefsText::WriteJson({}), "");
  EXPECT_EQ(PlayerPrefsText::WriteOld({}), "");
  const std::vector<PrefsEntry> valueless = {{"k", std::monostate{}}};
  EXPECT_EQ(PlayerPrefsText::WriteJson(valueless), "{}");
  EXPECT_EQ(PlayerPrefsText::WriteOld(valueless), "");
}

}  // namespace
