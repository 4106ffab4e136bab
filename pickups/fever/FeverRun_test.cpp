#include "pickups/fever/FeverRun.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

// The run reads and writes the save store; a folder of its own keeps parallel tests apart.
class FeverRunTest : public engine::EngineTest {
 protected:
  FeverRunTest() { engine::Application::SetPersistentDataPath(folder.Path().string()); }
  ~FeverRunTest() override {
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();  // before the folder goes
    engine::Application::Reset();
  }

  engine::testing::TempFolder folder;
};

// The pilot's strikes kill fever monsters, so the fever has a score, and the settlement adds it
// to the run once (score × a whole multiplier); a second fever stage in the same process plays
// as well. That a process's stage prints the same figures every time is the main job's check.
TEST_F(FeverRunTest, ThePilotedFeverScoresAndTheSettlementBanksItOnce) {
  for (int play = 0; play < 2; ++play) {
    const std::optional<FeverRunSummary> fever = FeverRun::Play();
    ASSERT_TRUE(fever.has_value());
    SCOPED_TRACE(FeverRun::Describe(*fever));
    EXPECT_EQ(fever->entries, 1);
    EXPECT_GT(fever->feverDistance, 0.0f);
    ASSERT_GT(fever->feverScore, 0);
    EXPECT_GT(fever->scoreAfter, fever->scoreBefore);
    EXPECT_EQ((fever->scoreAfter - fever->scoreBefore) % fever->feverScore, 0);
    EXPECT_TRUE(fever->backInLane);
  }
}

}  // namespace
