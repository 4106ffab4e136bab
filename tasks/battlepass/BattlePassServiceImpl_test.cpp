// The battle pass as the game composes it, on the real save store, the holiday market's clock
// and a stepped server clock, with season tables of the test's own.
#include "tasks/battlepass/BattlePassServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ProgressReports.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "engine/log/Log.h"
#include "engine/time/Loop.h"
#include "testing/ServerClientFixture.h"

using Quillon::PlayerPrefs;

namespace {

// One header line, then rows for levels 0 to count - 1, so the top level is count - 1: Levels(31)
// gives the MaxLevel of 30 that the tests expect. The big column holds 1 on levels divisible by 5
// and 2 on the others.
std::string Levels(int count) {
  std::string text = "level\tbig\tfree\tn\tpass\tn\n";
  for (int l = 0; l < count; ++l) text += std::to_string(l) + "\t" + (l % 5 == 0 ? "1" : "2") + "\tq000\t10\tq001\t1\n";
  return text;
}

// The refresh column sorts the rows: 0 is a day mission, 1 a week mission, 2 a season-long one,
// and times says which day or week. Row 3 therefore belongs to day 8. No row is for day 3, and the
// missing-day test depends on that gap.
constexpr std::string_view kMissions =
    "index\ttimes\trefresh\trule\tmission\tn\tn2\ttarget\texp\n"
    "1\t1\t0\tBest\tScore\tM\t0\t100\t40\n"
    "2\t1\t0\tCollect\tScore\tM\t0\t100\t40\n"
    "3\t8\t0\tCollect\tWatchAD\tM\t0\t2\t40\n"
    "10\t1\t1\tCollect\tAllKillAnyMonster\tM\t0\t50\t80\n"
    "20\t0\t2\tNone\tDailyLogin\tM\t0\t1\t100\n"
    "21\t0\t2\tNone\tScore\tM\t0\t1\t100\n";

// Tokens: the attribution events the statistics neighbours were handed.
struct Tokens : StatisticsNeighbours {
  // Keeps a reference, so the vector must outlive this object; the test takes the object out with
  // SetNeighbours(nullptr) before its local vector goes.
  explicit Tokens(std::vector<std::string>& into) : into(into) {}
  void LogAdjustEvent(std::string_view token) override { into.emplace_back(token); }
  void LogStatisticsEvent(std::string_view, int) override {}
  std::vector<std::string>& into;
};

// TestPass: a service on the test's tables (the asset's other members as shipped).
class BattlePassTest : public ServerClientFixture {
 protected:
  BattlePassTest() {
    RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
    if (role != nullptr) role->level = 5;
  }
  // Runs the creation steps again on the factory's own service instead of making another. Those
  // steps read the save store, so a test that needs stored state at creation writes its keys
  // before calling this.
  BattlePassService& Pass(int levels = 31) {
    auto* pass = dynamic_cast<BattlePassService*>(Factory()->GetBattlePassService());
    BattlePass_Data data;
    data.upgradeNeedExperience = 100;
    data.adjust_level_0_5 = "t05";
    data.adjust_level_6_10 = "t10";
    pass->InitBattlePassServiceFromTexts(data, Levels(levels), kMissions);
    return *pass;
  }
};

TEST_F(BattlePassTest, DaysAndWeeksCountToTheMarketsEndAndNeverGoBack) {
  BattlePassService& pass = Pass();
  EXPECT_EQ(PlayerBattlePassLevelInfo::MaxLevel, 30);
  ASSERT_TRUE(pass.IsUnlockBattlePass());
  Market_Data& market = *Factory()->MarketData();
  ASSERT_EQ(market.HuoDongDays, 14);
  const std::int64_t end = market.GetShopEndTime();
  Advance(3600);  // 13 days and some hours left
  // 13 whole days are left of 14, which fits day 14 - 13 = 1. They hold one whole week of the
  // season's two, which fits week 2 - 1 = 1.
  EXPECT_EQ(pass.CurDailyMissionTimes(), 1);
  EXPECT_EQ(pass.CurWeeklyMissionTimes(), 1);
  Advance(24 * 3600 * 7);  // 6 days and some hours left
  // 6 whole days left give day 14 - 6 = 8; no whole week is left, so the week is 2.
  EXPECT_EQ(pass.CurDailyMissionTimes(), 8);
  EXPECT_EQ(pass.CurWeeklyMissionTimes(), 2);
  Advance(24 * 3600 * 7);  // past the end
  // With nothing left the indexes stay at the season's last day and week instead of counting on.
  EXPECT_EQ(pass.CurDailyMissionTimes(), 14);
  EXPECT_EQ(pass.CurWeeklyMissionTimes(), 2);
  EXPECT_LT(end, ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks());
  // 15 is above the 14 the clock gives; the higher stored index has to win, since an index may not
  // go back.
  PlayerPrefs::SetInt(GMKeys::K_BP_MD, 15, false);
  EXPECT_EQ(pass.CurDailyMissionTimes(), 15) << "a stored index is kept";
}

TEST_F(BattlePassTest, ReportsMoveCurrentMissionsByTheirRules) {
  BattlePassService& pass = Pass();
  ASSERT_TRUE(pass._IsInBattlePass());
  // Best keeps the larger report, max(30, 20) = 30, while Collect sums them, 30 + 20 = 50. The
  // reports of 0 and -3 must be ignored: if -3 counted, the sum would be 47.
  pass.AddBattlePassMissionJinDu(MissionType::Score, 30);
  pass.AddBattlePassMissionJinDu(MissionType::Score, 20);
  pass.AddBattlePassMissionJinDu(MissionType::Score, 0);
  pass.AddBattlePassMissionJinDu(MissionType::Score, -3);
  const auto missions = pass.GetCurMissionListFromMissionType(MissionType::Score);
  // Rows 1 and 2 of day 1, then the season-long row 21; the checks below rely on this order.
  ASSERT_EQ(missions.size(), 3u);
  EXPECT_EQ(pass.GetBattlePassMissionJinDu(*missions[0]), 30) << "Best";
  EXPECT_EQ(pass.GetBattlePassMissionJinDu(*missions[1]), 50) << "Collect";
  EXPECT_EQ(pass.GetBattlePassMissionJinDu(*missions[2]), 0) << "None reads the live game";
  const auto login = pass.GetCurMissionListFromMissionType(MissionType::DailyLogin);
  ASSERT_EQ(login.size(), 1u);
  // Nothing reported a login: a None mission's progress is worked out when asked for.
  EXPECT_EQ(pass.GetBattlePassMissionJinDu(*login[0]), 1);
  // Only the Best and Collect missions are stored; 20 and 21 leave no entry.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_BP_MJ).value_or(""), "1,30;2,50;");
}

TEST_F(BattlePassTest, ExperienceRaisesLevelsReportsBandsAndStopsAtTheMaxLevel) {
  // Set before Pass(), because creation copies level and experience into
  // PlayerBattlePassLevelInfo.
  PlayerPrefs::SetInt(GMKeys::K_BP_PL, 3, false);
  PlayerPrefs::SetInt(GMKeys::K_BP_PE, 80, false);
  BattlePassService& pass = Pass();
  std::vector<std::string> tokens;
  GameStatisticsServiceImpl::SetNeighbours(std::make_unique<Tokens>(tokens));
  // 80 + 250 = 330 at 100 a level is three levels with 30 left over, so level 3 becomes 6. That
  // move leaves the 0 to 5 band for the 6 to 10 one, and one event is expected, not one for each
  // level.
  pass.AddPlayerBattlePassExperience(250);
  GameStatisticsServiceImpl::SetNeighbours(nullptr);
  EXPECT_EQ(tokens, std::vector<std::string>{"t10"}) << "only adjust_level_6_10";
  EXPECT_EQ(PlayerBattlePassLevelInfo::level, 6);
  EXPECT_EQ(PlayerBattlePassLevelInfo::curLevelExperience, 30);
  EXPECT_EQ(pass.GetPlayerBattlePassLevel(), 6);
  // Enough for about 1000 levels; the level is held at 30 and the remainder is dropped to 0, not
  // kept.
  pass.AddPlayerBattlePassExperience(100000);
  EXPECT_EQ(PlayerBattlePassLevelInfo::level, 30) << "the level stops at MaxLevel";
  EXPECT_EQ(PlayerBattlePassLevelInfo::curLevelExperience, 0);
  pass.AddPlayerBattlePassExperience(100);
  EXPECT_EQ(pass.GetPlayerBattlePassLevel(), 30);
  pass.AddBattlePassMissionJinDu(MissionType::Score, 5);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_BP_MJ)) << "at the max level reports change nothing";
}

