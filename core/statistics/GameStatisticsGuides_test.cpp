/*
 * Checks the guide, counter and flag rules of the statistics service through the stats object and,
 * where the storage itself matters, by reading PlayerPrefs directly. The fixture's
 * neighbours.guides set stands for the guides that have occurred, so a test changes it to move the
 * player along. Steps inside a test build on each other: levels, counts and flags set earlier stay
 * in force for the later checks, so reordering them changes what is proved.
 */
#include "core/statistics/GameStatisticsServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvSignInService.h"
#include "testing/StatisticsFixture.h"

namespace {

using Quillon::PlayerPrefs;

using GuidesTest = StatisticsFixture;

TEST_F(GuidesTest, HomeHintCountIsDroppedPastLevelSeven) {
  stats->SetNeedShowGuideTimes(3);
  EXPECT_TRUE(stats->NeedShowGuide());
  stats->SetMaxTravel(8);
  // At level 8 the setter must remove the 3 stored before, not merely refuse the new one.
  stats->SetNeedShowGuideTimes(3);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_G_STIME()));
  stats->AddNeedShowGuideTimes();
  EXPECT_FALSE(stats->NeedShowGuide());
  // This call skips the level limit, so the 3 is stored even at level 8.
  stats->DeletNeedShowGuideTimes(3);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_G_STIME()), 3);
}

TEST_F(GuidesTest, HomeHintIsDueAfterMoreThanTwoRunsAndShownAtMostTwice) {
  EXPECT_FALSE(stats->NeedShowGuide());
  stats->AddNeedShowGuideTimes();
  stats->AddNeedShowGuideTimes();
  EXPECT_FALSE(stats->NeedShowGuide());
  stats->AddNeedShowGuideTimes();
  EXPECT_TRUE(stats->NeedShowGuide());
  stats->AddHaveShowGuideTimes();
  EXPECT_TRUE(stats->NeedShowGuide());
  stats->AddHaveShowGuideTimes();
  EXPECT_FALSE(stats->NeedShowGuide());
  EXPECT_EQ(stats->GetHaveShowedGuideTimes(), 2);
}

TEST_F(GuidesTest, HugeMonsterDeathsStopCountingAtTheGuideThreshold) {
  stats->addPlayerDieByHMTimes(1);
  EXPECT_EQ(stats->GetPlayerDieByHMTimes(), 1);
  // The count already equals the threshold of 1, so this second death is ignored.
  stats->addPlayerDieByHMTimes(1);
  EXPECT_EQ(stats->GetPlayerDieByHMTimes(), 1);
  stats->DeletPlayerDieByHMTimes();
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_T_DIE_HM));
}

TEST_F(GuidesTest, HugeMonsterGuideIsDueAfterTheMainGuideAtLevelSixAndOneDeath) {
  neighbours.guides = {10200};
  stats->SetMaxTravel(6);
  EXPECT_FALSE(stats->NeedShowHugeMonsterGuide());  // no death yet
  stats->addPlayerDieByHMTimes(1);
  EXPECT_TRUE(stats->NeedShowHugeMonsterGuide());
  neighbours.guides.insert(27);  // the flying-monster guide ran but was not played through
  EXPECT_FALSE(stats->NeedShowHugeMonsterGuide());
  // The flag alone clears the block; 27 stays in the set.
  stats->SetComleteFlyMonsterAndFYZBPlayOneTimes(true);
  EXPECT_TRUE(stats->NeedShowHugeMonsterGuide());
  stats->SetMaxTravel(5);
  EXPECT_FALSE(stats->NeedShowHugeMonsterGuide());
  // Now 24 itself has occurred while level, death and flag would all allow the guide, so this
  // check isolates the run-once rule.
  neighbours.guides = {24, 10200};
  stats->SetMaxTravel(6);
  EXPECT_FALSE(stats->NeedShowHugeMonsterGuide());
}

