/*
 * Reads one table with deliberately awkward rows before each localization test and checks the
 * lookups, the skipped count and the log lines that result. The rows cover escapes, a repeated
 * key, a short row and a text with a blank in it. Two further tests cover tips, which are
 * translated through the same texts, and the language list, which needs no localization table.
 */
#include "core/tables/LocalizationTables.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/text/ArabicShaper.h"

namespace {

// Messages count rows from the first line after the heading: the second HELLO is row 4, SHORT is
// row 5 and BLANK is row 7. The doubled backslashes put a real backslash and letter into the cell,
// not a control character.
constexpr std::string_view kTable =
    "KEY\tEnglish\tChineseSimplified\tChineseTraditional\tKorean\tJapanese\tGerman\tFrench\tPortuguese\tSpanish\tArabic\tRussian\n"
    "HELLO\tGood_day\t你好\t你好嗎\tko\tja\tde\tfr\tpt\tes\tمرحبا_بك\tru\n"
    "LINES\tone\\ntwo\\tthree\tzh\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n"
    "SPACE\t_\tzh\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n"
    "HELLO\tSecond\tzh\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n"
    "SHORT\tonly\ttwo\n"
    "AFTER\tafter\tzh\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n"
    "BLANK\tBest distance\tzh\tzht\tko\tja\tde\tfr\tpt\tes\tar\tru\n";

class LocalizationTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { read = texts.ReadLocalization(kTable); }
  // SetUp runs after the members are built, so the capture already listens while the table is
  // read.
  engine::LogCapture log{true};
  LocalizationTables texts;
  TableReadResult read;
};

TEST_F(LocalizationTablesTest, PicksTheColumnByLanguageName) {
  struct Case {
    const char* language;
    std::string expected;
  };
  // The column names find their own texts. "Chinese", the misspelt "Chines", "def_cn" and the
  // unknown "Klingon" have no column of their own and must fall back to simplified Chinese.
  const Case cases[] = {
      {"English", "Good day"},     {"ChineseTraditional", "你好嗎"}, {"Korean", "ko"},  {"Japanese", "ja"},
      {"German", "de"},            {"French", "fr"},               {"Portuguese", "pt"}, {"Spanish", "es"},
      {"Russian", "ru"},           {"Chinese", "你好"},            {"ChineseSimplified", "你好"},
      {"Chines", "你好"},          {"def_cn", "你好"},             {"Klingon", "你好"},
      {"Arabic", engine::ArabicShaper::Shape("مرحبا بك")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts.GetLanguage("HELLO", c.language), c.expected) << c.language;
    // Appended to a kept text, the same text follows what the text already holds.
    std::string kept = "[FF4F00FF]";
    texts.AppendLanguage(kept, "HELLO", c.language);
    EXPECT_EQ(kept, "[FF4F00FF]" + c.expected) << c.language;
  }
  EXPECT_EQ(texts.GetLanguage("NO_SUCH_KEY", "English"), "NO_SUCH_KEY");
  // For an unknown key too, the text is added at the end and does not replace what is there.
  std::string kept = "x";
  texts.AppendLanguage(kept, "NO_SUCH_KEY", "English");
  EXPECT_EQ(kept, "xNO_SUCH_KEY");
}

TEST_F(LocalizationTablesTest, UnderscoresAreSpacesAndBackslashNIsALineBreak) {
  // Only the backslash before n is converted; the one before t stays in the text.
  EXPECT_EQ(texts.GetLanguage("LINES", "English"), "one\ntwo\\tthree");
  EXPECT_EQ(texts.GetLanguage("SPACE", "English"), " ");
}

TEST_F(LocalizationTablesTest, TheFirstRowOfAKeyWinsAndAShortRowIsSkipped) {
  EXPECT_EQ(texts.GetLanguage("HELLO", "English"), "Good day");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ZorvLocalizationData相同的数据 key = HELLO"));
  // Only the short row counts as skipped; the repeated HELLO is logged but not counted.
  EXPECT_EQ(read.skipped, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"ZorvLocalizationData\" row 5"));
  // The short row left no entry, so its key comes back as the text, and AFTER shows that reading
  // went on past it.
  EXPECT_EQ(texts.GetLanguage("SHORT", "English"), "SHORT");
  EXPECT_EQ(texts.GetLanguage("AFTER", "English"), "after");
}

TEST_F(LocalizationTablesTest, AnUnderscorelessBlankShiftsTheLanguagesAndIsReported) {
  // The blank splits the text into two cells, so English keeps only the first word.
  EXPECT_EQ(texts.GetLanguage("BLANK", "English"), "Best");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "row 7 (BLANK) has 13 cells, not 12"));
}

TEST_F(LocalizationTablesTest, TipsAreKeysTranslatedWhenRead) {
  std::vector<std::string> tips;
  // The heading and the empty line give no tip. "not a key" has no entry and comes back whole, and
  // the CRLF line ends do not keep HELLO from matching.
  texts.ReadTips("TipsData", "Key\r\nHELLO\r\nnot a key\r\n\r\nAFTER\n", "English", tips);
  EXPECT_EQ(tips, (std::vector<std::string>{"Good day", "not a key"}));
}

TEST(LanguageDataTest, ShownNamesTakeSpacesForUnderscores) {
  LocalizationTables texts;
  // The third cell of the first row must be passed over without shifting or rejecting anything.
  texts.ReadLanguageData("LanguageName\tShowName\nChinese\t简体中文\tignored\nEnglish\tUK_English\n");
  ASSERT_EQ(texts.ZorvLanguageData.size(), 2u);
  EXPECT_EQ(texts.ZorvLanguageData[0].LanguageName, "Chinese");
  EXPECT_EQ(texts.ZorvLanguageData[1].ShowName, "UK English");
}

}  // namespace