TEST_F(BattlePassTest, ANewSeasonWipesTheStoredState) {
  // Differs from the "Christmas" that the data carries by default, which is what sets off the
  // wipe.
  PlayerPrefs::SetString(GMKeys::K_BP_S, "Summer", false);
  PlayerPrefs::SetInt(GMKeys::K_BP_PL, 7, false);
  PlayerPrefs::SetBool(GMKeys::K_BP_SP, true, false);
  PlayerPrefs::SetBool(GMKeys::K_BP_FE, false, false);
  BattlePassService& pass = Pass();
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_BP_S).value_or(""), "Christmas");
  EXPECT_EQ(PlayerBattlePassLevelInfo::level, 0);
  EXPECT_FALSE(pass.IsGotSeasonPass());
  // The stored false is gone, so this counts as a first entry again. Asking also marks the page as
  // entered, so the second call answers false.
  EXPECT_TRUE(pass.IsFristEnterBattlePassPage());
  EXPECT_FALSE(pass.IsFristEnterBattlePassPage());
}

TEST_F(BattlePassTest, StoredProgressSaturatesAndStaleEntriesAreCleaned) {
  EXPECT_EQ(BattlePassService::ParseJinDu("1,5;2,99999999999;3,7;"), (std::map<int, int>{{1, 5}, {2, 2147483647}, {3, 7}}));
  // On day 1 only mission 1 is live: 3 belongs to day 8 and 99 is in no row.
  PlayerPrefs::SetString(GMKeys::K_BP_MJ, "1,5;3,9;99,4;", false);
  BattlePassService& pass = Pass();
  const auto missions = pass.GetCurMissionListFromMissionType(MissionType::Score);
  EXPECT_EQ(pass.GetBattlePassMissionJinDu(*missions[0]), 5);
  // Checked after a progress read, because the stored table is loaded on first use.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_BP_MJ).value_or(""), "1,5;") << "day 8's and unknown entries go";
}

