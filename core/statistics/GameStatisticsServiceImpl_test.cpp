/*
 * Calls the statistics store through `stats` and checks the outcome at up to four points: the
 * getter's answer, the stored preference entry, the number of writes, and the reports or log lines
 * left behind. Many cases place a value straight into the preferences, call one method and read
 * back, so a stored state can be reached without playing through to it. Keeping pending changes
 * apart from flushed ones matters here: an unflushed entry is planted before a call and `writes`
 * is compared afterwards. The multiplier cases build weapon, outfit, character and event parts one
 * by one and compare their sum.
 */
#include "core/statistics/GameStatisticsServiceImpl.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "testing/ProgressTables.h"
#include "testing/StatisticsFixture.h"
#include "testing/TableFolder.h"

namespace {

using Quillon::PlayerPrefs;

using ScoresTest = StatisticsFixture;

TEST_F(ScoresTest, OneStoreOnItsPersistentObjectSetUpOnce) {
  // Way 1 is a marker. A store that was set up afresh answers 3, so still reading 1 after the
  // shared accessor was used shows that the same state survived.
  stats->SetStartGameWay(1);
  EXPECT_EQ(GameStatisticsServiceImpl::SharedGameStatisticsService(), stats);
  EXPECT_EQ(stats->NEWStartGameByWay(), "1");  // InitParameter did not run again
  engine::GameObject* object = engine::GameObject::Find("Default GameStatisticsService");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<GameStatisticsServiceImpl>(), stats);
}

TEST_F(ScoresTest, OverflowGuardSaturatesAtTheCap) {
  struct Case {
    int stored, addition, cap, expected;
  };
  // The sum is bounded by the cap, not only by the int range: 10 + 5 = 15 is cut to 12. INT_MIN +
  // -1 cannot be represented and also ends at the cap, here 100, while a small negative sum such
  // as -3 + -4 passes through as -7.
  for (const Case& c : {Case{INT_MAX, 1, INT_MAX, INT_MAX}, Case{10, 5, 12, 12}, Case{INT_MIN, -1, 100, 100},
                        Case{3, 4, 100, 7}, Case{-3, -4, 100, -7}}) {
    EXPECT_EQ(GameStatisticsServiceImpl::CheckOverflow4Int(c.stored, c.addition, c.cap), c.expected)
        << c.stored << " + " << c.addition << " under " << c.cap;
  }
}

TEST_F(ScoresTest, ComboTotalTakesTheFirstCountAsItIsAndNeverFalls) {
  // With nothing stored, the first count is taken even when negative. Later counts are added only
  // if they raise the total, so the second -5 leaves it at -5, and 12 then gives -5 + 12 = 7.
  stats->SaveTotalComboCount(-5);
  EXPECT_EQ(stats->ReturnTotalComboCount(), -5);
  stats->SaveTotalComboCount(-5);
  EXPECT_EQ(stats->ReturnTotalComboCount(), -5);
  stats->SaveTotalComboCount(12);
  EXPECT_EQ(stats->ReturnTotalComboCount(), 7);
  // Starting one below the int limit makes a plain addition of 50 overflow. The total must stop at
  // INT_MAX, while the best run, a separate entry, takes the 50 as it is.
  PlayerPrefs::SetInt(GMKeys::K_TOT_C(), INT_MAX - 1, true);
  stats->SaveTotalComboCount(50);
  EXPECT_EQ(stats->ReturnTotalComboCount(), INT_MAX);
  EXPECT_EQ(stats->ReturnMaxComboCount(), 50);
}

