/*
 * Drives the outfit service through a fixture that supplies the tables, the clock and the stored
 * keys, and checks each answer against the part objects, the PlayerPrefs texts and the recorded
 * measures. Tests that need particular stored flags or table rows write them before their first
 * Outfits() call, because loading reads both. Those that need the default set owned ask for the
 * worn parts first; elsewhere that set counts as not owned. Restart drops the services and keeps
 * the save, which is how the tests tell stored state from state held in memory.
 */
#include "outfits/EquipmentServiceImpl.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/services/MissionType.h"
#include "core/services/ZorvDailyTaskService.h"
#include "testing/OutfitFixture.h"
#include "testing/ProgressTables.h"

using Quillon::PlayerPrefs;

namespace {

class EquipmentTest : public OutfitFixture {
 protected:
  // Reaches AnyNewOwnedPart, which the service interface does not offer. The cast result is
  // dereferenced unchecked, so Outfits() must hand out an EquipmentServiceImpl.
  EquipmentServiceImpl& Impl() { return *dynamic_cast<EquipmentServiceImpl*>(Outfits()); }
  void Grant(std::initializer_list<const char*> parts) {
    for (const char* part : parts) Outfits()->SetEquipmentPartToOwn(part, 0);
  }
  // Builds the ids from the numeric equipmentId, which drops zero padding: the set "e00" shows up
  // here as "e0".
  std::vector<std::string> Order() {
    std::vector<std::string> ids;
    for (const Equipment* set : Outfits()->GetAllEquipmentsByCharacter(0)) ids.push_back("e" + std::to_string(set->equipmentId));
    return ids;
  }
  // CountCollected: arms the game's own daily tasks with a collected-parts task (before the
  // outfits are first asked, as it composes them); Collected reads its count.
  void CountCollected() {
    // emplace destroys a harness that is already there before it builds the new one, so arming
    // twice leaves one counter.
    progress.emplace(std::vector<ProgressTables::Measure>{{MissionType::GetEquipment, ZorvDailyTaskType::CollectEquipment}});
  }
  // Dereferences the optional, so a test must call CountCollected before it asks for the count.
  int Collected() const { return progress->Daily(ZorvDailyTaskType::CollectEquipment); }
  // Restart: the armed tasks hold the services a restart drops: they end first and are armed
  // again on the restarted save.
  void Restart() {
    // Remembered before the reset, which empties the optional; a test that never armed the tasks
    // stays without them after the restart.
    const bool armed = progress.has_value();
    progress.reset();
    OutfitFixture::Restart();
    if (armed) CountCollected();
  }
  std::optional<ProgressTables> progress;
};

// A null part becomes "none", so an empty slot appears as a readable mismatch instead of a crash.
std::vector<std::string> Ids(const std::vector<EquipmentPart*>& parts) {
  std::vector<std::string> ids;
  for (const EquipmentPart* part : parts) ids.push_back(part != nullptr ? part->equipmentPartId : "none");
  return ids;
}

TEST_F(EquipmentTest, AFreshStoreWearsAndOwnsTheDefaultSetWhosePartsAreNeverNew) {
  CountCollected();
  EXPECT_EQ(Ids(Outfits()->GetTargetEquipmentParts(1)), (std::vector<std::string>{"e00_0", "e00_1", "e00_2", "e00_3"}));
  // The key holds the slot and then the character: slot 2 of character 1.
  EXPECT_EQ(PlayerPrefs::GetString("KEP_2_1", ""), "e00_2");
  // The last digit is the character: part e00_0 of character 0 gives "KE_e00_00".
  EXPECT_TRUE(PlayerPrefs::GetBool("KE_e00_00"));
  EXPECT_TRUE(Outfits()->ChecekEquipmentGetallPartFromID("e00"));
  EXPECT_FALSE(Outfits()->GetEquipmentPartIsNew("e00_1"));
  // A missing key is checked apart from the false answer above, since a mark written as false
  // would also read as not new.
  EXPECT_FALSE(PlayerPrefs::HasKey("KE_IN_e00_1"));
  EXPECT_TRUE(Outfits()->GetEquipmentPartIsNew("e10_1"));
  EXPECT_EQ(Collected(), 0) << "the default parts count no daily task";
  EXPECT_EQ(links->measures, (std::vector<std::string>{"99 1"})) << "the default set completes once";
}

TEST_F(EquipmentTest, AnEndedTrialLoadsNeitherOwnedNorTriedAndARunningOneTriedButNotOwned) {
  // Both parts are stored as owned and on trial, the state a started trial leaves behind; only
  // their end times differ, one tick before now and 60 seconds after it.
  for (const char* part : {"e10_0", "e10_1"}) {
    PlayerPrefs::SetBool(std::string("KE_") + part + "0", true, false);
    PlayerPrefs::SetBool(std::string("KE_IST_") + part, true, false);
  }
  PlayerPrefs::SetLong("K_T_TRY_C_e10_0", now.ticks() - 1, false);
  PlayerPrefs::SetLong("K_T_TRY_C_e10_1", now.AddSeconds(60).ticks(), false);
  const EquipmentPart* ended = Outfits()->GetEquipmentPartByCharacter("e10_0", 0);
  EXPECT_FALSE(ended->isOwn);
  EXPECT_FALSE(ended->isTry);
  EXPECT_FALSE(PlayerPrefs::GetBool("KE_e10_00"));
  EXPECT_FALSE(PlayerPrefs::GetBool("KE_IST_e10_0"));
  const EquipmentPart* running = Outfits()->GetEquipmentPartByCharacter("e10_1", 0);
  EXPECT_FALSE(running->isOwn);
  EXPECT_TRUE(running->isTry);
  // The key belongs to part e10_2 of character 0, which had nothing stored before the load.
  EXPECT_FALSE(PlayerPrefs::HasKey("KE_e10_20")) << "a false flag is never written over a missing key";
}

TEST_F(EquipmentTest, TheLastPartCompletesTheSetOnceAlsoWhenGrantedTwice) {
  CountCollected();
  // Asking for the default parts first gets the default set's own completion recorded, and the
  // clear on the next line then leaves only what the grants cause.
  Outfits()->GetDefaultEquipmentParts();
  links->measures.clear();
  Grant({"e10_0", "e10_1", "e10_2"});
  EXPECT_TRUE(links->measures.empty());
  EXPECT_EQ(Current().AddFreeCoinBuff, 0);
  // e10_3 is the fourth part and completes the set. The second e10_3 and the repeated e10_0 reach
  // a set that is already complete and must add no measure, buff or collected part.
  Grant({"e10_3", "e10_3", "e10_0"});
  EXPECT_EQ(links->measures, (std::vector<std::string>{"99 1"}));
  EXPECT_EQ(Current().AddFreeCoinBuff, 5) << "the buff is credited once";
  EXPECT_TRUE(Outfits()->GetEquipment(10, 0)->isGetALL);
  EXPECT_EQ(Collected(), 4) << "one collected part each, the repeats count nothing";
  Restart();
  // Makes the restarted service load the sets. The buff must then read 5, not 0 for a forgotten
  // set or 10 for one credited twice.
  Outfits()->GetEquipment(10, 0);
  EXPECT_EQ(Current().AddFreeCoinBuff, 5) << "a restart credits the complete set once";
  EXPECT_TRUE(links->measures.empty());
}

TEST_F(EquipmentTest, TheMultiplierCountsCompleteSetsPerCharacterListOnceTheFunctionOpens) {
  Grant({"e10_0", "e10_1", "e10_2", "e10_3", "e21_0", "e21_1", "e21_2", "e21_3"});
  EXPECT_FLOAT_EQ(Outfits()->GetAllEquipmentMultiple(), 0.0f) << "s001 closed";
  Factory()->GetFunctionOpenService()->SetFunctionOpenStatus("s001");
  // Four complete sets are counted over the character lists, and their multipliers sum to 0.05 +
  // 0.1 + 0.1 + 0.1 = 0.35.
  EXPECT_FLOAT_EQ(Outfits()->GetAllEquipmentMultiple(), 0.05f + 3 * 0.1f);
  EXPECT_EQ(Outfits()->GetTotalCollectEquipmentCount(), 4);
  int owned = 0, total = 0;
  Outfits()->getequipCount(owned, total);
  // Just the eight parts granted above: this test never asks for the worn parts, so the default
  // set adds none.
  EXPECT_EQ(owned, 8);
  EXPECT_EQ(total, 20);
  ASSERT_EQ(Outfits()->GetAllEquipmentsByCharacter(2).size(), 1u);
}

// No set is owned at the start, e0 included, so the first order follows the sort index alone. One
// part lifts e11 to the front; completing e21 then puts it ahead of e11, while e0, e12 and e10
// keep their order behind them.
TEST_F(EquipmentTest, CompleteSetsComeFirstThenSetsWithAnOwnedPartThenTheRestByLowestSortIndex) {
  EXPECT_EQ(Order(), (std::vector<std::string>{"e0", "e12", "e21", "e11", "e10"}));
  Grant({"e11_3"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"e11", "e0", "e12", "e21", "e10"})) << "one part owned";
  Grant({"e21_0", "e21_1", "e21_2", "e21_3"});
  EXPECT_EQ(Order(), (std::vector<std::string>{"e21", "e11", "e0", "e12", "e10"}));
}

