// The save store against damage to its files: every file carries a digest beside it and keeps
// the generation it replaced, so a damaged byte is never read as the player's data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Files.h"
#include "testing/TempFolder.h"

namespace {

using engine::CheckedFile;
using engine::Files;
using Quillon::PlayerPrefs;
namespace fs = std::filesystem;

// Writes real saves through the static store, alters the files on disk by hand, then reloads and
// checks what the load returns, what it logs and what it moves aside. Start stands in for
// restarting the game, Save puts one new generation on disk, and Put and Text change and read
// files behind the store's back. The table lives in the store rather than the fixture, so a file
// edited by hand has no effect on the getters until Start is called again.
class PlayerPrefsIntegrityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(folder_.Path().string());
    Start();
  }
  // The store is static and outlives the fixture, so without this reset its table, paths and key
  // would carry over into the next test.
  void TearDown() override { PlayerPrefs::ResetForTesting(); }

  // Start: the store as a fresh start of the game finds it.
  PlayerPrefs::LoadResult Start() {
    // The reset has to come first, because it restores the default paths and key and would undo
    // the two setters below. It also returns the store to the plain file, so a test of the secure
    // one enables encryption after Start.
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{Plain().string(), Secure().string()});
    PlayerPrefs::SetSecureKeyDeviceId("3f9a0c77e15b");
    return PlayerPrefs::ReloadFromDisk(true);
  }
  // Only the second setter flushes, so both values land in one write and each call makes exactly
  // one generation. The wait lets a test read or damage the files straight afterwards without
  // racing the writer thread.
  static void Save(int coins, std::string_view name) {
    PlayerPrefs::SetInt("K_TOT_COIN", coins, false);
    PlayerPrefs::SetString("K_UINFO", name, true);
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  }
  void Clear() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry.path());
  }
  // The fallback text keeps an absent file distinct from an empty one, which the empty-file test
  // depends on.
  static std::string Text(const fs::path& path) { return Files::ReadAllText(path).value_or("<missing>"); }
  static void Put(const fs::path& path, std::string_view text) { ASSERT_TRUE(Files::WriteAllText(path, text)); }
  static fs::path Aside(const fs::path& path) { return path.string() + ".unreadable"; }

  fs::path Plain() const { return folder_.Path() / "PlayerPrefs1005-7"; }
  fs::path Secure() const { return folder_.Path() / "AdvancedPlayerPrefs1005-7"; }
  engine::testing::TempFolder folder_;
};

TEST_F(PlayerPrefsIntegrityTest, EverySingleByteFlipIsSeenAndTheLastGoodGenerationIsRead) {
  for (const bool secure : {false, true}) {
    SCOPED_TRACE(secure ? "secure" : "plain");
    Clear();
    ASSERT_EQ(Start(), PlayerPrefs::LoadResult::NoSave);
    PlayerPrefs::EnableEncryption(secure);
    Save(4000, "first");
    // Coins stay at 4000 in both earlier saves, so the name is what shows which generation was
    // read: after the third save the previous one holds "first, again".
    Save(4000, "first, again");  // the secure form's own previous generation
    Save(5000, "second");
    const fs::path file = secure ? Secure() : Plain();
    const std::string good = Text(file);
    const std::string previous = Text(CheckedFile::PreviousPath(file));
    const std::string digest = Text(CheckedFile::DigestPath(file));
    ASSERT_GT(good.size(), 40u);
    for (std::size_t at = 0; at < good.size(); ++at) {
      // One flip changes a single bit, moving along with the position (byte 0 gives 1, byte 7
      // gives 128, byte 9 gives 2); the other inverts the whole byte. Neither mask is zero, so the
      // damaged text always differs from the good one.
      for (const int flip : {1 << (at % 8), 0xff}) {
        SCOPED_TRACE(::testing::Message() << "byte " << at << " ^ " << flip);
        std::string damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ flip);
        Put(file, damaged);
        // The load in the preceding round has already moved files, so the previous generation and
        // the digest are put back to give every round the same start.
        Put(CheckedFile::PreviousPath(file), previous);
        Put(CheckedFile::DigestPath(file), digest);
        // A leftover set-aside file would make the next one take a numbered name, and the byte
        // comparison below would then read an earlier round's damage.
        fs::remove(Aside(file));
        engine::LogCapture log(true);
        ASSERT_EQ(Start(), PlayerPrefs::LoadResult::Loaded);
        EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 4000);
        EXPECT_EQ(PlayerPrefs::GetString("K_UINFO"), "first, again");
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"" + file.string() + "\" cannot be read"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "read the previous generation \"" +
                                                               CheckedFile::PreviousPath(file).string() + "\""));
        EXPECT_EQ(Text(Aside(file)), damaged) << "set aside byte for byte";
      }
    }
    // The generation read is the save again at the next flush.
    ASSERT_TRUE(PlayerPrefs::Flush());
    // No setter ran since the load; a previous generation that was read counts as changed, which
    // is why this flush has something to write.
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
    ASSERT_EQ(Start(), PlayerPrefs::LoadResult::Loaded);
    EXPECT_EQ(PlayerPrefs::GetString("K_UINFO"), "first, again");
  }
}