TEST_F(ScoresTest, EventAndChallengeRunsKeepTheTotalButRaiseTheBestAndReport) {
  ProgressTables progress({{MissionType::Comobo, ZorvDailyTaskType::CollectComobo}});
  GameLevelModeStatisticsService* modes = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameLevelModeStatisticsService();
  // Each pass turns on exactly one special mode: 0 is an event, 1 is dark mode, 2 is gold city
  // mode. One mode left on from the pass before could hide that another has no effect.
  for (int mode = 0; mode < 3; ++mode) {
    if (mode == 0) {
      events.Enter(TestEvents::kAddingEvent, 0);
    } else {
      TestEvents::Leave();
    }
    modes->SetisDarkMode(mode == 1);
    modes->SetisGoldCityMode(mode == 2);
    // Total and best are set again on each pass, because the previous pass raised the best to 40
    // and a missing raise would then go unnoticed. A count of 40 must leave the total at 10, not
    // 50, and lift the best from 20 to 40.
    PlayerPrefs::SetInt(GMKeys::K_TOT_C(), 10, false);
    PlayerPrefs::SetInt(GMKeys::K_MC, 20, false);
    // Mission progress adds up over the three passes, so the checks below compare the gain of 40
    // with these earlier readings instead of an absolute value.
    const int tree = progress.Tree(MissionType::Comobo);
    const int pass = progress.Pass(MissionType::Comobo);
    stats->SaveTotalComboCount(40);
    EXPECT_EQ(stats->ReturnTotalComboCount(), 10) << "mode " << mode;
    EXPECT_EQ(stats->ReturnMaxComboCount(), 40) << "mode " << mode;
    EXPECT_EQ(progress.Tree(MissionType::Comobo) - tree, 40) << "mode " << mode;
    EXPECT_EQ(progress.Pass(MissionType::Comobo) - pass, 40) << "mode " << mode;
  }
  modes->SetisGoldCityMode(false);  // the progress outlives the test
}

TEST_F(ScoresTest, PerfectAndTopComboUseTheirOwnEntriesAndMissions) {
  // TopCombo and Comobo share one daily task type but are separate missions. Comobo is set up
  // although nothing should reach it, so that its expected 0 shows top combos do not leak into
  // combo progress.
  ProgressTables progress({{MissionType::Pefect, ZorvDailyTaskType::CollectPefect},
                           {MissionType::TopCombo, ZorvDailyTaskType::CollectComobo},
                           {MissionType::Comobo, ZorvDailyTaskType::CollectComobo}});
  stats->SaveTotalPerfectCount(8);
  stats->SaveTotalPerfectCount(3);
  stats->SaveTopCombo(9);
  stats->SaveTopCombo(4);
  EXPECT_EQ(stats->ReturnTotalPerfectCount(), 11);
  EXPECT_EQ(stats->ReturnMaxPerfectCount(), 8);
  EXPECT_EQ(stats->ReturnTopCombo(), 9);
  EXPECT_EQ(stats->ReturnTotalComboCount(), 0);
  // Missions sum every value passed in, beaten or not: 8 + 3 = 11 and 9 + 4 = 13. The stored top
  // combo differs from its mission, since it keeps the best value, 9.
  for (const auto& [measure, sum] : {std::pair{MissionType::Pefect, 11}, std::pair{MissionType::TopCombo, 13},
                                     std::pair{MissionType::Comobo, 0}}) {
    EXPECT_EQ(progress.Tree(measure), sum) << MissionTypeName(measure);
    EXPECT_EQ(progress.Pass(measure), sum) << MissionTypeName(measure);
  }
}

TEST_F(ScoresTest, BestScoreIsReportedAndFlushedEvenWhenNotBeaten) {
  stats->RefreshHistoryMaxScore(700);
  EXPECT_EQ(stats->GetHistoryMaxScore(), 700);
  PlayerPrefs::SetInt(GMKeys::K_BE_TOT_S(), 1, false);  // pending: only a flush writes it
  const int before = writes;
  // A score of 300 does not beat 700, so the stored best stays. The call must still flush, which
  // is seen from one more write, and must report the best of 700 rather than the 300 it was given.
  stats->RefreshHistoryMaxScore(300);
  EXPECT_EQ(stats->GetHistoryMaxScore(), 700);
  EXPECT_EQ(writes, before + 1);
  EXPECT_EQ(neighbours.reports, (Lines{"kpi 86 700", "kpi 86 700"}));
}

