/*
 * Drives the role service through the fixture and compares what it returns with what lands in
 * PlayerPrefs. Current() gives the live record, so a test can set a level or experience in place
 * and the next service call works from it. The service reads its stored text when it is made, so a
 * test that needs other stored records must write them before its first Roles() call or drop the
 * factory first.
 */
#include "outfits/ZorvRoleServiceImpl.h"

#include <gtest/gtest.h>

#include "core/services/ZorvUserInfoService.h"
#include "engine/json/Json.h"
#include "testing/OutfitFixture.h"

using Quillon::PlayerPrefs;

namespace {

using RoleTest = OutfitFixture;

TEST_F(RoleTest, AFreshStoreHoldsOneFirstLevelRecordForC000AndWritesIt) {
  ASSERT_EQ(Roles()->GetAllCharacterList().size(), 1u);
  EXPECT_EQ(Current().characterId, "c000");
  EXPECT_EQ(Current().level, 1);
  EXPECT_EQ(Current().exp, 0);
  EXPECT_EQ(Current().TaskTreeCurOpenLevel, 1);
  EXPECT_EQ(PlayerPrefs::GetString("K_C_D_ID", ""), "c000");
  // The stored text is parsed before it is checked, so the order of its members and its spacing do
  // not matter.
  const engine::JsonParseResult stored = engine::ParseJson(PlayerPrefs::GetString("K_C_DATA", ""));
  ASSERT_TRUE(stored.ok() && stored.value.is_array() && stored.value.size() == 1u);
  const engine::Json& record = stored.value[0];
  // The stored members carry the record's own names; texts never set are null.
  EXPECT_EQ(engine::JsonString(record, "characterId"), "c000");
  EXPECT_EQ(engine::JsonInt32(record, "level"), 1);
  EXPECT_EQ(engine::JsonInt32(record, "exp"), 0);
  EXPECT_TRUE(record.at("skinIds").is_null());
  EXPECT_EQ(engine::JsonInt64(record, "IsFreePowerDeletTime"), 0);
  EXPECT_EQ(engine::JsonBool(record, "IsFreePower"), true);
  EXPECT_EQ(engine::JsonInt32(record, "TaskTreeCurOpenLevel"), 1);
  EXPECT_EQ(engine::JsonBool(record, "IsGameOver3timeRewardNoAD"), false);
}

// One row of the experience table: the record before, the amount added, then the return value and
// the record after. The result -1 means no level-up is due, while 0 or more is the experience left
// for the next level. SetCharacterExp never raises the level itself, so levelAfter equals level in
// every row; CharacterUpGrade does that step.
struct ExpCase {
  int level, exp, add;
  int result, levelAfter, expAfter;
};

// Traced for the third row: 50 + 400 = 450, less the 200 of level 3's row, leaves 250 and the
// stored experience returns to 0. In the fourth row 100 + 900 passes the 400 needed, but level 5
// is the top, so the 600 left over is given as 0.
TEST_F(RoleTest, ExperienceLevelsUpOnlyPastTheNextRowAndDropsTheOverflowAtTheTop) {
  // Level l + 1's row needs 100 (l = 1), 200 (l = 2), 300 (l = 3), 400 (l = 4); the top is 5.
  const ExpCase cases[] = {
      {1, 0, 100, -1, 1, 100},  // exactly the row's experience: stored, no level-up yet
      {1, 0, 101, 1, 1, 0},     // one more: the remainder for the next level
      {2, 50, 400, 250, 2, 0},
      {4, 100, 900, 0, 4, 0},   // reaching the top: 0, the overflow dropped
      {5, 7, 900, -1, 5, 7},    // at the top nothing more
  };
  for (const ExpCase& c : cases) {
    Current().level = c.level;
    Current().exp = c.exp;
    // Set afresh for each row, so the check after the loop sees only what the last row, the one at
    // the top level, did to it.
    PlayerPrefs::SetInt("K_C_NEXP", 999, false);
    EXPECT_EQ(Roles()->SetCharacterExp("c000", c.add, true), c.result) << c.level << " +" << c.add;
    EXPECT_EQ(Current().level, c.levelAfter);
    EXPECT_EQ(Current().exp, c.expAfter);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("K_C_NEXP"), 0) << "at the top the pending experience is cleared";
}

TEST_F(RoleTest, ALevelUpRefillsStaminaToFive) {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // One start above five and one below show that the level-up sets the stamina to 5 and does not
  // add to it. Adding the difference brings the count to exactly the start value, for example 0 -
  // 5 = -5 in the second round.
  for (int stamina : {12, 0}) {
    user->AddStrengthCount(stamina - user->GetStrengthCount(), false);
    const int level = Current().level;
    Roles()->CharacterUpGrade("c000");
    EXPECT_EQ(Current().level, level + 1);
    EXPECT_EQ(user->GetStrengthCount(), 5) << stamina;
  }
}

TEST_F(RoleTest, APrivilegeHoldsByItsFlagWithoutExpiryAndByTheClockWithOne) {
  const std::int64_t t = now.ticks();
  EXPECT_TRUE(RoleDetailData::PrivilegeHolds(0, true, t));
  EXPECT_FALSE(RoleDetailData::PrivilegeHolds(0, false, t));
  EXPECT_FALSE(RoleDetailData::PrivilegeHolds(t - 1, true, t)) << "a passed expiry wins over the flag";
  // An expiry equal to the present tick still holds, and a running expiry counts even with the
  // flag off.
  EXPECT_TRUE(RoleDetailData::PrivilegeHolds(t, false, t));
  RoleDetailData role;
  role.level = 60;
  // At level 60 the second argument decides, as 3 passes and 9 does not; at level 51 the same 9
  // passes, so the lower level is free whatever this distance.
  EXPECT_TRUE(role.IsFreePower(t, 3)) << "a short farthest travel";
  EXPECT_FALSE(role.IsFreePower(t, 9));
  role.level = 51;
  EXPECT_TRUE(role.IsFreePower(t, 9));
}

TEST_F(RoleTest, ChestsAreStoredInOrderAndReadBackSplitOnSlashesAndBlanks) {
  for (const char* chest : {"a", "b", "c"}) Roles()->AddNeedOpenChest(chest);
  EXPECT_EQ(PlayerPrefs::GetString("K_C_NOCHEST", ""), "a/b/c");
  // The empty piece between the two slashes is dropped and the blanks around y are trimmed.
  PlayerPrefs::SetString("K_C_NOCHEST", "x// y /z", false);
  EXPECT_EQ(Roles()->GetChestLeft(), (std::vector<std::string>{"x", "y", "z"}));
  // Reading the chests also empties the store. The default "?" would show if the key were missing,
  // so this proves an empty text was written.
  EXPECT_EQ(PlayerPrefs::GetString("K_C_NOCHEST", "?"), "");
}

TEST_F(RoleTest, PendingExperienceAtStartLevelsUpOnlyWhenALevelIsDue) {
  Roles()->SetNeedAddExp(150);  // 100 to level 2, then 50 of level 3's 200
  Roles()->ClloctedleftDataLastTurn();
  EXPECT_EQ(Current().level, 2);
  EXPECT_EQ(Current().exp, 50);
  // The default -1 tells a stored 0 from a missing key. A pending amount left in place would be
  // counted again at the next start.
  EXPECT_EQ(PlayerPrefs::GetInt("K_C_NEXP", -1), 0);
  Roles()->SetNeedAddExp(30);
  Roles()->ClloctedleftDataLastTurn();
  EXPECT_EQ(Current().level, 2) << "experience short of a level gives no level";
  EXPECT_EQ(Current().exp, 80);
  Restart();
  Roles()->ClloctedleftDataLastTurn();
  EXPECT_EQ(Current().level, 2) << "a restart gives no free level";
}

TEST_F(RoleTest, TheRecoveredLevelUpsOfTheHighestCharacterOpenFunctionsAndKeepChests) {
  // The sum is 603. It passes the rows of 100, 200 and 300 in turn, leaving 503, 303 and 3; the
  // last 3 is short of the 400 for level 5, so the level stops at 4.
  Roles()->SetNeedAddExp(100 + 1 + 200 + 1 + 300 + 1);
  Roles()->ClloctedleftDataLastTurn();
  EXPECT_EQ(Current().level, 4);
  EXPECT_TRUE(Factory()->GetFunctionOpenService()->GetFunctionIsOpen("s001"));
  EXPECT_EQ(Roles()->GetChestLeft(), (std::vector<std::string>{"b002"}));
}

TEST_F(RoleTest, ABrokenStoredRecordListGivesTheDefaultRecord) {
  // The cases are text that is no JSON, an object in place of the array, an array of numbers, and
  // an array where one stray number follows a good record. One wrong element is enough to drop the
  // whole list.
  for (const char* stored : {"not json", "{\"level\":3}", "[1,2]", "[{\"characterId\":\"c000\"},7]"}) {
    // The old service must go before the text is changed, so that the next Roles() call makes a
    // new one that reads it. Clearing the log ties the warning to this case.
    ZorvServiceFactory::DestoryServiceFactory();
    Step();
    PlayerPrefs::SetString("K_C_DATA", stored, false);
    log.Clear();
    ASSERT_EQ(Roles()->GetAllCharacterList().size(), 1u) << stored;
    EXPECT_EQ(Current().level, 1) << stored;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "K_C_DATA")) << stored;
  }
}

