// The save store's flush against a failing disk and a crash at every step of its write, into the
// plain and into the secure file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsWriter.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Files.h"
#include "testing/TempFolder.h"
#include "testing/WriteSteps.h"

namespace {

using Quillon::PlayerPrefs;
namespace fs = std::filesystem;

class PlayerPrefsCrashTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::SetPersistentDataPath(folder_.Path().string()); }
  void TearDown() override { PlayerPrefs::ResetForTesting(); }

  // Start: the store as a fresh start finds it, reading whatever the files hold.
  PlayerPrefs::LoadResult Start() {
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{Plain().string(), Secure().string()});
    PlayerPrefs::SetSecureKeyPrefix("Qv7s");
    PlayerPrefs::SetSecureKeyDeviceId("3f9a0c77e15b");
    return PlayerPrefs::ReloadFromDisk(true);
  }
  // WriteOld: the old save, plain, alone on the disk.
  void WriteOld() {
    ASSERT_TRUE(engine::CheckedFile::Delete(Plain()));
    ASSERT_TRUE(engine::CheckedFile::Delete(Secure()));
    (void)Start();
    PlayerPrefs::SetInt("K_TOT_COIN", 500, false);
    PlayerPrefs::SetString("K_UINFO", "old", false);
    ASSERT_TRUE(PlayerPrefs::Flush());
    // The writer thread must be idle before a test forks: the child gets no copy of it.
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  }
  // FlushNew: every entry changed, long enough for several writes; on disk (or failed) when it
  // returns, so the step hook sees the writer's steps.
  static void FlushNew(bool secure) {
    PlayerPrefs::EnableEncryption(secure);
    PlayerPrefs::SetInt("K_TOT_COIN", 501, false);
    PlayerPrefs::SetString("K_UINFO", std::string(60, 'n'), false);
    (void)PlayerPrefs::Flush();
    (void)PlayerPrefs::WaitForPendingWrites();
  }
  // FlushNewInChild: FlushNew in a forked child, which has no writer thread and writes inline.
  static void FlushNewInChild(bool secure) {
    Quillon::PlayerPrefsWriter::Shared().SetInlineForTesting(true);
    FlushNew(secure);
  }
  bool AnythingSetAside() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) {
      if (entry.path().filename().string().find(".unreadable") != std::string::npos) return true;
    }
    return false;
  }
  fs::path Plain() const { return folder_.Path() / "PlayerPrefs1005-7"; }
  fs::path Secure() const { return folder_.Path() / "AdvancedPlayerPrefs1005-7"; }

  engine::testing::TempFolder folder_;
};

TEST_F(PlayerPrefsCrashTest, AFailureOrACrashAtEveryStepOfAFlushLeavesTheOldSaveOrTheNewWhole) {
  for (bool secure : {false, true}) {
    // The first secure flush of a process also stores this installation's settings once; a flush
    // beforehand keeps that write out of the steps counted.
    WriteOld();
    FlushNew(secure);
    WriteOld();
    const std::vector<engine::Files::WriteStep> steps = engine::testing::WriteSteps([secure] { FlushNew(secure); });
    ASSERT_GE(steps.size(), 7u) << "open, several writes, sync, rename, directory sync";
    engine::LogCapture quiet(true);  // every failed flush says so
    for (bool crash : {false, true}) {
      for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
        SCOPED_TRACE(::testing::Message() << (secure ? "secure, " : "plain, ") << (crash ? "killed" : "failed")
                                          << " at step " << n << " of " << steps.size());
        WriteOld();
        if (crash) {
          ASSERT_TRUE(engine::testing::KillAtWriteStep(n, [secure] { FlushNewInChild(secure); }));
        } else {
          engine::testing::FailWriteStep(n, [secure] { FlushNew(secure); });
        }
        ASSERT_EQ(Start(), PlayerPrefs::LoadResult::Loaded);
        // Once the temporary file is renamed over the save, the new one is what a start finds.
        const bool isNew = n > engine::testing::LastRename(steps);
        EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), isNew ? 501 : 500);
        EXPECT_EQ(PlayerPrefs::GetString("K_UINFO", ""), isNew ? std::string(60, 'n') : "old");
        EXPECT_FALSE(AnythingSetAside());
      }
    }
  }
}

TEST_F(PlayerPrefsCrashTest, AHalfWrittenSaveIsSetAsideAndTheGenerationBeforeItRead) {
  for (bool secure : {false, true}) {
    SCOPED_TRACE(secure ? "secure" : "plain");
    engine::LogCapture quiet(true);
    WriteOld();
    FlushNew(secure);
    const fs::path file = secure ? Secure() : Plain();
    const std::string whole = *engine::Files::ReadAllText(file);
    ASSERT_TRUE(engine::Files::WriteAllText(file, whole.substr(0, whole.size() / 2)));
    EXPECT_EQ(Start(), PlayerPrefs::LoadResult::Loaded);
    EXPECT_TRUE(AnythingSetAside());
    EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("K_UINFO", ""), "old");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry.path());
  }
}

}  // namespace
