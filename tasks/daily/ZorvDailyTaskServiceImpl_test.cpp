// The daily tasks as the game composes them, on the real save store and a stepped server clock,
// with a task table of the test's own.
#include "tasks/daily/ZorvDailyTaskServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/log/Log.h"
#include "testing/ServerClientFixture.h"

using Quillon::PlayerPrefs;

namespace {

// The second cell picks the track: rows with 1 come back from the QuWei getters, rows with 0 from
// the PingGan ones. Each track has levels 0 and 1, so one step reaches the last level and another
// wraps. q1 is the single row with 1 in its last cell, and its progress is expected to keep the
// largest value where p0 adds up.
constexpr std::string_view kDailyTable =
    "TaskID\tShuxing\tType\tTiaoJian\tTarget\tIntro\tLevel\tCoffee\tJiShu\n"
    "q0\t1\tKillMonster\t0\t100\tI\t0\t10\t0\n"
    "q1\t1\tBestScore\t0\t120\tI\t1\t10\t1\n"
    "p0\t0\tCollectCoin\t0\t120\tI\t0\t10\t0\n"
    "p1\t0\tKillMonster\t1\t5\tI\t1\t10\t0\n";

// Works on the service the shared factory hands out, cast to its concrete class; the fixture keeps
// a plain pointer and does not delete it.
class DailyTaskTest : public ServerClientFixture {
 protected:
  DailyTaskTest() {
    daily = dynamic_cast<ZorvDailyTaskServiceImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetDailyTaskService());
    // GoogleTest builds a new fixture for each test, so a test that loads another table does not
    // change the tasks of the next one.
    daily->InitDailyTaskService(kDailyTable);
  }
  // 24 * 3600 = 86400 seconds, a whole day, so the date changes whatever the time of day at the
  // start.
  void NextDay() { Advance(24 * 3600); }
  ZorvDailyTaskServiceImpl* daily = nullptr;
};

TEST_F(DailyTaskTest, FirstUseStartsBothTracksAndOneCallCountsBoth) {
  ASSERT_NE(daily, nullptr);
  ASSERT_NE(daily->GetTodayQuWeiTask(), nullptr);
  EXPECT_EQ(daily->GetTodayQuWeiTask()->TaskID, "q0");
  EXPECT_EQ(daily->GetTodayPingGanTask()->TaskID, "p0");
  EXPECT_EQ(daily->GetCurQuWeiLevel(), 0);
  EXPECT_FALSE(daily->ISGetToadyQuWeiReward());
  daily->RefreshTodayDailyTask();
  EXPECT_EQ(daily->GetCurPingGanLevel(), 0) << "the same day changes nothing";

  // 120 already meets p0's target, and the 80 after it still count: progress is not cut off at the
  // target.
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::CollectCoin, 120, "0");
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::CollectCoin, 80, "0");
  EXPECT_EQ(daily->GetCurPingGanJindu(), 200) << "Collect 120 + 80";
  // p0 has 0 in its TiaoJian cell, so a call with "1" does not match although the type does.
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::CollectCoin, 80, "1");
  EXPECT_EQ(daily->GetCurPingGanJindu(), 200) << "a condition mismatch counts nothing";
  // No row has this type, and q0 counts KillMonster, so neither this call nor the coins above may
  // move the QuWei track.
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::JoinEvent, 5, "0");
  EXPECT_EQ(daily->GetCurQuWeiJindu(), 0);
}

TEST_F(DailyTaskTest, OneCallCountsBothTracksWhenBothMatch) {
  // The first line is skipped as a header whatever it holds. Both tracks then have one level with
  // the same type and condition, so a single call has to reach both.
  daily->InitDailyTaskService("h\nq0\t1\tKillMonster\t0\t9\tI\t0\t1\t0\np0\t0\tKillMonster\t0\t9\tI\t0\t1\t0\n");
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::KillMonster, 1, "0");
  EXPECT_EQ(daily->GetCurQuWeiJindu(), 1);
  EXPECT_EQ(daily->GetCurPingGanJindu(), 1);
}

TEST_F(DailyTaskTest, MaxKeepsTheLargestAndCollectSaturates) {
  // Writes the level straight into the save to put the QuWei track on q1 without a claim and a
  // change of day.
  PlayerPrefs::SetInt(GMKeys::K_CQW_LV, 1, false);
  daily->SetCurQuWeiJindu(120);
  // 80 is below the stored 120 and changes nothing; the 150 further down replaces it, where a sum
  // would give 270.
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::BestScore, 80, "0");
  EXPECT_EQ(daily->GetCurQuWeiJindu(), 120);
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::BestScore, 150, "0");
  EXPECT_EQ(daily->GetCurQuWeiJindu(), 150);
  // 2147483600 + 1000 would pass the largest int, 2147483647, so the sum has to stop there instead
  // of overflowing.
  daily->SetCurPingGanJindu(2147483600);
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::CollectCoin, 1000, "0");
  EXPECT_EQ(daily->GetCurPingGanJindu(), 2147483647);
}