TEST_F(ScoresTest, TotalScoreStopsAtTheDearestScorePart) {
  // The price acts as the ceiling of the total: 900 + 50 = 950 fits below it, then 950 + 100 =
  // 1050 is cut to 1000.
  neighbours.scorePartPrice = 1000;
  stats->RefreshTotalScore(900);
  stats->RefreshTotalScore(50);
  EXPECT_EQ(stats->GetTotalScore(), 950);
  stats->RefreshTotalScore(100);
  EXPECT_EQ(stats->GetTotalScore(), 1000);
  PlayerPrefs::SetInt(GMKeys::K_BE_TOT_S(), 1, false);  // pending: only a flush writes it
  const int before = writes;
  // The total already stands at the ceiling, so this call changes nothing and must not flush; the
  // pending entry above would otherwise be written and raise `writes`.
  stats->RefreshTotalScore(100);
  EXPECT_EQ(stats->GetTotalScore(), 1000);
  EXPECT_EQ(writes, before);
}

TEST_F(ScoresTest, WithoutAScorePartTheTotalIsUncappedAndCannotOverflow) {
  // No score part has a price here, so the int range is the only limit left. Adding 100 to INT_MAX
  // - 10 has to saturate instead of wrapping to a negative total.
  PlayerPrefs::SetInt(GMKeys::K_TOT_S(), INT_MAX - 10, true);
  stats->RefreshTotalScore(100);
  EXPECT_EQ(stats->GetTotalScore(), INT_MAX);
  EXPECT_EQ(stats->MaxEquipScore(), INT_MAX);
  // The refresh and the direct question for the maximum leave a single warning between them.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(ScoresTest, NewPlayerReadsSeedOnlyWhereTheyShould) {
  EXPECT_EQ(stats->GetAWeekMaxScoreInRank(), -1);
  EXPECT_EQ(stats->GetNeedUpScoreInLocal(), -1);
  EXPECT_FALSE(stats->GetDieLevelName().has_value());
  EXPECT_EQ(stats->ReturnTopCombo(), 0);
  // The five reads above answer with defaults for absent entries and must not create any. -1, no
  // value and 0 therefore also mean "never stored".
  EXPECT_TRUE(PlayerPrefs::Entries().empty());
  int before = writes;
  EXPECT_EQ(stats->GetBeforeMaxLevel(), 1);  // seeded, not flushed
  EXPECT_EQ(writes, before);
  EXPECT_EQ(stats->GetMaxTravel(), 1);
  EXPECT_EQ(stats->GetDieLevel(), 0);
  // These two reads bring two writes, whereas the seed of GetBeforeMaxLevel stayed pending. A
  // caller that relies on that seed being on disk needs a later flush.
  EXPECT_EQ(writes, before + 2);
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_N_MAXT()));
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_BF_N_MAXT()));
  stats->SetNeedUpScoreInLocal(4200);
  EXPECT_EQ(stats->GetNeedUpScoreInLocal(), 4200);
  // Deleting takes the entry back to the absent state, which reads as -1 again and not as 0.
  stats->DeletNeedUpScoreInLocal();
  EXPECT_EQ(stats->GetNeedUpScoreInLocal(), -1);
}

TEST_F(ScoresTest, BeforeValuesCopyTheTotalsWithoutWriting) {
  stats->RefreshTotalScore(500);
  stats->SaveTotalComboCount(6);
  stats->SaveTotalPerfectCount(2);
  // Counted only after the totals are stored, so that the comparison covers nothing but the three
  // copies.
  const int before = writes;
  stats->RefreshBeforeTotalScore();
  stats->RefreshBeforeTotallCombo();
  stats->RefreshBeforeTotalPerfect();
  EXPECT_EQ(writes, before);
  EXPECT_EQ(stats->GetBeforeTotalScore(), 500);
  EXPECT_EQ(stats->GetBeforeTotallCombo(), 6);
  EXPECT_EQ(stats->GetBeforeTotalPerfect(), 2);
}