TEST_F(RoleTest, StoredRecordsReadBackByNameAndALevelAboveTheTableIsLowered) {
  // Written before the first Roles() call, because the records are read only when the service is
  // made.
  PlayerPrefs::SetString("K_C_DATA",
                         "[{\"characterId\":\"c000\",\"level\":9,\"exp\":\"x\",\"skinIds\":null,\"AddFreeCoinBuff\":40,"
                         "\"IsGameOver3timeRewardNoAD\":true,\"IsFreePowerDeletTime\":638000000000000000},"
                         "{\"characterId\":\"c001\",\"level\":0,\"exp\":12}]",
                         false);
  ASSERT_EQ(Roles()->GetAllCharacterList().size(), 2u);
  EXPECT_EQ(Current().level, 5);
  EXPECT_EQ(Current().exp, 0) << "a number that does not parse keeps its default";
  EXPECT_EQ(Current().skinIds, "");
  EXPECT_EQ(Current().AddFreeCoinBuff, 0) << "buffs are rebuilt, not read";
  EXPECT_TRUE(Current().IsGameOver3timeRewardNoAD);
  EXPECT_EQ(Current().IsFreePowerDeletTime, 638000000000000000);
  // The lower end is held too: a stored level 0 becomes 1.
  EXPECT_EQ(Roles()->GetCharacter("c001")->level, 1);
  EXPECT_NE(PlayerPrefs::GetString("K_C_DATA", "").find("\"level\":5"), std::string::npos) << "saved at once";
}

