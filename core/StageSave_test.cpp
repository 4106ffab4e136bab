#include "core/StageSave.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsWriter.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;

TEST(StageSaveTest, AStageWhoseSaveDidNotReachTheDiskDoesNotFinishAsRun) {
  engine::testing::TempFolder folder;
  engine::Application::SetPersistentDataPath(folder.Path().string());
  PlayerPrefs::ResetForTesting();
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::NoSave);
  PlayerPrefs::SetInt("K_TOT_COIN", 5000, true);
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  {
    StageSave stage("a-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc});
    ASSERT_TRUE(stage.started());
    PlayerPrefs::SetInt("K_TOT_COIN", 7, false);
    // The disk refuses every write from here on (a full disk, a file size limit).
    engine::Files::SetWriteStepHookForTesting([](engine::Files::WriteStep) { return false; });
    engine::LogCapture log(true);
    EXPECT_FALSE(stage.Finish());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the save was not written"));
    (void)PlayerPrefs::WaitForPendingWrites();
    engine::Files::SetWriteStepHookForTesting(nullptr);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 5000) << "the player's store is back";
  // The next write is good, yet the process still shows the one that failed (its exit code).
  const int failed = Quillon::PlayerPrefsWriter::FailedWrites();
  EXPECT_GT(failed, 0);
  PlayerPrefs::SetInt("K_TOT_COIN", 6000, true);
  EXPECT_TRUE(PlayerPrefs::WaitForPendingWrites());
  EXPECT_EQ(Quillon::PlayerPrefsWriter::FailedWrites(), failed);
  PlayerPrefs::ResetForTesting();
}

}  // namespace