TEST_F(ScoresTest, RankingOpensAboveThreeThousand) {
  // The limit itself is still locked: 3000 gives false and 3001 is the first score that opens the
  // ranking.
  PlayerPrefs::SetInt(GMKeys::K_HIS_MAX_S(), 3000, false);
  EXPECT_FALSE(stats->iSUnlockRank());
  PlayerPrefs::SetInt(GMKeys::K_HIS_MAX_S(), 3001, false);
  EXPECT_TRUE(stats->iSUnlockRank());
}

TEST_F(ScoresTest, BestMultiplierLogsEveryThresholdItPasses) {
  // 30 becomes the best without reaching a threshold. The jump to 500 then passes seven at once,
  // and each must be logged in order, not just the highest.
  stats->SetHistoryBestMultiplier(30);
  EXPECT_TRUE(neighbours.reports.empty());
  stats->SetHistoryBestMultiplier(500);
  EXPECT_EQ(neighbours.reports, (Lines{"adjust m5rk2w", "adjust x7nd4p", "adjust f2hs9q", "adjust z8wk3t",
                                       "adjust g4mv6y", "adjust a9pj5x", "adjust s3ch8v"}));
  EXPECT_EQ(stats->GetHistoryBestMultiplier(), 500);
  neighbours.reports.clear();
  // Neither a lower value nor one equal to the best counts as a new best, so the thresholds
  // already passed are not logged a second time.
  stats->SetHistoryBestMultiplier(30);
  stats->SetHistoryBestMultiplier(500);
  EXPECT_EQ(stats->GetHistoryBestMultiplier(), 500);
  EXPECT_TRUE(neighbours.reports.empty());
}

TEST_F(ScoresTest, LastEntryMultipliersKeepHundredthsRoundedHalfToEven) {
  // Multipliers are stored as whole hundredths. 1.225 becomes 122.5 and goes to the even 122,
  // while 0.375 becomes 37.5 and goes to the even 38; rounding halves up would give 123 for the
  // first.
  stats->SaveLastEntryWeaponWeaponMultiplier(1.225f);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_MUL_W()), 122);
  EXPECT_FLOAT_EQ(stats->GetLastEntryWeaponWeaponMultiplier(), 1.22f);
  stats->SaveLastEntryEquipmentMultiplier(0.375f);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_MUL_E()), 38);
}

TEST_F(ScoresTest, FirstLastEntryReadDropsTheOldEntry) {
  // The old entry's 250 is not carried over. The first read answers 0, stores that under the new
  // key and removes the old one; HasKey is needed to tell the stored 0 from a missing entry.
  PlayerPrefs::SetInt("LAST_ENTRY_EQUIPMENTUI_ALLEQUIPMULTIPLIER", 250, false);
  EXPECT_EQ(stats->GetLastEntryEquipmentMultiplier(), 0.0f);
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_MUL_E()));
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_MUL_E()), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("LAST_ENTRY_EQUIPMENTUI_ALLEQUIPMULTIPLIER"));
}

TEST_F(ScoresTest, GameStartMultiplierSumsItsParts) {
  const float weapon = HoldWeaponAt(10);
  // Each part must be above zero, or a sum that left it out would still match.
  ASSERT_GT(weapon, 0.0f);
  OpenOutfitScores();
  const float outfits = OwnOutfitSet("e10");
  ASSERT_GT(outfits, 0.0f);
  const float roles = LevelDefaultCharacterTo(3);
  ASSERT_GT(roles, 0.0f);
  // The event bonus is given in percent, so 50 adds 0.5 to the sum.
  events.Enter(TestEvents::kAddingEvent, 50);
  EXPECT_FLOAT_EQ(stats->GetScoreMultiplierWithGameStart(), weapon + outfits + roles + 0.5f);
  EXPECT_FLOAT_EQ(stats->GetEventAdditonScoreMultiplier(), 0.5f);
  events.Enter(TestEvents::kMultiplyingEvent, 50);  // the event adds its bonus another way
  EXPECT_FLOAT_EQ(stats->GetScoreMultiplierWithGameStart(), weapon + outfits + roles);
  EXPECT_FLOAT_EQ(stats->GetEventAdditonScoreMultiplier(), 0.0f);
}