TEST_F(EquipmentTest, ATriedPartGrantedByItsThresholdStaysOwnedAfterARestart) {
  CountCollected();
  // The end lies 600 seconds ahead, so the trial would still run at the restart. Only a grant that
  // clears the trial flag lets the part load as owned.
  PlayerPrefs::SetLong("K_T_TRY_C_e11_0", now.AddSeconds(600).ticks(), true);
  Outfits()->SetEquipmentPartToTry(true, "e11_0", 0);
  EXPECT_TRUE(PlayerPrefs::GetBool("KE_e11_00")) << "a trial is stored as owned";
  // A value of 150 reaches the price of 100 but not 200, and a part on trial still counts as not
  // owned.
  EXPECT_EQ(Ids(Outfits()->GetNoHaveSpecailGetwayEquipmentpart(0, GetAway::SCORE, 150)), (std::vector<std::string>{"e11_0"}));
  // The list is returned by value, so the grants in the loop cannot change what it walks over.
  for (EquipmentPart* part : Outfits()->GetNoHaveSpecailGetwayEquipmentpart(0, GetAway::SCORE, 150)) {
    Outfits()->SetEquipmentPartToOwn(part->equipmentPartId, 0);
  }
  EXPECT_EQ(Collected(), 1) << "a part on trial was not owned: its grant counts";
  Restart();
  const EquipmentPart* part = Outfits()->GetEquipmentPartByCharacter("e11_0", 0);
  EXPECT_TRUE(part->isOwn);
  EXPECT_FALSE(part->isTry);
  EXPECT_TRUE(Outfits()->GetNoHaveSpecailGetwayEquipmentpart(0, GetAway::SCORE, 150).empty());
}