TEST_F(DailyTaskTest, ATrackStepsTheDayAfterItsClaimWrapsAndKeepsAnUnfinishedTask) {
  // The first use starts the task, which makes today the day it began.
  daily->GetTodayQuWeiTask();
  // 100 is exactly q0's target, so the task is finished before its reward is marked as claimed.
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::KillMonster, 100, "0");
  daily->SetISGetToadyQuWeiReward(true);
  daily->RefreshTodayQuWeiDailyTask();
  EXPECT_EQ(daily->GetCurQuWeiLevel(), 0) << "not on the day the task began";
  EXPECT_FALSE(daily->TodayQuWeiDailyTaskIsRefresh());
  NextDay();
  EXPECT_TRUE(daily->TodayQuWeiDailyTaskIsRefresh());
  daily->RefreshTodayQuWeiDailyTask();
  EXPECT_EQ(daily->GetCurQuWeiLevel(), 1);
  EXPECT_EQ(daily->GetCurQuWeiJindu(), 0);
  EXPECT_FALSE(daily->ISGetToadyQuWeiReward());

  // Level 1, the last: kept three days unfinished, then claimed and stepped the same day, to 0.
  for (int day = 0; day < 3; ++day) {
    NextDay();
    daily->RefreshTodayQuWeiDailyTask();
    EXPECT_EQ(daily->GetCurQuWeiLevel(), 1);
  }
  // 130 passes q1's target of 120. The task began on an earlier day, so the claim is enough to
  // step, and the level after 1 is 0 again.
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::BestScore, 130, "0");
  daily->SetISGetToadyQuWeiReward(true);
  daily->RefreshTodayQuWeiDailyTask();
  EXPECT_EQ(daily->GetCurQuWeiLevel(), 0) << "a carried task steps at once after its claim, wrapping";
}

TEST_F(DailyTaskTest, ATrackWithAGapIsRejectedAndTheClosedGateCountsNothing) {
  // The capture has to exist before the table is loaded, because the error is logged during the
  // load.
  engine::LogCapture log;
  // Levels 0 and 2 leave out 1, so the whole QuWei track is refused, its level 0 included, while
  // p0 loads and counts the 3.
  daily->InitDailyTaskService(
      "h\n"
      "q0\t1\tKillMonster\t0\t100\tI\t0\t10\t0\n"
      "q2\t1\tKillMonster\t0\t100\tI\t2\t10\t0\n"
      "p0\t0\tKillMonster\t0\t100\tI\t0\t10\t0\n");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "QuWei track's levels are not 0..n"));
  EXPECT_EQ(daily->GetTodayQuWeiTask(), nullptr);
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::KillMonster, 3, "0");
  EXPECT_EQ(daily->GetCurQuWeiJindu(), 0);
  EXPECT_EQ(daily->GetCurPingGanJindu(), 3);
}

TEST_F(DailyTaskTest, TheGateClosesBelowTheNextDailyMissionWeaponsStartLevel) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  const Weapon* next = daily->GetCurrentUnlockDailyMissionWeapon();
  ASSERT_NE(next, nullptr);
  // The rest of the test needs a player below the start level; otherwise the gate would be open
  // from the beginning.
  ASSERT_LT(weapons->getOwnWeaponmaxlevel(), next->startlevel) << "a fresh player's weapon";
  daily->CheskIsUnlockDailyTaskWeapon();
  EXPECT_FALSE(daily->DailyTaskWeaponGateIsOpen());
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::CollectCoin, 50, "0");
  EXPECT_EQ(daily->GetCurPingGanJindu(), 0) << "a closed gate counts nothing";
  weapons->SetWeaponToOwn(0);
  // Exactly the start level is enough, so the bound is inclusive.
  weapons->SetWeaponLevel(0, next->startlevel);
  ASSERT_GE(weapons->getOwnWeaponmaxlevel(), next->startlevel);
  // The check is called again after the level change, before the gate is read.
  daily->CheskIsUnlockDailyTaskWeapon();
  EXPECT_TRUE(daily->DailyTaskWeaponGateIsOpen());
  daily->CheckChangeDailyTaskJindu(ZorvDailyTaskType::CollectCoin, 50, "0");
  EXPECT_EQ(daily->GetCurPingGanJindu(), 50);
}

}  // namespace