TEST_F(PlayerPrefsIntegrityTest, AnOlderSaveWithoutADigestLoadsAndItsFirstWriteAddsOne) {
  // The text is stored as bare JSON, not in the Base64 form a flush gives the plain file, and the
  // load is expected to take it.
  Put(Plain(), R"({"K_TOT_COIN":"iBMAAA=="})");  // 5000 coins, written before digests were kept
  engine::LogCapture log(true);
  ASSERT_EQ(Start(), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 5000);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  Save(5001, "new");
  EXPECT_TRUE(Files::Exists(CheckedFile::DigestPath(Plain())));
  // The replaced file is kept byte for byte, not rewritten in the newer form.
  EXPECT_EQ(Text(CheckedFile::PreviousPath(Plain())), R"({"K_TOT_COIN":"iBMAAA=="})");
  // The older save is now the last good generation: damage to the new one falls back to it.
  std::string damaged = Text(Plain());
  damaged[5] = static_cast<char>(damaged[5] ^ 4);
  Put(Plain(), damaged);
  ASSERT_EQ(Start(), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 5000);
}

TEST_F(PlayerPrefsIntegrityTest, AnEmptyFileIsDamagedUnlessItsDigestVouchesForIt) {
  {
    Put(Plain(), "");  // a first write cut off, on a save without a digest
    engine::LogCapture log(true);
    EXPECT_EQ(Start(), PlayerPrefs::LoadResult::Unreadable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it is empty"));
    EXPECT_EQ(Text(Aside(Plain())), "");
  }
  Clear();
  ASSERT_EQ(Start(), PlayerPrefs::LoadResult::NoSave);
  Save(7, "x");
  PlayerPrefs::DeleteAll();  // an empty table is an empty file, and a good one
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  ASSERT_EQ(Text(Plain()), "");
  engine::LogCapture log(true);
  // NoSave here also shows that the previous generation, with its 7 coins, is not brought back
  // after a deliberate DeleteAll.
  EXPECT_EQ(Start(), PlayerPrefs::LoadResult::NoSave);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_FALSE(Files::Exists(Aside(Plain())));
}

TEST_F(PlayerPrefsIntegrityTest, BothGenerationsDamagedStartEmptyWithOneLineAndADamagedDigestDoesNotCostTheSave) {
  Save(1, "a");
  Save(2, "b");
  const std::string good = Text(Plain());
  Put(CheckedFile::DigestPath(Plain()), "zorv-digest 1\ncurrent 00\nprevious 00\ncheck 0\n");
  ASSERT_EQ(Start(), PlayerPrefs::LoadResult::Loaded) << "a save is not lost to damage beside it";
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 2);

  Save(3, "c");
  Put(Plain(), "damaged");
  Put(CheckedFile::PreviousPath(Plain()), "damaged too");
  engine::LogCapture log(true);
  EXPECT_EQ(Start(), PlayerPrefs::LoadResult::Unreadable);
  EXPECT_TRUE(PlayerPrefs::Entries().empty());
  // Two files are set aside, yet the whole failed load is reported in a single error line.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(Text(Aside(Plain())), "damaged");
  EXPECT_EQ(Text(Aside(CheckedFile::PreviousPath(Plain()))), "damaged too");
}

TEST_F(PlayerPrefsIntegrityTest, TheFirstSecureSaveKeepsThePlainOneAsItsLastGoodGeneration) {
  Save(5000, "plain");
  PlayerPrefs::EnableEncryption(true);
  Save(5001, "secure");
  EXPECT_FALSE(Files::Exists(Plain())) << "after a flush only one of the two files exists";
  Put(Secure(), "damaged");
  ASSERT_EQ(Start(), PlayerPrefs::LoadResult::Loaded);
  // With the secure file damaged and no secure generation before it, the load goes on to the plain
  // file's previous generation, which still holds 5000.
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 5000);
  // Once the secure file has a previous generation of its own, the plain one's files go.
  PlayerPrefs::EnableEncryption(true);
  // Two saves are needed: the damaged secure file was moved aside, so 5002 has no secure
  // predecessor, and only 5003 turns 5002 into one.
  Save(5002, "secure");
  Save(5003, "secure");
  EXPECT_FALSE(CheckedFile::Exists(Plain()));
  EXPECT_FALSE(Files::Exists(CheckedFile::DigestPath(Plain())));
}

}  // namespace
