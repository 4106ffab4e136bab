/*
 * Checks the reward half of the statistics service through a fixture that supplies the service,
 * its neighbours, a clock and a log. A test usually sets up neighbour data, calls the service,
 * then compares the answer, the stored entry and the lines the neighbours recorded. Many steps
 * build on the ones before them within a test, so their order matters: several reads store a seed,
 * and counters keep growing. Expected keys are sometimes written out as literal text, which also
 * pins the names under which the entries are saved.
 */
#include "core/statistics/GameStatisticsServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvUserInfoService.h"
#include "testing/StatisticsFixture.h"

namespace {

using Quillon::PlayerPrefs;

using RewardsTest = StatisticsFixture;

TEST_F(RewardsTest, UntakenFreeCoinsStartAtTheWaitTableSizeWithoutStoringIt) {
  // The 6 comes from the neighbours' table. The check on the next line must follow this read,
  // since it proves that reading left no entry behind.
  EXPECT_EQ(stats->GetLastNotGetFreeCoinTimes(), 6);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_LF_N_TS));
  stats->SetCanGetLastNotFreeCoin(true);
  stats->SetLastNotGetFreeCoinTimes(0);
  EXPECT_FALSE(stats->GetCanGetLastNotFreeCoin());
  // The stored 0 now wins over the table size of 6, so a used-up count is not mistaken for a
  // missing one.
  EXPECT_EQ(stats->GetLastNotGetFreeCoinTimes(), 0);
}

TEST_F(RewardsTest, FreeMoneyAfterTwoRunsAtALevelAboveEveryWeapon) {
  HoldWeaponAt(4);
  ASSERT_EQ(Factory()->GetWeaponService()->getOwnWeaponmaxlevel(), 4);
  stats->AddPlayOneTimesATMaxTravl(5);
  // One run is still below the threshold; the second run reaches it.
  EXPECT_FALSE(stats->GetNeedGiveFreeMoney(5));
  stats->AddPlayOneTimesATMaxTravl(5);
  EXPECT_TRUE(stats->GetNeedGiveFreeMoney(5));
  EXPECT_EQ(PlayerPrefs::GetInt("K_GPT_PT5"), 2);
  // A weapon of the same level is enough to stop the gift, although the run count is still 2.
  HoldWeaponAt(5);
  EXPECT_FALSE(stats->GetNeedGiveFreeMoney(5));
  // Puts the weapon condition back to fulfilled, so the next false can come only from the payout
  // marker.
  HoldWeaponAt(4);
  stats->RestATMaxTravlPlayTimes(5);
  EXPECT_FALSE(stats->GetNeedGiveFreeMoney(5));
  EXPECT_TRUE(stats->GotFreeMoney(5));
  // The marker belongs to level 5 alone; level 6 has its own entry.
  EXPECT_FALSE(stats->GotFreeMoney(6));
}

