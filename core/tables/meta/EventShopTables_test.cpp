/*
 * Feeds short table texts to an EventShopTables and checks the records, the lookups and the logged
 * errors that come out. Each test first puts the table text into texts, sets the links callbacks
 * or channel that the reading depends on, and only then asks shops, because a list is built at the
 * first request and kept from then on. Faulty rows are placed among good ones, so that one text
 * shows both what is kept and what is dropped. In the texts a space parts the cells, a line break
 * parts the rows, and the first line is a header; rows and cells in the log are counted from 0.
 */
#include "core/tables/meta/EventShopTables.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/MetaTableTexts.h"

namespace {

class EventShopTablesTest : public ::testing::Test {
 protected:
  // Must stay declared before shops, which keeps a reference to texts.links: members are built in
  // this order and destroyed in reverse. Through that reference, a callback that a test sets later
  // still reaches shops.
  MetaTableTexts texts;
  EventShopTables shops{texts.links};
  engine::LogCapture log{true};
};

TEST_F(EventShopTablesTest, ExchangesByClassWithOwnershipTakenAtReading) {
  // The second cell picks the class: 1 is special, 2 big, 4 small. In d3 the reward cell ",x"
  // yields no usable reward, which costs the whole row.
  texts.Set("ZorvMarketHuoDongDuiHuan", "h\nd1 1 b200 30 i1 e10,1;q000,5\nd2 5 b200 20 i2 q001,50\nd3 3 b200 10 i3 ,x\n"
                                        "d4 4 b200 5 i4 t001,2\n");
  std::vector<std::pair<std::string, std::string>> asked;
  // Has to be in place before the first lookup, since the answer is stored in isOwn while the rows
  // are read.
  texts.links.GetOwnMarketDuiHuanInfoInPrefs = [&](std::string_view id, std::string_view code) {
    asked.emplace_back(id, code);
    return id == "d1";
  };
  const std::vector<ZorvMarketDuiHuanData*> special = shops.GetNeedMarketDuiHuanDataByRewardType(DuiHuanRewardType::SpecialReward);
  ASSERT_EQ(special.size(), 2u);
  EXPECT_EQ(special[1]->DuiHuanID, "d2");  // an unknown class word counts as special
  EXPECT_TRUE(shops.GetNeedMarketDuiHuanDataByRewardType(DuiHuanRewardType::BigReward).empty());
  EXPECT_EQ(shops.GetNeedMarketDuiHuanData("d4")->DuiHuanRewardType, DuiHuanRewardType::SmallReward);
  EXPECT_EQ(shops.GetNeedMarketDuiHuanData("d3"), nullptr);  // gives nothing: logged and left out
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 3 cell 5"));
  EXPECT_TRUE(shops.GetNeedMarketDuiHuanData("d1")->isOwn);
  EXPECT_FALSE(shops.GetNeedMarketDuiHuanData("d2")->isOwn);
  // Rows are asked about in table order, and the code passed along is the id from d1's first
  // reward entry, "e10,1".
  EXPECT_EQ(asked.front(), (std::pair<std::string, std::string>{"d1", "e10"}));
}

TEST_F(EventShopTablesTest, AnExchangeRowReadsItsTierPriceAndRewardsAndSkipsAnEntryWithoutAWholeCount) {
  // D2 loses only the entry "q000,abc" and stays listed, because "e001,1" still gives it a reward.
  texts.Set("ZorvMarketHuoDongDuiHuan", "h\nD1 2 q003 500 icon1 e001,1;q000,100\nD2 2 q003 5 icon2 q000,abc;e001,1\n");
  const ZorvMarketDuiHuanData* first = shops.GetNeedMarketDuiHuanData("D1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->DuiHuanRewardType, DuiHuanRewardType::BigReward);
  EXPECT_EQ(first->price, 500);
  EXPECT_EQ(first->Rewardlist, (std::vector<ZorvReward>{{"e001", 1}, {"q000", 100}}));
  const ZorvMarketDuiHuanData* second = shops.GetNeedMarketDuiHuanData("D2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Rewardlist, (std::vector<ZorvReward>{{"e001", 1}}));
}

TEST_F(EventShopTablesTest, NurseItemsByUnlockOrderHighestFirst) {
  // Table order is n1, n3, n2, with unlock orders 1, 3, 2. The row "bad" has the highest order, 4,
  // so it would come first if the "x" in its position cell did not rule it out.
  texts.Set("ZorvNurseDuiHuan", "h\nn1 h001 1 5 0 0 0 1;2;3;4 0;90;0 1;1 UNLOCK_1 1\nn3 h003 1 9 9 9 9 0;0;0 0;0;0 1;1;1 U3 3\n"
                                "n2 h002 1 7 0 0 0 0;0;0 0;0;0 2;2;2 U2 2\nbad h004 1 1 1 1 1 1;2;x;4 0;0;0 1;1;1 U4 4\n");
  const std::vector<ZorvNurseDuiHuanItemInfo>& items = shops.GetNurseDuiHuanList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].ID, "n3");
  EXPECT_EQ(items[2].ID, "n1");
  EXPECT_EQ(shops.GetNurseDuiHuanLastInfoByID("n3")->ID, "n2");
  // In table order n3 would follow n1, so the null shows that the walk uses the sorted list.
  EXPECT_EQ(shops.GetNurseDuiHuanLastInfoByID("n1"), nullptr);
  // The stored place counts in the sorted list, where n2 is at 1, not in the table, where it is at
  // 2. Equal addresses show that both ways lead to the same kept record and not to a copy.
  EXPECT_EQ(&items[shops.GetNurseDuiHuanListByRewardType().at("n2")], shops.GetNurseDuiHuanLastInfoByID("n3"));

  const ZorvNurseDuiHuanItemInfo& first = items[2];
  // The cell holds "1;2;3;4"; the fourth piece is read past.
  EXPECT_EQ(first.RewardLocalPos, engine::Vector3(1, 2, 3));
  EXPECT_EQ(first.RewardLocalScale, engine::Vector3::zero());  // two pieces only
  EXPECT_EQ(first.NurseDuiHuanReward, (ZorvReward{"h001", 1}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 4 cell 7"));
}

TEST_F(EventShopTablesTest, TryOutfitsPutTheDaysSpecialOfferLastAndWrapAround) {
  // Two kinds of bad goods cell are covered: "q000,x" in e16 has a count that does not parse and
  // leaves an empty reward in a kept row, while "q000" in e30 has no count at all and loses the
  // row.
  texts.Set("ZorvTryClothData", "h\ne10 h1 b1 q000,1 q000,100 t001,1 255;0;0\ne16 h2 b2 q000,2 q000,x q001,5 10;20\n"
                                "e21 h3 b3 q000,3 q000,300 t001,3 0;255;0\ne30 h4 b4 q000,4 q000 t001,4 0;0;255\n");
  int days = 3;  // 3 mod 3 = 0: "e16" is the day's special offer
  // Read when the list is built, so it must be set before GetAllTryClothData fixes the order.
  texts.links.GetLogInTotalDays = [&] { return days; };
  const std::vector<ZorvTryClothData>& offers = shops.GetAllTryClothData();
  ASSERT_EQ(offers.size(), 3u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 4 cell 4"));  // a goods cell without a count
  EXPECT_EQ(offers[0].TryEQUIPID, "e10");
  EXPECT_EQ(offers[1].TryEQUIPID, "e21");
  EXPECT_EQ(offers[2].TryEQUIPID, "e16");

  EXPECT_EQ(shops.FindNextTryClothDataFromTryID("e10")->TryEQUIPID, "e21");
  // e16 is second in the table but last in the list, so its successor wraps to the first offer.
  EXPECT_EQ(shops.FindNextTryClothDataFromTryID("e16")->TryEQUIPID, "e10");
  EXPECT_EQ(shops.FindNextTryClothDataFromTryID("e99"), nullptr);
  EXPECT_EQ(shops.FindTryClothDataFromTryID("e16"), &offers[2]);

  // Channels are scaled from 0-255 to 0-1 and alpha is set to 1; the two pieces "10;20" of e16
  // give the all-zero colour instead.
  EXPECT_EQ(offers[0].BuyButtonColor, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(offers[2].BuyButtonColor, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(offers[2].Goods1, ZorvReward{});
  EXPECT_EQ(offers[2].Goods2, (ZorvReward{"q001", 5}));
  EXPECT_EQ(EventShopTables::SpecialTryClothID(5), "e10");
  EXPECT_EQ(EventShopTables::SpecialTryClothID(4), "");
}

TEST_F(EventShopTablesTest, SettingsButtonsDropFollowUsOutsideItsChannels) {
  const std::string table =
      "h\nSound BTN_SOUND OnSound 255,255,255,255 20 22 22 20 20 18 18 18 18 20 18\n"
      "Followus BTN_FOLLOW OnFollow\n"
      "Lang BTN_LANG OnLang 0,128,255,200 20 22 22 20 20 18 18 18 18 24 18\n\n";
  texts.Set("SettingToolButtonData_byte", table);
  const std::vector<ToolBtnItem>& buttons = shops.GetToolBtnItemData();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[1].GameObjName, "Lang");
  EXPECT_EQ(buttons[1].ButtonBgColor, (engine::Color32{0, 128, 255, 200}));
  EXPECT_EQ(buttons[1].FontSize_AR, 24);
  // The Followus row has three cells, so an empty log shows that it is dropped before its length
  // is checked. The blank last line is not reported either.
  EXPECT_TRUE(log.lines().empty());

  texts.links.APPChannel = APPChannel::DOZAD_AND;
  // A second object is needed because shops has already read and kept its list. Both objects end
  // up with two buttons, so the log line is what tells the two cases apart.
  EventShopTables dozad(texts.links);
  // The row is kept, and as it is short it is logged and left out like any short row.
  EXPECT_EQ(dozad.GetToolBtnItemData().size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 2"));
}

TEST_F(EventShopTablesTest, EventAndNurseSalesReadTheirRewardLists) {
  // The empty piece between the two semicolons is skipped and does not cost the row.
  texts.Set("ZorvMarketYuRenSale", "h\ny1 b300,10;;q000,5 R1 x1 R2 x2 R3 x3 b200 30 -1\n");
  // Five name and count pairs push the cost cells to 12, 13 and 14, against 8, 9 and 10 for the
  // event sale with its three pairs.
  texts.Set("ZorvMarketHuShiSale", "h\nh1 q000,1 R1 1 R2 2 R3 3 R4 4 R5 5 q002 6 nurse_6\n");
  EXPECT_EQ(shops.GetYuRenDataFromListByID("y1")->YuRenSaleRewardlist,
            (std::vector<ZorvReward>{{"b300", 10}, {"q000", 5}}));
  EXPECT_EQ(shops.GetYuRenDataFromListByID("y2"), nullptr);
  EXPECT_EQ(shops.GetAllHuShiSaleData()[0].Reward5count, "5");
  EXPECT_EQ(shops.GetAllHuShiSaleData()[0].realmoneytype, "nurse_6");
}

}  // namespace