// Slot 1 of character 0 wears e12_1 on trial, and taking it off must store e00_1 for that slot
// again.
TEST_F(EquipmentTest, TakingOffAWornTrialPartPutsTheDefaultPartBack) {
  Outfits()->GetDefaultEquipmentParts();
  Outfits()->SetEquipmentPartToTry(true, "e12_1", 0);
  Outfits()->SetDefaultEquipmentPart(1, "e12_1", 0);
  Outfits()->TuoXiaTryCloth(Outfits()->GetEquipmentPartByCharacter("e12_1", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("KEP_1_0", ""), "e00_1");
}

// next is the lowest price above value and stays at the top price once all are reached; last is
// the highest price not above value, or 0 when none is reached. With prices 100, 200, 200 and 400,
// a value of 150 gives 200 and 100, and 5000 gives 400 and 400.
struct ThresholdCase {
  int value, next, last;
};

TEST_F(EquipmentTest, ThresholdsOfAWayAtAboveAndBelowEachPrice) {
  // Score parts cost 100, 200, 200, 400.
  const ThresholdCase cases[] = {{0, 100, 0}, {99, 100, 0}, {100, 200, 100}, {150, 200, 100},
                                 {200, 400, 200}, {400, 400, 400}, {5000, 400, 400}};
  for (const ThresholdCase& c : cases) {
    EXPECT_EQ(Outfits()->GetSpecailGetwayNextLevelUnclockEquipmentpartSpecailPrice(0, GetAway::SCORE, c.value), c.next) << c.value;
    EXPECT_EQ(Outfits()->GetSpecailGetwayLastUnclockEquipmentpartSpecailPrice(0, GetAway::SCORE, c.value), c.last) << c.value;
  }
  // The prices 100, 200 and 200 are reached, so both parts at the equal price are listed.
  EXPECT_EQ(Outfits()->GetNoHaveSpecailGetwayEquipmentpart(0, GetAway::SCORE, 200).size(), 3u) << "a value at a price reaches it";
  EXPECT_EQ(Outfits()->GetHaveSpecailGetwayEquipmentpartMostPrcie(0, GetAway::SCORE)->equipmentPartId, "e11_3");
  EXPECT_EQ(Outfits()->GetHaveSpecailGetwayEquipmentpartMostPrcie(0, GetAway::LEVEL)->equipmentPartId, "e12_1");
  EXPECT_EQ(Outfits()->GetHaveSpecailGetwayEquipmentpartMostPrcie(0, GetAway::DOUYIN), nullptr);
  EXPECT_EQ(Outfits()->GetSpecailGetwayNextLevelUnclockEquipmentpartSpecailPrice(0, GetAway::DOUYIN, 5), 0)
      << "a way without parts has thresholds 0";
  // The level is the current character's: 1 reaches none of 2 and 3.
  EXPECT_EQ(Outfits()->GetSpecailGetwayNextLevelUnclockEquipmentpart(0, GetAway::LEVEL), 2);
  EXPECT_EQ(Outfits()->GetSpecailGetwayLastUnclockEquipmentpart(0, GetAway::LEVEL), 0);
}

TEST_F(EquipmentTest, EqualTopPricesGiveTheLaterPartInSetOrder) {
  // Three parts share the top price of 90. In set order they are e41_0, e40_1 and e40_2, so the
  // last one wins. The table is replaced before the first query, as the service reads it on
  // loading.
  Write("EquipmentDataNeiGou", "h\n" + SetRow("e40", {0, 0, 0, 0}, {10, 90, 90, 5}, "0", 0, 1, "NOTYPE", 0) +
                                   SetRow("e41", {0, 0, 0, 0}, {90, 1, 1, 1}, "0", 0, 0, "NOTYPE", 0));
  EXPECT_EQ(Outfits()->GetHaveSpecailGetwayEquipmentpartMostPrcie(0, GetAway::SCORE)->equipmentPartId, "e40_2")
      << "sets without owned parts list by the lower sort index: e41, then e40";
}

// 26 is the highest code the cases map to a way of its own; 27, 99 and -1 lie outside the table on
// either side and check both bounds.
TEST_F(EquipmentTest, WayCodesFollowTheirTableAndUnknownCodesAreScore) {
  const std::pair<int, GetAway> cases[] = {{0, GetAway::SCORE},       {1, GetAway::PERFECT},   {6, GetAway::MULTIPLE},
                                           {7, GetAway::LEVEL},       {9, GetAway::PRICE},     {17, GetAway::HUSHIHUODONG},
                                           {26, GetAway::BATTLEPASS}, {27, GetAway::SCORE},    {99, GetAway::SCORE},
                                           {-1, GetAway::SCORE}};
  for (const auto& [code, way] : cases) EXPECT_EQ(EquipmentServiceImpl::GetTheBuyAway(code), way) << code;
  EXPECT_EQ(Outfits()->GetEquipmentPartByCharacter("e12_2", 0)->getaway, GetAway::HUSHIHUODONG);
  EXPECT_EQ(Outfits()->GetEquipmentPartByCharacter("e12_3", 0)->getaway, GetAway::UNKNOW);
}

TEST_F(EquipmentTest, TheStoredTextsMatchTheirFormsAndEveryAnswerSurvivesARestart) {
  CountCollected();
  Outfits()->GetDefaultEquipmentParts();
  Grant({"e10_0", "e10_1", "e10_2", "e10_3"});
  Outfits()->SetDefaultEquipmentPart(0, "e10_0", 0);
  Outfits()->SetHaveNewCompleteEquipment(true);
  EXPECT_TRUE(PlayerPrefs::GetBool("KE_e10_00"));
  EXPECT_EQ(PlayerPrefs::GetString("KEP_0_0", ""), "e10_0");
  // Kept in a local because Restart destroys the harness that holds the count and arms a new one.
  const int collected = Collected();
  Restart();
  // Only slot 0 was changed, so the other three slots must still give the default parts.
  EXPECT_EQ(Ids(Outfits()->GetDefaultEquipmentParts()), (std::vector<std::string>{"e10_0", "e00_1", "e00_2", "e00_3"}));
  EXPECT_TRUE(Outfits()->ChecekEquipmentGetallPartFromID("e10"));
  EXPECT_TRUE(Outfits()->GetHaveNewCompleteEquipment());
  // Four parts of e10 and the four default parts.
  EXPECT_EQ(Outfits()->GetOwnEquipmentPartCount(), 8);
  EXPECT_EQ(Collected(), collected) << "a restart grants nothing again";
}

TEST_F(EquipmentTest, ShortAndNonNumericRowsAreSkippedAndUnknownIdsAreNotOwned) {
  // Only the first row is good. The others fail in three ways: too few cells, a set id without a
  // number, and "lots" where the multiplier belongs.
  Write("EquipmentDataNeiGou", "h\n" + SetRow("e10", {9, 9, 9, 9}, {1, 1, 1, 1}, "0.1", 0, 1, "NOTYPE", 0) +
                                   "e11\tshort\n" + SetRow("eXX", {9, 9, 9, 9}, {1, 1, 1, 1}, "0.1", 0, 1, "NOTYPE", 0) +
                                   SetRow("e12", {9, 9, 9, 9}, {1, 1, 1, 1}, "lots", 0, 1, "NOTYPE", 0));
  EXPECT_EQ(Outfits()->GetEquipmentCount(), 1);
  int skipped = 0;
  // Adds 1 for each log line that names the table, so another message naming it would also be
  // counted.
  for (const engine::LogLine& line : log.lines()) skipped += line.text.find("EquipmentDataNeiGou") != std::string::npos;
  EXPECT_EQ(skipped, 3);
  EXPECT_FALSE(Outfits()->ChecekEquipmentGetallPartFromID("e55"));
  // e55_1 has the same slot as e10_1, so a lookup that matched by slot alone would show up in the
  // next check.
  Outfits()->SetEquipmentPartToOwn("e55_1", 0);
  EXPECT_FALSE(Outfits()->GetEquipmentPartByCharacter("e10_1", 0)->isOwn) << "an unknown part grants nothing";
}

TEST_F(EquipmentTest, TheFrameReadsOfNineCellsBuildNoKeyText) {
  Grant({"e10_0"});
  EXPECT_TRUE(Outfits()->GetEquipmentPartIsNew("e10_0"));
  const EquipmentPart* part = Outfits()->GetEquipmentPartByCharacter("e10_0", 0);
  EXPECT_EQ(part->trialEndKey, "K_T_TRY_C_e10_0");
  // A trial is over once its end lies before the given time. The grant stores now as the end, so
  // the question is asked one tick later.
  EXPECT_TRUE(EquipmentServiceImpl::IsTrialOver(*part, now.ticks() + 1)) << "the grant ended the trial now";
  EXPECT_TRUE(Impl().AnyNewOwnedPart());
  // e10_0 is the only part granted here, so clearing its mark must leave no new part at all.
  Outfits()->SetEquipmentPartNotNew("e10_0");
  EXPECT_FALSE(Impl().AnyNewOwnedPart());
}

}  // namespace
