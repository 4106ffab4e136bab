/*
 * Covers the trial clocks and the cycle that chooses which outfit to offer. Time is either moved
 * with Advance or assigned to `now`, and end times are built relative to it. The cycle cases share
 * a three-row offer table and a finished guide, then change one condition each. An offer goes
 * through the steps in a fixed order: read the current one, mark it as pushed, then pass an empty
 * id to move on.
 */
#include "core/statistics/GameStatisticsServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "testing/StatisticsFixture.h"

namespace {

using Quillon::PlayerPrefs;

class TrialsTest : public StatisticsFixture {
 protected:
  // Relative to the clock at the moment of the call, so the same argument gives a later tick after
  // Advance.
  std::int64_t In(double seconds) const { return now.AddSeconds(seconds).ticks(); }
};

TEST_F(TrialsTest, TrialsEndOnTheServerClockAndNeverTriedCountsAsEnded) {
  EXPECT_TRUE(stats->isEndTryClothTime("h00_4"));
  EXPECT_TRUE(stats->isEndTryEventAddtionTime("e30"));
  EXPECT_TRUE(stats->isEndDoubleReward());
  stats->SetTryClothTime("h00_4", In(60));
  stats->SetTryEventAddtionTime("e30", In(60));
  stats->SetDoubleRewardGOTTime(In(60));
  // The clock now stands exactly on the end tick, where all three still count as running. One more
  // millisecond ends them.
  Advance(60);
  EXPECT_FALSE(stats->isEndTryClothTime("h00_4"));
  EXPECT_FALSE(stats->isEndTryEventAddtionTime("e30"));
  EXPECT_FALSE(stats->isEndDoubleReward());
  Advance(0.001);
  EXPECT_TRUE(stats->isEndTryClothTime("h00_4"));
  EXPECT_TRUE(stats->isEndTryEventAddtionTime("e30"));
  EXPECT_TRUE(stats->isEndDoubleReward());
  // The clock is 1 ms past the end, so going back 1 ms gives the tick that was stored at the
  // start.
  EXPECT_EQ(PlayerPrefs::GetLong("K_T_TRY_C_h00_4"), In(-0.001));
}

TEST_F(TrialsTest, CalendarDaysAfterATrialTurnAtMidnight) {
  const engine::DateTime trialEnd(2024, 3, 10, 23, 59, 0);
  stats->SetTryClothTime("w7", trialEnd.ticks());
  now = engine::DateTime(2024, 3, 9, 23, 0, 0);
  EXPECT_LT(stats->isTryTimeAfterDays("w7"), 0);
  // 23:59:59 is already later than the trial's end at 23:59:00 but still the same date, hence 0.
  // One second more changes the date.
  now = trialEnd.AddSeconds(59);
  EXPECT_EQ(stats->isTryTimeAfterDays("w7"), 0);
  Advance(1);
  EXPECT_GT(stats->isTryTimeAfterDays("w7"), 0);
}

class PushCycleTest : public TrialsTest {
 protected:
  PushCycleTest() {
    neighbours.tryIds = Lines{"e21", "e22", "e23"};
    // The guide counts as done by default, since otherwise no offer would be chosen; the case for
    // the locked state clears it.
    neighbours.guides = {10200};
  }
};

TEST_F(PushCycleTest, WelcomeSetIsShownWhileItsTrialRuns) {
  stats->SetTryClothTime("e21_0", In(3600));
  EXPECT_EQ(stats->GetNowPushClothID(), "e21");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_TING_ID), "e21");
}

TEST_F(PushCycleTest, NothingIsPushedBeforeTheMainGuide) {
  neighbours.guides.clear();
  EXPECT_EQ(stats->GetNowPushClothID(), std::nullopt);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_TING_ID));
}

TEST_F(PushCycleTest, OffersFollowTheTableSkippingOwnedSetsUntilTheCycleEnds) {
  neighbours.tryIds = Lines{"e21", "e28", "e23"};  // e28: a set of the game's outfit table, to own
  // Owning the whole set takes e28 out of the choice, so the offer goes from e21 straight to e23.
  OwnOutfitSet("e28");
  EXPECT_EQ(stats->GetNowPushClothID(), "e21");
  stats->SetTryClothIsPush("e21", true);
  stats->SetNowPushClothID("");
  EXPECT_EQ(stats->GetNowPushClothID(), "e23");
  stats->SetTryClothIsPush("e23", true);
  // No row is left to offer: e21 and e23 are pushed and e28 is owned. The stored offer must vanish
  // and the finished flag must be set.
  stats->SetNowPushClothID("");
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_TING_ID));
  EXPECT_TRUE(PlayerPrefs::GetBool(GMKeys::K_P_TED_ALL));
  EXPECT_EQ(stats->GetNowPushClothID(), std::nullopt);
}

TEST_F(PushCycleTest, ATriedOfferKeepsItsPushedFlag) {
  stats->SetTryedID("e22", true);
  stats->SetTryClothIsPush("e22", true);
  // The key must be absent altogether, which shows that the call wrote nothing, not even false.
  EXPECT_FALSE(PlayerPrefs::HasKey("K_TC_P_e22"));
}

TEST_F(PushCycleTest, TryingAnOfferRestartsTheCycle) {
  stats->SetTryClothIsPush("e21", true);
  stats->SetTryClothIsPush("e23", true);
  // Stores a false entry without restarting anything, so there is a tried key whose removal can be
  // seen later.
  stats->SetTryedID("e21", false);
  stats->SetFinishPushAllCloth(true);
  stats->SetTryedID("e22", true);
  for (const char* key : {"K_TC_P_e21", "K_TC_P_e23", "K_TEDC_e21"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_TRUE(PlayerPrefs::GetBool("K_TEDC_e22"));
  EXPECT_FALSE(PlayerPrefs::GetBool(GMKeys::K_P_TED_ALL));
}

TEST_F(PushCycleTest, RestartingEveryOfferLeavesTriedOnesAlone) {
  stats->SetTryClothIsPush("e21", true);
  stats->SetTryClothIsPush("e22", true);
  stats->SetTryedID("e23", false);
  // Written directly, because SetTryedID with true would restart the cycle and wipe the pushed
  // flags set above.
  PlayerPrefs::SetBool("K_TEDC_e22", true, false);
  stats->SetFinishPushAllCloth(true);
  stats->RestALLTryCloth();
  EXPECT_FALSE(stats->GetTryClothIsPush("e21"));
  EXPECT_TRUE(stats->GetTryClothIsPush("e22"));
  EXPECT_FALSE(stats->GetFinishPushAllCloth());
}

TEST_F(PushCycleTest, WithoutTheTableNothingIsOfferedAndClearingIsLogged) {
  neighbours.tryIds.reset();
  // Set first so that the reset can be seen. RestALLTryCloth returns silently without a table, and
  // the warning comes from RestTryClosePush.
  stats->SetFinishPushAllCloth(true);
  EXPECT_EQ(stats->GetNewTryPushID(), std::nullopt);
  stats->RestALLTryCloth();
  EXPECT_FALSE(stats->GetFinishPushAllCloth());
  stats->RestTryClosePush();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no try-outfit table"));
}

TEST_F(PushCycleTest, PushIsDueOnceARunWasStarted) {
  // With no stored count nothing is due; a count of 1 is already enough.
  EXPECT_FALSE(stats->NeedPushTryCloth());
  stats->SettryclothPlayTimes(1);
  EXPECT_TRUE(stats->NeedPushTryCloth());
}

}  // namespace
