// The HUD's seam on the composed game: the loot it shows is the run's own tallies, diamonds,
// chests and nurse chests included.
#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "hud/HudNeighbours.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"

namespace {

// Runs against the real services rather than a fake, so a field lost between the tallies and the
// HUD shows up.
class ComposedHudTest : public engine::EngineTest {
 protected:
  ComposedHudTest() {
    Quillon::PlayerPrefs::ResetForTesting();
    // Drops a fake that an earlier test may have left installed, so that the base class answers.
    HudNeighbours::Use(nullptr);
    // Comes after the preferences are reset, so that services built from here on start from the
    // empty ones.
    ZorvServiceFactory::DestoryServiceFactory();
    Step();
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
};

TEST_F(ComposedHudTest, TheLootIsTheRunsTallies) {
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  // Gives the scene frames to start the run; the tallies asked for next belong to it.
  Step(300);
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  ASSERT_NE(tallies, nullptr);
  // The four counts differ (12, 4, 2 and 1), so two swapped fields would fail the test.
  tallies->finalTrophyData.coinCount = 12;
  tallies->finalTrophyData.diamondCount = 4;
  tallies->finalTrophyData.trophyTreasureChest = {"b001", "b002"};
  tallies->finalTrophyData.HushiChestCount = 1;
  HudLoot loot;
  ASSERT_TRUE(HudNeighbours::Current().Loot(false, loot));
  EXPECT_EQ(loot.coins, 12);
  EXPECT_EQ(loot.gems, 4) << "the run's diamonds reach the HUD";
  EXPECT_EQ(loot.chests, 2);
  EXPECT_EQ(loot.nurseChests, 1);
}

}  // namespace
