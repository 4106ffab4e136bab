/*
 * Checks the line form against the real PlayerPrefs store: exact dump texts, a dump and rebuild of
 * a whole save, doubles passing through the old save form, and refused lines. The store is static
 * and shared by the tests, so the fixture resets it before and after each one and gives it empty
 * file paths.
 */
#include "core/PlayerPrefsLines.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"

namespace {

using Quillon::PlayerPrefs;
using Quillon::PlayerPrefsLines;
using Quillon::PrefsEntry;

class PlayerPrefsLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{"", ""});
    (void)PlayerPrefs::ReloadFromDisk(true);
  }
  void TearDown() override { PlayerPrefs::ResetForTesting(); }
};

TEST_F(PlayerPrefsLinesTest, DumpShowsKindsAndDecodesFourByteTexts) {
  // 500 is the bytes F4 01 00 00, in Base64 "9AEAAA=="; read as a float, the same bits are 500
  // times 2^-149, hence 7.006e-43. "six" decodes to six bytes and gets no "int" or "float". The
  // UTF-8 bytes C3 AB in "name" come out as the single unit 00EB.
  const std::pair<PrefsEntry, std::string_view> cases[] = {
      {{"coin", std::string("9AEAAA==")}, R"({"key":"coin","kind":"text","value":"9AEAAA==","int":500,"float":7.006492321624085e-43})"},
      {{"va", std::string("AADAPw==")}, R"({"key":"va","kind":"text","value":"AADAPw==","int":1069547520,"float":1.5})"},
      {{"name", std::string("Zo\xC3\xAB")}, R"({"key":"name","kind":"text","value":"Zo\u00EB"})"},
      {{"six", std::string("AQAAAAAA")}, R"({"key":"six","kind":"text","value":"AQAAAAAA"})"},
      {{"t", std::int64_t{1234567890123}}, R"({"key":"t","kind":"long","value":1234567890123})"},
      {{"i", std::int32_t{-3}}, R"({"key":"i","kind":"int32","value":-3})"},
      {{"s", 0.5f}, R"({"key":"s","kind":"single","value":0.5})"},
      {{"d", 2.25}, R"({"key":"d","kind":"double","value":2.25})"},
      {{"b", false}, R"({"key":"b","kind":"bool","value":false})"},
      {{"n", std::monostate{}}, R"({"key":"n","kind":"none","value":null})"},
  };
  for (const auto& [entry, line] : cases) EXPECT_EQ(PlayerPrefsLines::DumpLine(entry), line);
}

TEST_F(PlayerPrefsLinesTest, DumpedLinesRebuildTheSameSave) {
  PlayerPrefs::SetInt("coin", 500, false);
  PlayerPrefs::SetFloat("va", 1.5f, false);
  PlayerPrefs::SetLong("t", -7, false);
  PlayerPrefs::SetBool("b", true, false);
  // Holds the old form's separator characters and a line feed, which the JSON line has to escape
  // and restore.
  PlayerPrefs::SetString("u", "a;b : c\n", false);
  // SetValue keeps a raw int32 and, below, a raw double, which the typed setters above do not
  // store.
  PlayerPrefs::SetValue("i", std::int32_t{4}, false);
  PlayerPrefs::SetValue("d", 0.125, false);
  const std::string before = PlayerPrefs::GetSerializedOutput();
  std::vector<std::string> lines;
  for (const PrefsEntry& entry : PlayerPrefs::Entries()) lines.push_back(PlayerPrefsLines::DumpLine(entry));

  PlayerPrefs::DeleteAll();
  for (const std::string& line : lines) {
    std::string error;
    ASSERT_TRUE(PlayerPrefsLines::WriteLine(line, error)) << line << ": " << error;
  }
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput(), before);
}

TEST_F(PlayerPrefsLinesTest, DoublesWrittenInTheOldFormReadBackAsTheSameNumber) {
  // The save tool's --old-form path: an empty old-form store, lines written, flushed, reloaded.
  const double values[] = {0.1, 0.30000000000000004, -2.5e-7, 1e20, 123456789012345.6, 1.0 / 3};
  // The reset leaves one entry per round. 0.30000000000000004 needs all its 17 digits, and 1e20
  // and -2.5e-7 pass through exponent notation, as in "1E+20".
  for (double value : values) {
    SCOPED_TRACE(value);
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{"", ""});
    (void)PlayerPrefs::ReloadFromDisk(false);
    std::string error;
    ASSERT_TRUE(PlayerPrefsLines::WriteLine(PlayerPrefsLines::DumpLine({"d", value}), error)) << error;
    const std::string saved = PlayerPrefs::GetSerializedOutput();
    // Proves that the old form was written, since the JSON form carries no type names.
    EXPECT_NE(saved.find("System.Double"), std::string::npos) << saved;
    ASSERT_TRUE(PlayerPrefs::SetSerializedInput(saved));
    ASSERT_EQ(PlayerPrefs::Entries().size(), 1u);
    EXPECT_EQ(PlayerPrefs::Entries()[0].value, Quillon::PrefsValue{value}) << saved;
  }
}

TEST_F(PlayerPrefsLinesTest, WriteStoresIntsAndFloatsTheGameWayAndRefusesBadLines) {
  std::string error;
  ASSERT_TRUE(PlayerPrefsLines::WriteLine(R"({"key":"coin","kind":"int","value":500})", error));
  ASSERT_TRUE(PlayerPrefsLines::WriteLine(R"({"key":"va","kind":"float","value":1.5})", error));
  EXPECT_EQ(PlayerPrefs::GetString("coin"), "9AEAAA==");
  EXPECT_EQ(PlayerPrefs::GetString("va"), "AADAPw==");

  // In order: no JSON, an array, no key, a text where a number is due, a number above 2147483647,
  // an unknown kind, and a number for a boolean.
  const std::string_view bad[] = {
      "not json", R"(["key"])", R"({"kind":"int","value":1})", R"({"key":"k","kind":"int","value":"1"})",
      R"({"key":"k","kind":"int","value":5000000000})", R"({"key":"k","kind":"blob","value":1})",
      R"({"key":"k","kind":"bool","value":1})",
  };
  for (std::string_view line : bad) {
    // Cleared so that a message left from the line before cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(PlayerPrefsLines::WriteLine(line, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
  // Four of the refused lines name this key, and none may have stored it.
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

}  // namespace
