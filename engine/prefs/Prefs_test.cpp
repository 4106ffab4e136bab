/*
 * Exercises the settings store by writing it through one Prefs object and reading it back through
 * a second one on the same file, since loading happens in the constructor. The damage tests go
 * round the store and write raw bytes with Files, then check three things together: which values
 * survive, what is logged, and which files lie beside the store afterwards. A LogCapture is
 * therefore opened before the Prefs whose load it has to observe.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so each test starts with a folder of its
// own and with no settings file in it.
class PrefsTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir_.Path() / "settings.prefs"; }
  testing::TempFolder dir_;
};

TEST_F(PrefsTest, ValuesOfEveryTypeSurviveAReloadExactly) {
  // Entries are lines with tab-separated parts, so a raw tab, newline or backslash in a key or
  // value would break the line unless it is escaped. The text is used as key and as value because
  // both have to survive.
  const std::string awkward = "tab\there\nnew line \\ back \r \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A";
  {
    Prefs prefs(File());
    // The smallest 32-bit int is written as a subtraction because 2147483648 does not fit an int
    // literal.
    prefs.SetInt("GAME_MODE_KEY", -2147483647 - 1);
    prefs.SetFloat("K_GC_VA", 0.18157224f);
    prefs.SetString("K_P_YY", "English");
    prefs.SetString(awkward, awkward);
    prefs.SetString("empty", "");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("unsaved", 5);  // never saved: must not come back
  }
  // The first store has ended its life here with "unsaved" still pending, so the checks below also
  // show that destroying a store writes nothing.
  LogCapture capture(true);
  Prefs prefs(File());
  EXPECT_EQ(capture.lines().size(), 0u);
  EXPECT_EQ(prefs.GetInt("GAME_MODE_KEY"), -2147483647 - 1);
  EXPECT_EQ(prefs.GetFloat("K_GC_VA"), 0.18157224f) << "bit-exact, not merely close";
  EXPECT_EQ(prefs.GetString("K_P_YY"), "English");
  EXPECT_EQ(prefs.GetString(awkward), awkward);
  EXPECT_TRUE(prefs.HasKey("empty"));
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_FALSE(prefs.HasKey("unsaved"));
}

// A stored 2.5f asked for as an int gives the caller's 7, not a converted 2. Setting text under
// "i" replaces the int 3, so GetInt then falls back to -1.
TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  Prefs prefs(File());
  prefs.SetFloat("f", 2.5f);
  prefs.SetInt("i", 3);
  EXPECT_EQ(prefs.GetInt("f", 7), 7);
  EXPECT_EQ(prefs.GetFloat("i", 1.5f), 1.5f);
  EXPECT_EQ(prefs.GetString("i", "d"), "d");
  EXPECT_EQ(prefs.GetInt("none"), 0);
  EXPECT_EQ(prefs.GetString("none"), "");
  prefs.SetString("i", "now text");
  EXPECT_EQ(prefs.GetInt("i", -1), -1);
  EXPECT_EQ(prefs.GetString("i"), "now text");
}

TEST_F(PrefsTest, DeleteAllEmptiesTheFileAtTheNextSave) {
  Prefs prefs(File());
  prefs.SetInt("a", 1);
  ASSERT_TRUE(prefs.Save());
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("a"));
  // DeleteAll has to count as a change; otherwise SaveIfChanged would skip the write and the
  // reload below would still find "a".
  ASSERT_TRUE(prefs.SaveIfChanged());
  EXPECT_FALSE(Prefs(File()).HasKey("a"));
}

TEST_F(PrefsTest, DamagedFileIsLoggedSetAsideAndTheReadableEntriesKept) {
  struct Case { const char* name; std::string content; std::vector<std::string> kept; };
  // The first content is built with an explicit length of 10 because it ends in two zero bytes, at
  // which a plain literal would stop. In the cut case "b" may have lost digits after 12, so only
  // "a" is expected. Among the bad lines, "x" is no known type, "n" has no number and "\q" is no
  // known escape. An empty file is damaged, while a missing one is just an empty store.
  const std::vector<Case> cases{
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {}},
      {"empty file", "", {}},
      {"cut mid-line", "zorv-prefs 1\ni\ta\t1\ni\tb\t12", {"a"}},
      {"bad lines among good", "zorv-prefs 1\ni\ta\t1\nx\tq\t1\ni\tn\tnot-a-number\ns\tbad\\q\tv\nf\tb\t2.5\n", {"a", "b"}},
      {"wrong header", "other 1\ni\ta\t1\n", {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Files::WriteAllText(File(), c.content));
    std::filesystem::path aside = File();
    aside += ".damaged";
    {
      LogCapture capture(true);
      Prefs prefs(File());
      EXPECT_TRUE(capture.Contains(LogLevel::Error, "is damaged"));
      for (const std::string& key : c.kept) EXPECT_TRUE(prefs.HasKey(key)) << key;
      EXPECT_EQ(Files::ReadAllText(aside), c.content) << "the damaged file is kept for a look";
      EXPECT_FALSE(Files::Exists(File()));
      // The load moved the file away, so the store must already count as changed for this call to
      // write a new one.
      ASSERT_TRUE(prefs.SaveIfChanged()) << "the clean store is written back";
    }
    LogCapture capture(true);
    Prefs reloaded(File());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    for (const std::string& key : c.kept) EXPECT_TRUE(reloaded.HasKey(key)) << key;
    // Frees the plain ".damaged" name; the next case would otherwise be set aside as ".damaged.2"
    // and the comparison above would read the wrong copy.
    ASSERT_TRUE(Files::Delete(aside));
  }
}

// Two saves leave GAME_MODE_KEY as 2 in the current file and 1 in the previous one. Reading 1
// therefore proves that the fallback was used, and reading 2 would mean the damage went unnoticed.
TEST_F(PrefsTest, EveryFlippedByteIsSeenAndThePreviousGenerationIsRead) {
  {
    Prefs prefs(File());
    prefs.SetString("ZORV_USER_PLAYERPREFS_OPEN_KEY", "-1734021");
    prefs.SetInt("GAME_MODE_KEY", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("GAME_MODE_KEY", 2);
    ASSERT_TRUE(prefs.Save());
  }
  const std::filesystem::path previous = File().string() + ".previous";
  const std::filesystem::path digest = File().string() + ".digest";
  const std::string good = *Files::ReadAllText(File());
  const std::string kept = *Files::ReadAllText(previous);
  const std::string digests = *Files::ReadAllText(digest);
  for (std::size_t at = 0; at < good.size(); ++at) {
    SCOPED_TRACE(::testing::Message() << "byte " << at);
    std::string damaged = good;
    // Flips exactly one bit, moving through the bit positions: byte 0 loses or gains bit 0, byte
    // 10 bit 2.
    damaged[at] = static_cast<char>(damaged[at] ^ (1 << (at % 8)));
    // All three files are rewritten each round, so a load that moved or changed them cannot
    // influence the next one.
    ASSERT_TRUE(Files::WriteAllText(File(), damaged));
    ASSERT_TRUE(Files::WriteAllText(previous, kept));
    ASSERT_TRUE(Files::WriteAllText(digest, digests));
    LogCapture capture(true);
    Prefs prefs(File());
    EXPECT_EQ(prefs.GetString("ZORV_USER_PLAYERPREFS_OPEN_KEY"), "-1734021");
    EXPECT_EQ(prefs.GetInt("GAME_MODE_KEY"), 1);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[" + File().string() + "] is damaged"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "read the previous generation [" + previous.string() + "]"));
    EXPECT_EQ(Files::ReadAllText(File().string() + ".damaged"), damaged);
    ASSERT_TRUE(Files::Delete(File().string() + ".damaged"));
  }
}

TEST_F(PrefsTest, EveryDamagedCopyIsKeptAndALookingToolLeavesTheFileInPlace) {
  const std::string first = "first damage";
  const std::string second = "second damage";
  ASSERT_TRUE(Files::WriteAllText(File(), first));
  { Prefs prefs(File()); }
  ASSERT_TRUE(Files::WriteAllText(File(), second));
  { Prefs prefs(File()); }
  EXPECT_EQ(Files::ReadAllText(File().string() + ".damaged"), first);
  EXPECT_EQ(Files::ReadAllText(File().string() + ".damaged.2"), second);

  const std::string third = "zorv-prefs 1\ni\ta\t1\ncut";
  ASSERT_TRUE(Files::WriteAllText(File(), third));
  LogCapture capture(true);
  Prefs looking(File(), Prefs::OnDamage::LeaveInPlace);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "is damaged"));
  EXPECT_EQ(looking.GetInt("a"), 1);
  EXPECT_EQ(Files::ReadAllText(File()), third);
  // ".damaged.3" is the next free name, so its absence shows that LeaveInPlace made no copy.
  EXPECT_FALSE(Files::Exists(File().string() + ".damaged.3"));
}

TEST_F(PrefsTest, SaveFailureIsLoggedAndKeepsTheValues) {
  // A regular file stands where a directory is needed, which makes the save fail whatever rights
  // the test runs with.
  ASSERT_TRUE(Files::WriteAllText(dir_.Path() / "blocker", "a file, not a directory"));
  Prefs prefs(dir_.Path() / "blocker" / "settings.prefs");
  prefs.SetInt("a", 1);
  LogCapture capture(true);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be saved"));
  EXPECT_EQ(prefs.GetInt("a"), 1);
}

TEST_F(PrefsTest, SharedStoreFollowsTheDataDirectoryAndSavesWhatWasLeft) {
  testing::TempFolder other;
  Application::SetPersistentDataPath(dir_.Path().string());
  Prefs::Shared().SetInt("GAME_MODE_KEY", 16);
  Application::SetPersistentDataPath(other.Path().string());
  // This call to Shared() notices the new directory and writes the unsaved 16 to the old one, so
  // it has to come before the old file is read below.
  EXPECT_FALSE(Prefs::Shared().HasKey("GAME_MODE_KEY"));
  EXPECT_EQ(Prefs::Shared().filePath(), other.Path() / Prefs::kFileName);
  EXPECT_EQ(Prefs(dir_.Path() / Prefs::kFileName).GetInt("GAME_MODE_KEY"), 16);
  Application::Reset();
}

}  // namespace
}  // namespace engine