TEST_F(RewardsTest, AdvertCountsPerItem) {
  // This first read stores the seed of 1, which is why adding 2 below gives 3.
  EXPECT_EQ(stats->GetWatchADItemTimes("chest"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("K_WAD_ITEMchest"), 1);
  stats->SaveWatchADItemTimes("chest", 2);
  EXPECT_EQ(stats->GetWatchADItemTimes("chest"), 3);
  EXPECT_EQ(stats->GetWatchADItemTimesStartZero("coin"), 0);
  // Saved before any read, so no seed is involved and the later read returns exactly 2.
  stats->SaveWatchADItemTimes("stamina", 2);
  EXPECT_EQ(stats->GetWatchADItemTimesStartZero("stamina"), 2);
  stats->DeletWatchADItemTimes("chest");
  EXPECT_FALSE(PlayerPrefs::HasKey("K_WAD_ITEMchest"));
  // The two advert totals are separate entries: one ends at 2, the other at 3 + 3 = 6.
  stats->addWatchADLeijiTimes(2);
  stats->AddWatchJiLiADTotalTimes(3);
  stats->AddWatchJiLiADTotalTimes(3);
  EXPECT_EQ(stats->GetWatchADLeijiTimes(), 2);
  EXPECT_EQ(stats->GetWatchJiLiADTotalTimes(), 6);
}

TEST_F(RewardsTest, StreaksOnlyRiseAndReportTheNewBest) {
  stats->addDorudIdiMaxLianxuTimes(7);
  // Shorter than the stored 7, so neither the best streak nor the list of reports may change.
  stats->addDorudIdiMaxLianxuTimes(5);
  stats->addPiKaMaxLianxuTimes(5);
  stats->addLanMaWeiGetTimes();
  EXPECT_EQ(stats->GetDorudIdiMaxTimes(), 7);
  EXPECT_EQ(stats->GetPikaMaxTimes(), 5);
  // Three lines for four calls: the dropped streak of 5 is absent, and the events stand in the
  // order of the calls.
  EXPECT_EQ(neighbours.reports,
            (Lines{"event DoRudIdi_GETTIMES 7", "event PiKa_GETTIMES 5", "event LOVE_GETTIMES 1"}));
  EXPECT_EQ(stats->GetLanMaWeiGaiLv(), 10);
  stats->addLanMaWeiGaiLv(5);
  EXPECT_EQ(stats->GetLanMaWeiGaiLv(), 15);
  stats->SettYuRenChoujiangCount(3);
  // The negative count must be ignored: 3 + 4 = 7, where a plain sum would give 6.
  stats->SettYuRenChoujiangCount(-1);
  stats->SettYuRenChoujiangCount(4);
  EXPECT_EQ(stats->GetYuRenChoujiangCount(), 7);
}

TEST_F(RewardsTest, NurseEvent) {
  // Levels 10 and 11 lie on either side of the unlock limit, which itself already counts as
  // unlocked.
  neighbours.characterLevel = 10;
  EXPECT_FALSE(stats->getISUnlockHushiEvent());
  neighbours.characterLevel = 11;
  EXPECT_TRUE(stats->getISUnlockHushiEvent());
  OwnOutfitSet("e28");
  neighbours.weapons[114] = ItemState{true, true};  // a trial weapon counts here
  EXPECT_FALSE(stats->getIsCompleteHuShiEvent()) << "no hair";
  OwnHair("h00_51");
  // With the hair now owned, emptying the weapon leaves it as the one missing piece.
  neighbours.weapons[114] = ItemState{};
  EXPECT_FALSE(stats->getIsCompleteHuShiEvent()) << "no weapon";
  neighbours.weapons[114] = ItemState{true, true};
  EXPECT_TRUE(stats->getIsCompleteHuShiEvent());
  EXPECT_FALSE(stats->getIsGailvUp());  // no window configured
  // The bounds are fixed one second on either side of the present clock; moving the clock later
  // does not move them.
  neighbours.nurseStart = now.AddSeconds(-1);
  neighbours.nurseEnd = now.AddSeconds(1);
  EXPECT_TRUE(stats->getIsGailvUp());
  // The clock now stands exactly on the end time, which no longer belongs to the window.
  Advance(1);
  EXPECT_FALSE(stats->getIsGailvUp());
}

TEST_F(RewardsTest, DarkModeJoinsMoveTheTimeServiceCounter) {
  // Without a join record the call must return before it reaches the time service, hence the empty
  // report list below.
  stats->JoinDarkUseTimes();
  EXPECT_EQ(stats->GetCurrentDarkCanJoinTimes(), 0);  // no join record: nothing
  EXPECT_TRUE(neighbours.reports.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dark-mode join record"));
  // In order: maximum joins, recovery time, joins per use, joins per purchase and joins per
  // advert.
  neighbours.darkJoins = DarkJoinAllowance{5, 600, 1, 3, 2};
  EXPECT_EQ(stats->GetCurrentDarkCanJoinTimes(), 5);
  stats->JoinDarkUseTimes();
  stats->RecoverJoinDarkUseTime();
  stats->GetDarkCanJoinTimesByRMB();
  stats->GetDarkCanJoinTimesByWatchAD();
  // The last number of each "use" line shows the sign: a join costs 1, undoing it returns 1, a
  // purchase returns 3 and an advert 2.
  EXPECT_EQ(neighbours.reports, (Lines{"count K_D_JT 5 600", "use K_D_JT 5 600 1", "use K_D_JT 5 600 -1",
                                       "use K_D_JT 5 600 -3", "use K_D_JT 5 600 -2"}));
}

TEST_F(RewardsTest, OwnershipByTheKindLetter) {
  // Weapon 5 is owned outright and weapon 6 only on trial; the two outfit parts are split the same
  // way, so each kind has one trial item that must be refused.
  neighbours.weapons[5] = ItemState{true, false};
  neighbours.weapons[6] = ItemState{true, true};
  neighbours.parts["e21_0"] = ItemState{true, false};
  neighbours.parts["e21_1"] = ItemState{true, true};
  OwnHair("h00_48");
  OwnHair("h02_1");
  Factory()->GetZorvUserInfoService()->SetUserIconIsOwn("a101", true, false);
  neighbours.skins["k3"] = true;
  struct Case {
    const char* id;
    bool owned;
  };
  // Trial ids such as "wt5" ask about the permanent item and follow its state. "w7" is not set up
  // at all and still simply reads as not owned.
  for (const Case& c : {Case{"w5", true}, Case{"wt5", true}, Case{"WT5", true}, Case{"w6", false}, Case{"w7", false},
                        Case{"e21_0", true}, Case{"et21_0", true}, Case{"E21_0", true}, Case{"e21_1", false},
                        Case{"ht00_48", true}, Case{"h02_1", true}, Case{"h05_1", false},
                        Case{"a101", true}, Case{"a105", false},
                        Case{"k3", true}, Case{"t01", false}, Case{"q000", false}, Case{"", false}}) {
    EXPECT_EQ(stats->GetRewardIsOwn(c.id), c.owned) << c.id;
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
}

TEST_F(RewardsTest, IdsTheTablesLackAreNotOwned) {
  // Each id fails in a different place: the part lookup, the skin lookup and the parsing of the
  // weapon number.
  for (const char* id : {"e99_0", "k9", "wx"}) {
    EXPECT_FALSE(stats->GetRewardIsOwn(id)) << id;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, id)) << id;
  }
}

TEST_F(RewardsTest, ExchangesAreOwnedByTheirFlagOrTheirReward) {
  EXPECT_FALSE(stats->GetOwnMarketDuiHuanInfoInPrefs("DH1", "h00_48"));
  OwnHair("h00_48");
  // No flag was set for "DH1", so the hair alone makes the exchange owned.
  EXPECT_TRUE(stats->GetOwnMarketDuiHuanInfoInPrefs("DH1", "h00_48"));
  stats->SetOwnMarketDuiHuanInfoInPrefs("DH2", false, true);
  stats->SetOwnMarketDuiHuanInfoInPrefs("DH3", true, true);
  // "t01" cannot be owned by its kind letter, so this answer rests on the flag alone.
  EXPECT_TRUE(stats->GetOwnMarketDuiHuanInfoInPrefs("DH3", "t01"));
  // Storing false for "DH2" left no line, because only an exchange that becomes owned is passed
  // on.
  EXPECT_EQ(neighbours.reports, (Lines{"exchange owned DH3"}));
}

TEST_F(RewardsTest, ModelNamesOfRewards) {
  // An outfit part's model is the default character's: a fresh player's is character 0.
  ASSERT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvPlayerService()->GetDefaultCharacterID(), 0);
  neighbours.hairModels["h00_3"] = "Hair_h00_3";
  neighbours.goods["k7"] = GoodsInfo{"", "icon_k7", "Skin_k7"};
  neighbours.goods["a3"] = GoodsInfo{"", "icon_a3", "model_a3"};
  // Stored under the capital letter, because "T5" reaches the goods table unchanged, unlike "K7"
  // and "A3", which are looked up in lowercase.
  neighbours.goods["T5"] = GoodsInfo{"", "icon_T5", "model_T5"};
  neighbours.goods["checknameticks"] = GoodsInfo{"", "icon_rename", "model_rename"};
  neighbours.goods["vip1"] = GoodsInfo{"", "icon_vip", "model_vip"};
  struct Case {
    const char* id;
    const char* name;
  };
  // The pairs cover each branch, including spellings that must meet in one name: "W12", "w12" and
  // "wt12" all give "Weapon/W12".
  for (const Case& c : {Case{"t01", "InUITool_t01"}, Case{"T5", "model_T5"}, Case{"q000", "UiMod_Qiandai"},
                        Case{"q001", "UiMod_Diamond"}, Case{"q003", "RimeModel"}, Case{"q100", "RimeModel"},
                        Case{"q002", "InGameTestCube"}, Case{"e21_0", "InGameCharacters/c00_e21_0_UI"},
                        Case{"et21_0", "InGameCharacters/c00_e21_0_UI"}, Case{"W12", "Weapon/W12"},
                        Case{"wt12", "Weapon/W12"}, Case{"w12", "Weapon/W12"},
                        Case{"ht00_3", "InGameCharacters/Hair_h00_3_UI"}, Case{"h00_3", "InGameCharacters/Hair_h00_3_UI"},
                        Case{"K7", "InGameCharacters/Skin_k7"}, Case{"A3", "icon_a3"}, Case{"goldticks", "Golden_Ticket"},
                        Case{"freepower", "tili"}, Case{"noadsrebirth", "gaunggao"},
                        Case{"checknameticks", "icon_rename"}, Case{"yurenbi", "Yuren_Bi"},
                        Case{"CardHuanHua", "In_ui_tool_HuanHua"}, Case{"gailv", "LUCKY_VALUE"},
                        Case{"vip1", "model_vip"}}) {
    EXPECT_EQ(stats->GetModelNameByReward(c.id), c.name) << c.id;
  }
  // An id that is neither a kind nor a goods key yields an empty name and leaves a warning that
  // quotes it.
  EXPECT_EQ(stats->GetModelNameByReward("nothing"), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing"));
}

}  // namespace