TEST_F(BattlePassTest, ABattlePassRewardGrantsTheSeasonPassAndReachedLevelsAreClaimable) {
  BattlePassService& pass = Pass();
  // Level 0 counts as reached from the start, so its reward waits at once. After the claim nothing
  // is left, as level 1 is not reached and the pass is not owned.
  EXPECT_TRUE(pass.PassHaveRewardCanGet()) << "level 0's free reward";
  pass.SetLevelRewardIsGet(0, true);
  EXPECT_FALSE(pass.PassHaveRewardCanGet());
  Factory()->GetZorvRewardService()->CollectRewardPure("BattlePass", 1);
  EXPECT_TRUE(pass.IsGotSeasonPass());
  EXPECT_TRUE(pass.PassHaveRewardCanGet()) << "level 0's pass reward";
}

TEST_F(BattlePassTest, AFramesHundredReportsWriteTheSaveOnce) {
  Factory()->IsNewTaskSystemVerson = true;
  BattlePassService& pass = Pass();
  // The first reports start the daily tracks, whose day marks are written at once.
  ReportMission(MissionType::AllKillAnyMonster, 1);
  ReportDailyTask(ZorvDailyTaskType::KillMonster, 1);
  // Ends the frame and waits for the writes of the first reports, so they are finished before the
  // counter is installed.
  engine::Loop::Step();
  (void)PlayerPrefs::WaitForPendingWrites();
  int writes = 0;
  // Counts one for each save that reaches the Serialized step; returning true lets the save go on.
  PlayerPrefs::SetFlushInterruptForTesting([&writes](PlayerPrefs::FlushStep step) {
    writes += step == PlayerPrefs::FlushStep::Serialized ? 1 : 0;
    return true;
  });
  for (int kill = 0; kill < 100; ++kill) {
    ReportMission(MissionType::AllKillAnyMonster, 1);
    ReportDailyTask(ZorvDailyTaskType::KillMonster, 1);
  }
  EXPECT_EQ(writes, 0) << "stored, not yet written";
  engine::Loop::Step();
  EXPECT_EQ(writes, 1);
  // The hook captures the local counter by reference, so it has to go before the test returns.
  PlayerPrefs::SetFlushInterruptForTesting(nullptr);
  Factory()->IsNewTaskSystemVerson = false;
  const auto kills = pass.GetCurMissionListFromMissionType(MissionType::AllKillAnyMonster);
  ASSERT_EQ(kills.size(), 1u);
  // The first report plus the hundred in the loop. The mission's target is 50, so progress is not
  // cut off at the target.
  EXPECT_EQ(pass.GetBattlePassMissionJinDu(*kills[0]), 101);
}

TEST_F(BattlePassTest, ATableErrorIgnoresExperienceAndAMissingDayIsLoggedOnce) {
  // Does not use Pass(), which sets 100 experience a level; this case needs 0.
  BattlePassService& pass = *dynamic_cast<BattlePassService*>(Factory()->GetBattlePassService());
  engine::LogCapture log(true);
  BattlePass_Data data;
  data.upgradeNeedExperience = 0;
  pass.InitBattlePassServiceFromTexts(data, Levels(31), kMissions);
  pass.AddPlayerBattlePassExperience(500);
  EXPECT_EQ(pass.GetPlayerBattlePassLevel(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "upgradeNeedExperience is below 1"));
  // 11 whole days and some hours remain, so the day is 14 - 11 = 3.
  Advance(24 * 3600 * 2 + 60);  // day 3 has no missions in this table
  EXPECT_TRUE(pass.CurDailyMissions().empty());
  // The second call is deliberate: the same missing day must add no second log line.
  EXPECT_TRUE(pass.CurDailyMissions().empty());
  int lines = 0;
  for (const engine::LogLine& line : log.lines()) lines += line.text.find("has no day 3") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

}  // namespace