TEST_F(GuidesTest, FlyingMonsterGuideIsDueAfterTheMainGuideAtLevelFive) {
  stats->SetMaxTravel(5);
  EXPECT_FALSE(stats->NeedShowFlyMonsterAndFYZBGuide());
  neighbours.guides = {10200};
  EXPECT_TRUE(stats->NeedShowFlyMonsterAndFYZBGuide());
  neighbours.guides = {10200, 24};
  EXPECT_FALSE(stats->NeedShowFlyMonsterAndFYZBGuide());
  stats->SetComleteFlyMonsterAndFYZBPlayOneTimes(true);
  EXPECT_TRUE(stats->NeedShowFlyMonsterAndFYZBGuide());
  stats->DeletComleteFlyMonsterAndFYZBPlayOneTimes();
  EXPECT_FALSE(stats->NeedShowFlyMonsterAndFYZBGuide());
  // Dropping 24 removes the other guide's block, which leaves the guide's own number as the only
  // reason for false.
  neighbours.guides = {10200, 27};
  EXPECT_FALSE(stats->NeedShowFlyMonsterAndFYZBGuide());
}

TEST_F(GuidesTest, GuidesMayBeSkippedAfterTwoPlays) {
  stats->AddPlayHugeGuideTimes();
  EXPECT_FALSE(stats->CanSkipHugeGuide());
  stats->AddPlayHugeGuideTimes();
  EXPECT_TRUE(stats->CanSkipHugeGuide());
  // The two plays of the huge guide above must not count here.
  EXPECT_FALSE(stats->CanSkipFMFYZBGuide());
  stats->AddPlayFMFYZBGuideTimes();
  stats->AddPlayFMFYZBGuideTimes();
  EXPECT_TRUE(stats->CanSkipFMFYZBGuide());
}

TEST_F(GuidesTest, FirstGreenWeaponIsKeptUntilDeleted) {
  EXPECT_EQ(stats->GetFirstGreenWeaponID(), -1);
  stats->SaveFirstGreenWeapon(12);
  stats->SaveFirstGreenWeapon(15);
  EXPECT_EQ(stats->GetFirstGreenWeaponID(), 12);
  stats->DeleteFirstGreenWeapon();
  stats->SaveFirstGreenWeapon(15);
  EXPECT_EQ(stats->GetFirstGreenWeaponID(), 15);
}

TEST_F(GuidesTest, NewSignInModeIsChosenOnceByTheDaysAlreadySigned) {
  EXPECT_TRUE(stats->GetisNewSignInMode());
  EXPECT_TRUE(PlayerPrefs::GetBool(GMKeys::K_IS_NS));
  ZorvSignInService* signIn = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService();
  for (int day = 0; day < 4; ++day) signIn->AddNewSignInTotalDays();
  EXPECT_TRUE(stats->GetisNewSignInMode());
  // Only without the key is the mode worked out again, now from four signed days, hence false.
  PlayerPrefs::DeleteKey(GMKeys::K_IS_NS);
  EXPECT_FALSE(stats->GetisNewSignInMode());
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_IS_NS));
}

TEST_F(GuidesTest, CountersAndPerLevelFlags) {
  EXPECT_EQ(stats->GetIsOpenSpecialLevelMapNomber(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_S_LM));
  stats->AddJoinEventNewTimes();
  stats->AddJoinEventTimesInGMBtn(10);  // only in special-level mode, which the role never reports
  EXPECT_EQ(stats->GetJoinEventNewTimes(), 1);
  // GetJoinEventTimes reads this entry; setting it to 7 directly shows that it is separate from
  // the new count of 1.
  PlayerPrefs::SetInt(GMKeys::K_F_EVT_DETAILS(), 7, false);
  EXPECT_EQ(stats->GetJoinEventTimes(), 7);
  stats->SetWeapLevelHaveHomeGuide(3, true);
  // The literal text pins the stored key, so a change of prefix or numbering that would orphan
  // saved flags fails here.
  EXPECT_TRUE(PlayerPrefs::GetBool("K_W_HT_G_3"));
  EXPECT_TRUE(stats->GetWeapLevelHaveHomeGuide(3));
  EXPECT_FALSE(stats->GetWeapLevelHaveHomeGuide(4));
  EXPECT_EQ(stats->GetLoadingTipsNumber(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_TIPS_NUM()));
}

}  // namespace