TEST_F(ScoresTest, MultiplierAtALevelTakesThatLevelsRowInPlaceOfTheCharacters) {
  const float weapon = HoldWeaponAt(10);
  ASSERT_GT(weapon, 0.0f);
  OpenOutfitScores();
  const float outfits = OwnOutfitSet("e10");
  ASSERT_GT(outfits, 0.0f);
  // The character is levelled so that its own multiplier is above zero. The sums for levels 5 and
  // 99 must not contain it, which would go unseen if it were 0.
  const float roles = LevelDefaultCharacterTo(3);
  ASSERT_GT(roles, 0.0f);
  neighbours.levelMultipliers[5] = 0.125f;
  EXPECT_FLOAT_EQ(stats->getScoreMultiplierWithCharacterLv(5), weapon + outfits + 0.125f);
  EXPECT_FLOAT_EQ(stats->getScoreMultiplierWithCharacterLv(99), weapon + outfits);  // no row: 0, with a warning
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level 99"));
  EXPECT_FLOAT_EQ(stats->GetCharacterBasicScoreMultiplier(), roles);
}

TEST_F(ScoresTest, PerRunValues) {
  stats->UseLifeAddition();
  // Reading also resets the flag, so the same question answers "1" once and "0" after that.
  EXPECT_EQ(stats->GetCurrentUseLifeAddition(), "1");
  EXPECT_EQ(stats->GetCurrentUseLifeAddition(), "0");
  EXPECT_EQ(stats->GetCurrentUseCoinMultiplier(), "0");
  stats->setRebirth0InThisRound();
  stats->RebirthInThisRound();
  EXPECT_EQ(stats->GetRebirthTimeInThisRound(), 4);
  // Collecting hands out the count of 4 and sets it back to 0, while GetRebirthTimeInThisRound
  // leaves it alone. ClearCurrentData below clears it without handing it out.
  EXPECT_EQ(stats->CollectRebirthTimesInThisRound(), "4");
  EXPECT_EQ(stats->GetRebirthTimeInThisRound(), 0);
  stats->RebirthInThisRound();
  stats->ClearCurrentData();
  EXPECT_EQ(stats->GetRebirthTimeInThisRound(), 0);
  stats->RefreshCurrentRoundScore(1234);
  EXPECT_EQ(stats->GetCurrentRoundScoreString(), "1234");
  // The level at the start is a value of its own: setting it to 7 does not move the level reported
  // at the end, which stays 1.
  stats->SetPlayerLevelByStartGame(7);
  EXPECT_EQ(stats->GetPlayerLevelByStartGame(), "7");
  EXPECT_EQ(stats->GetPlayerLevelByEndGame(), "1");
}

TEST_F(ScoresTest, StandAloneNeighboursReadTheConfigurationTables) {
  engine::LogCapture quiet{true};  // the other start-up tables are missing here
  engine::testing::TableFolder tables;
  tables.Write("CharacterLevelUpConfiguredDataNeiGou",
               "level\tupGradeExp\tscoreMultiper\tupGradeCostDiamondCount\tupGradeCostCoinCount\t"
               "upgradeUnlockFunctionId\tdiamondCount\trwd_box_id\tfreeCoin\n"
               "1\t100\t1.00\t7\t500\t-1\t5\t-1\t100\n2\t250\t1.25\t9\t1000\t-1\t10\t-1\t200\n");
  tables.Write("goodsList", "GoodsID\tName\tModel\tIcon\nvip1\tVIP\tModel_Vip\tIcon_Vip\n");
  // Null replaces the fixture's neighbours with the ones that read the tables written above. No
  // weapon or outfit is prepared, so level 2 yields just its scoreMultiper value, 1.25.
  GameStatisticsServiceImpl::SetNeighbours(nullptr);
  EXPECT_FLOAT_EQ(stats->getScoreMultiplierWithCharacterLv(2), 1.25f);
  EXPECT_EQ(stats->GetModelNameByReward("vip1"), "Model_Vip");
  // An id without a goods row gives an empty name.
  EXPECT_EQ(stats->GetModelNameByReward("vip2"), "");
}

}  // namespace
