#include "app/stages/FeverRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/platform/Application.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/OwnDataFolderTest.h"
#include "testing/TempFolder.h"

namespace {

// The run reads and writes the save store; a folder of its own keeps parallel tests apart.
class FeverRunTest : public engine::testing::OwnDataFolderTest {};

// The pilot's strikes kill fever monsters, so the fever has a score, and the settlement adds it
// to the run once (score × a whole multiplier); a second fever stage in the same process plays
// as well. That a process's stage prints the same figures every time is the main job's check.
TEST_F(FeverRunTest, ThePilotedFeverScoresAndTheSettlementBanksItOnce) {
  std::optional<std::string> firstFigures;
  for (int play = 0; play < 2; ++play) {
    const std::optional<FeverRunSummary> fever = FeverRun::Play();
    ASSERT_TRUE(fever.has_value());
    SCOPED_TRACE(FeverRun::Describe(*fever));
    // Played again in the same process, the stage gives the same figures.
    if (!firstFigures) firstFigures = FeverRun::Describe(*fever);
    EXPECT_EQ(FeverRun::Describe(*fever), *firstFigures);
    EXPECT_EQ(fever->entries, 1);
    EXPECT_GT(fever->feverDistance, 0.0f);
    ASSERT_GT(fever->feverScore, 0);
    EXPECT_GT(fever->scoreAfter, fever->scoreBefore);
    EXPECT_EQ((fever->scoreAfter - fever->scoreBefore) % fever->feverScore, 0);
    EXPECT_TRUE(fever->backInLane);
  }
}

// A second full bar in the same run starts a second fever, and that one ends as well (at its
// road's end or after its hits) and brings her back to her lane: its road is laid anew, with the
// fever tables' patterns, from the fever road's first piece.
TEST_F(FeverRunTest, ASecondFeverInTheSameRunEndsAndBringsHerBack) {
  const std::optional<FeverRunSummary> first = FeverRun::Play();
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(first->ended) << FeverRun::Describe(*first);
  // The second fever's loot record starts empty, whatever the first one left in it.
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  ASSERT_NE(tallies, nullptr);
  tallies->currentFeverTrophyData.coinCount = 77;
  std::optional<int> coinsAtEntry;
  const std::uint64_t entry = NotificationCenter::DefaultCenter()->AddObserver(
      ZorVNotificationConstant::ZORV_FERVER_UI_BLOOD_REFRESH, [&] {
        if (!coinsAtEntry && TemporarySavePointDataManager::OfTheRun() != nullptr) {
          coinsAtEntry = TemporarySavePointDataManager::OfTheRun()->currentFeverTrophyData.coinCount;
        }
      });
  const std::optional<FeverRunSummary> second = FeverRun::PlayInRun();
  NotificationCenter::DefaultCenter()->RemoveObserver(entry);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(coinsAtEntry, 0);
  SCOPED_TRACE(FeverRun::Describe(*second));
  EXPECT_TRUE(second->ended);
  EXPECT_LT(second->seconds, 60.0f);
  EXPECT_GT(second->feverDistance, 0.0f);
  EXPECT_TRUE(second->backInLane);
  EXPECT_GE(second->scoreAfter, second->scoreBefore) << "the first fever's score roll takes back no later gain";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "FeverLevelManager"));
}

}  // namespace