TEST_F(RoleTest, SalePacksOwnedByFlagByTheThreeForOneRuleOrByEveryReward) {
  EXPECT_TRUE(Roles()->GetMarketSaleisOwn("Empty"));
  EXPECT_FALSE(Roles()->GetMarketSaleisOwn("3TO1"));
  // Owning this one pack also makes "3TO1" owned, although no flag was set for "3TO1" itself.
  Roles()->SetMarketSaleisOwn("XUESHENG", true);
  EXPECT_TRUE(Roles()->GetMarketSaleisOwn("3TO1"));
  EXPECT_EQ(PlayerPrefs::GetBool("K_MSALE_IDXUESHENG"), true);
  EXPECT_FALSE(Roles()->GetMarketSaleisOwn("Parts"));
  Outfits()->SetEquipmentPartToOwn("e10_0", 0);
  EXPECT_TRUE(Roles()->GetMarketSaleisOwn("Parts")) << "the part owned, the coins count as owned";
  EXPECT_FALSE(Roles()->GetMarketSaleisOwn("Nowhere"));
}

TEST_F(RoleTest, RewardCodesAreOwnedByTheirFamilyAndUnknownItemsAreNot) {
  // A part on trial is not an owned part, so e11_1 is expected to be false below.
  Outfits()->SetEquipmentPartToTry(true, "e11_1", 0);
  Outfits()->GetDefaultEquipmentParts();  // the default set becomes owned
  const std::pair<const char*, bool> cases[] = {
      {"q000", true},  {"t004", true},  {"h00_0", true}, {"H00_0", true}, {"h01_0", false}, {"h99_9", false},
      {"e00_2", true}, {"e11_1", false}, {"e77_0", false}, {"k000", true}, {"K001", false}, {"k999", false},
      {"wx", false},
  };
  for (const auto& [code, owned] : cases) EXPECT_EQ(Roles()->GetItemIsOwn(code), owned) << code;
  // The case of the first letter depends on the item family: w is raised to W, while E is lowered
  // to e.
  EXPECT_EQ(ZorvRoleServiceImpl::GetAddItemName("w003"), "W003");
  EXPECT_EQ(ZorvRoleServiceImpl::GetAddItemName("E10_1"), "e10_1");
}

TEST_F(RoleTest, TheWornFaceIsRepairedFromTheWornSkin) {
  Current().curSkinId = "0";
  EXPECT_EQ(Roles()->GetDefaultCharacterCurEyeTexcture(), "eyesball0");
  EXPECT_EQ(Current().curSkinId, "k000");
  EXPECT_NE(PlayerPrefs::GetString("K_C_DATA", "").find("\"curSkinId\":\"k000\""), std::string::npos);
  EXPECT_EQ(Roles()->GetDefaultCharacterCurMouthTexcture(), "zui_01");
  // The fallback mouth "zui01" differs from the "zui_01" found for k000, so the two results show
  // whether the table or the fallback answered.
  Current().curSkinId = "k404";
  EXPECT_EQ(Roles()->GetDefaultCharacterCurEyeTexcture(), "eyesball0") << "a skin the table lacks";
  EXPECT_EQ(Roles()->GetDefaultCharacterCurMouthTexcture(), "zui01");
}

TEST_F(RoleTest, BuffsAddToTheCurrentRecordAndATrialTakesItsAmountBackNeverBelowZero) {
  Roles()->OwnItemSetBuff(NewBuffType::AddFreeCoin, 5);
  Roles()->OwnItemSetBuff(NewBuffType::IsGameOver3timeRewardNoAD, 1);
  // NOTYPE must change nothing; the 9 would show up in the checks below.
  Roles()->OwnItemSetBuff(NewBuffType::NOTYPE, 9);
  EXPECT_EQ(Current().AddFreeCoinBuff, 5);
  EXPECT_TRUE(Current().IsGameOver3timeRewardNoAD);
  // 5 - 8 would be -3, and the buff stops at 0.
  Roles()->TakeItemBuff(NewBuffType::AddFreeCoin, 8);
  Roles()->TakeItemBuff(NewBuffType::IsGameOver3timeRewardNoAD, 1);
  EXPECT_EQ(Current().AddFreeCoinBuff, 0);
  EXPECT_FALSE(Current().IsGameOver3timeRewardNoAD);
}

}  // namespace
