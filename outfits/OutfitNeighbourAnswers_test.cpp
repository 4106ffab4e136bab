/*
 * Tests the installed answers from the asking side: rewards are granted through the reward service
 * and red points read through the game data service, then compared with the outfit, hair, skin and
 * role records. Red points are refreshed after each change and before each read.
 */
#include "outfits/OutfitNeighbourAnswers.h"

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/RedPointSources.h"
#include "core/tables/ZorvGameDataService.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "testing/OutfitFixture.h"

using Quillon::PlayerPrefs;

namespace {

// Null puts the base reward neighbours back, so grants reach the records the tests read and not a
// fake left in place.
class OutfitNeighbourAnswersTest : public OutfitFixture {
 protected:
  // The reward seam's own base answers the outfit, hair, skin and role records.
  OutfitNeighbourAnswersTest() { RewardNeighbours::Use(nullptr); }
};

TEST_F(OutfitNeighbourAnswersTest, ARewardOwnsATriedPartForGoodAndMarksTheCompletedSet) {
  ZorvRewardServiceImpl* rewards = ZorvRewardServiceImpl::SharedZorvRewardService();
  // Puts e21_3 on trial first, so the grants below meet a part that is tried but not owned. It's
  // also the last of the four, so its grant is the one that completes the set.
  Outfits()->SetEquipmentPartToTry(true, "e21_3", 0);
  for (const char* part : {"e21_0", "e21_1", "e21_2", "e21_3"}) rewards->CollectRewardPure(part, 1);
  const EquipmentPart* part = Outfits()->GetEquipmentPartByCharacter("e21_3", 0);
  EXPECT_TRUE(part->isOwn);
  EXPECT_FALSE(part->isTry);
  EXPECT_TRUE(PlayerPrefs::GetBool("K_SUIT_IC_"));
  EXPECT_EQ(Current().XiXueOneBloodGailv, 2);
  rewards->CollectRewardPure("h01_0", 1);
  EXPECT_TRUE(Hairs()->GetHairIsOwn("h01_0"));
  rewards->CollectRewardPure("k001", 1);
  // With k001 as the only skin granted, the role's skin record is exactly that id, with no
  // separator.
  EXPECT_EQ(Current().skinIds, "k001");
  rewards->CollectRewardPure("freepower", 1);
  EXPECT_TRUE(Current().isInfinitePowerForTest);
  Restart();
  EXPECT_TRUE(Outfits()->ChecekEquipmentGetallPartFromID("e21"));
  EXPECT_TRUE(Current().isInfinitePowerForTest) << "the grant saved the role records";
}

TEST_F(OutfitNeighbourAnswersTest, TheRedPointsReadNewOwnedPartsNewHairsAndReadySkins) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  Outfits()->SetEquipmentPartToOwn("e10_1", 0);
  Outfits()->GetEquipmentPartIsNew("e10_1");
  data->RefreshEquipPoint(false);
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::EQUIPMENT));
  // The part stays owned; only its new mark goes, and that alone puts the point out.
  Outfits()->SetEquipmentPartNotNew("e10_1");
  data->RefreshEquipPoint(false);
  EXPECT_FALSE(data->GetRedPoint(RED_POINT::EQUIPMENT));
  Hairs()->SetHairIsOwn("h02_0", true);
  data->RefreshHairPoint(false);
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::HAIR));
  // Three stored login days are just enough for k002, which makes it ready but not yet owned.
  PlayerPrefs::SetInt("K_LI_TOT_D", 3, false);
  data->RefreshskinRedPoint(false);
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::SKIN)) << "k002 waits for 3 login days";
  DBSkinOpt::instance().recordGetSkin("k002", "");
  // Dropping the cached table makes the refresh work from the role record, which now holds k002.
  // An owned skin no longer lights the point.
  DBSkinOpt::DoClear();
  data->RefreshskinRedPoint(false);
  EXPECT_FALSE(data->GetRedPoint(RED_POINT::SKIN));
}

// The level-mode skins' red point reads the level-mode progress service, each mode its own.
TEST_F(OutfitNeighbourAnswersTest, TheLevelModeSkinsReadTheLevelModeProgress) {
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  const IRedPointSources& sources = IRedPointSources::Current();
  EXPECT_FALSE(sources.DarkLevelComplete(3));
  EXPECT_FALSE(sources.GoldCityLevelComplete(2));
  // Only one mode is completed at first, so an answer wired to the wrong mode would show up in the
  // next two checks.
  modes.SetGoldCityModeLevelisCompelet(2);
  EXPECT_TRUE(sources.GoldCityLevelComplete(2));
  EXPECT_FALSE(sources.DarkLevelComplete(3)) << "each mode by its own progress";
  modes.SetDarkModeLevelisCompelet(3);
  EXPECT_TRUE(sources.DarkLevelComplete(3));
}

}  // namespace
